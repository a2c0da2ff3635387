#pragma once

#include <array>
#include <cstdint>

#include "engine/Canvas.h"

// One flat-topped hexagonal cell: the only thing it carries is its colour. The class also owns
// the pixel geometry of the grid.
class Hexagon {
public:
    // Width = 2 * radius 11; Height = 2 * trunc(11 * sin 60deg) = 18;
    // ColumnStep = Width - trunc(11 * cos 60deg) - 1 = 16. Truncation, not rounding: in double
    // precision 11 * cos 60deg is 5.500000000000001, and rounding would give a step of 15.
    static constexpr std::int32_t Width = 22;
    static constexpr std::int32_t Height = 18;
    static constexpr std::int32_t ColumnStep = 16;

    static constexpr std::size_t PointCount = 7;
    using Points = std::array<Point, PointCount>;

    explicit Hexagon(TColor cellColor) : color(cellColor) {}
    Hexagon(const Hexagon&) = default;
    Hexagon& operator=(const Hexagon&) = delete;

    // The closed outline of a cell whose 22 x 18 bounding box has its top-left corner at (x, y):
    // left corner, bottom edge, right corner, top edge, left corner again.
    static void GetPoints(std::int32_t x, std::int32_t y, Points& points);

    // Pen black, brush the cell's colour; both stay set on the canvas afterwards.
    void Draw(Canvas& canvas, std::int32_t x, std::int32_t y) const;

    const TColor color;
};
