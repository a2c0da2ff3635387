#!/usr/bin/env python3
"""Draws the application icon (tesmo.ico, 32 x 32, 16 colours) and the About artwork
(artwork.bmp, 64 x 72, 256 colours): a few hexagons in the game's colours.
Run it again after a change: python3 resources/make_art.py"""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Colours as (red, green, blue).
BACKGROUND = (0xF0, 0xF0, 0xF0)
BLACK = (0, 0, 0)
GREY = (0x80, 0x80, 0x80)
PIECES = [(0, 0, 0xFF), (0x77, 0xAA, 0x44), (0xFF, 0, 0), (0xFF, 0xAA, 0), (0xFF, 0, 0xAA),
          (0xAA, 0x22, 0), (0, 0x80, 0), (0xFF, 0x77, 0xAA), (0x33, 0xAA, 0x44), (0xFF, 0xFF, 0)]


def hexagon_points(x, y, w, h):
    """The cell's outline in a w x h box: left corner, bottom edge, right corner, top edge."""
    q = w * 6 // 22
    return [(x, y + h / 2), (x + q, y + h), (x + w - q, y + h), (x + w, y + h / 2),
            (x + w - q, y), (x + q, y)]


def inside(px, py, poly):
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def draw(width, height, cells, cell_w, cell_h):
    """cells: (column, row, colour) on a staggered grid, even columns half a cell lower."""
    pixels = [[BACKGROUND] * width for _ in range(height)]
    step = cell_w * 16 // 22
    for column, row, colour in cells:
        x = column * step + 1
        y = row * cell_h + (cell_h // 2 if column % 2 == 0 else 0) + 1
        outer = hexagon_points(x, y, cell_w, cell_h)
        inner = hexagon_points(x + 1, y + 1, cell_w - 2, cell_h - 2)
        for py in range(max(0, y), min(height, y + cell_h + 1)):
            for px in range(max(0, x), min(width, x + cell_w + 1)):
                cx, cy = px + 0.5, py + 0.5
                if inside(cx, cy, inner):
                    pixels[py][px] = colour
                elif inside(cx, cy, outer):
                    pixels[py][px] = BLACK
    return pixels


def palette_of(pixels, size):
    colours = sorted({c for row in pixels for c in row})
    assert len(colours) <= size, len(colours)
    return colours + [BLACK] * (size - len(colours))


def bmp_rows(pixels, palette, bits):
    index = {c: i for i, c in enumerate(palette)}
    rows = []
    for row in reversed(pixels):  # bottom-up
        if bits == 8:
            data = bytes(index[c] for c in row)
        else:
            data = bytes((index[row[i]] << 4) | index[row[i + 1]] for i in range(0, len(row), 2))
        rows.append(data + b"\0" * (-len(data) % 4))
    return b"".join(rows)


def info_header(width, height, bits, colours, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 3780, 3780,
                       colours, 0)


def palette_bytes(palette):
    return b"".join(bytes((b, g, r, 0)) for r, g, b in palette)


def write_bmp(path, pixels, bits):
    height, width = len(pixels), len(pixels[0])
    palette = palette_of(pixels, 1 << bits)
    image = bmp_rows(pixels, palette, bits)
    offset = 14 + 40 + len(palette) * 4
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    path.write_bytes(header + info_header(width, height, bits, len(palette), len(image)) +
                     palette_bytes(palette) + image)


def write_ico(path, pixels):
    height, width = len(pixels), len(pixels[0])
    palette = palette_of(pixels, 16)
    image = bmp_rows(pixels, palette, 4)
    mask = b"\0" * (((width + 31) // 32) * 4 * height)  # fully opaque
    body = (info_header(width, height * 2, 4, 16, len(image) + len(mask)) +
            palette_bytes(palette) + image + mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", width, height, 16, 0, 1,
                                                           4, len(body), 6 + 16)
    path.write_bytes(directory + body)


artwork = draw(64, 72, [(c, r, PIECES[(c * 3 + r * 7) % len(PIECES)] if (c + r) % 3 else GREY)
                        for c in range(4) for r in range(4)], 22, 18)
write_bmp(HERE / "artwork.bmp", artwork, 8)

icon = draw(32, 32, [(0, 0, PIECES[2]), (1, 0, PIECES[0]), (0, 1, PIECES[9]), (1, 1, PIECES[6]),
                     (2, 0, PIECES[3])], 14, 12)
write_ico(HERE / "tesmo.ico", icon)
