#pragma once

#include <QPainter>
#include <QPalette>

#include "engine/Canvas.h"

class PolygonStamps;

// The game's canvas over a QPainter: aliased, one-pixel solid pen, solid brush, so that outlines
// and fills land exactly on the game's pixel coordinates. Given stamps, polygons drawn before are
// copied from them.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, const QPalette& palette, PolygonStamps* stamps = nullptr);

    void SetPenColor(TColor color) override;
    void SetBrushColor(TColor color) override;
    void Polygon(std::span<const Point> points) override;
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;

private:
    QPainter& painter;
    const QPalette& palette;
    PolygonStamps* stamps;
};
