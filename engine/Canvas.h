#pragma once

#include <cstdint>
#include <span>

// A colour as the game's data holds it: 0x00BBGGRR, or a system colour, 0x80000000 + the index
// of the desktop colour, resolved by the canvas when it draws.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor SystemColorFlag = 0x80000000;

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The drawing surface the cells and elements paint on. Pixel coordinates; the canvas clips.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Only the colour changes; the pen stays one pixel wide and solid, the brush solid.
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    // Outline in the pen colour, inside filled with the brush colour.
    virtual void Polygon(std::span<const Point> points) = 0;
    // Fills [left, right) x [top, bottom) with the brush colour, without outline.
    virtual void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) = 0;
};
