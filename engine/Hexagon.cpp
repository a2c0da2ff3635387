#include "engine/Hexagon.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Radius = Hexagon::Width / 2;

// Offsets of the corners from the centre, from trunc(radius * cos/sin) of 120 and 60 degrees.
struct CornerOffset {
    std::int32_t dx;
    std::int32_t dy;
};

CornerOffset Corner(double angle) {
    return {static_cast<std::int32_t>(std::trunc(Radius * std::cos(angle))),
            static_cast<std::int32_t>(std::trunc(Radius * std::sin(angle)))};
}

}  // namespace

void Hexagon::GetPoints(std::int32_t x, std::int32_t y, Points& points) {
    constexpr double SixtyDegrees = std::numbers::pi / 3;
    static const CornerOffset upper = Corner(2 * SixtyDegrees);  // (-5, 9): truncated toward zero
    static const CornerOffset lower = Corner(SixtyDegrees);      // (5, 9)
    static const std::int32_t halfHeight = Corner(SixtyDegrees).dy;

    const std::int32_t cx = x + Width / 2;
    const std::int32_t cy = y + halfHeight;
    const std::int32_t r = Width / 2;
    points[0] = {cx - r, cy};
    points[1] = {cx + upper.dx, cy + upper.dy};
    points[2] = {cx + lower.dx, cy + lower.dy};
    points[3] = {cx + r, cy};
    points[4] = {cx + lower.dx, cy - lower.dy};
    points[5] = {cx + upper.dx, cy - upper.dy};
    points[6] = points[0];
}

void Hexagon::Draw(Canvas& canvas, std::int32_t x, std::int32_t y) const {
    Points points;
    GetPoints(x, y, points);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(color);
    canvas.Polygon(points);
}
