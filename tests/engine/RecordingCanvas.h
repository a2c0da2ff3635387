#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Canvas.h"

// A canvas that remembers what was drawn on it, with the pen and brush that were set at the time.
class RecordingCanvas final : public Canvas {
public:
    // Neither black nor any element colour, so that a drawing that forgets to set one shows.
    static constexpr TColor Untouched = 0x00123456;

    struct DrawnPolygon {
        std::vector<Point> points;
        TColor pen;
        TColor brush;
    };
    struct FilledRect {
        std::int32_t left, top, right, bottom;
        TColor brush;
    };

    void SetPenColor(TColor color) override { pen = color; }
    void SetBrushColor(TColor color) override { brush = color; }
    void Polygon(std::span<const Point> points) override {
        polygons.push_back({{points.begin(), points.end()}, pen, brush});
    }
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override {
        rects.push_back({left, top, right, bottom, brush});
    }

    TColor pen = Untouched;
    TColor brush = Untouched;
    std::vector<DrawnPolygon> polygons;
    std::vector<FilledRect> rects;
};
