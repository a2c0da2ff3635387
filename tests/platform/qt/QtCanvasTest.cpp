#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <gtest/gtest.h>

#include "engine/Hexagon.h"
#include "platform/qt/PolygonStamps.h"
#include "platform/qt/QtCanvas.h"

namespace {

struct Scene {
    qreal scale;
    QPointF shift;  // a translation of the painter, in its own coordinates
    qreal opacity = 1;
};

// Cells as a frame has them, overlapping their neighbours' outlines, cut at every edge of the
// picture, in more colours than the stamps keep; and a polygon of another shape.
void DrawCells(Canvas& canvas) {
    struct Cell {
        Point at;
        TColor color;
    };
    const std::vector<Cell> cells = {
        {{16, 9}, 0x0000FF},   {{32, 0}, 0x00FF00},  {{16, 27}, 0x0000FF}, {{0, 0}, 0x808080},
        {{-11, -9}, 0xFF0000}, {{100, 90}, 0xFF00FF}, {{110, 60}, 0x00FFFF},
    };
    Hexagon::Points points;
    for (const Cell& cell : cells) {
        Hexagon::GetPoints(cell.at.x, cell.at.y, points);
        canvas.SetPenColor(clBlack);
        canvas.SetBrushColor(cell.color);
        canvas.Polygon(points);
    }
    for (TColor shade = 0; shade < 80; ++shade) {
        Hexagon::GetPoints(40 + static_cast<std::int32_t>(shade % 8) * 8, 40, points);
        canvas.SetBrushColor(shade * 0x030201);
        canvas.Polygon(points);
    }
    const Point triangle[] = {{60, 5}, {90, 30}, {55, 28}};
    canvas.SetPenColor(0x00FF00);
    canvas.Polygon(triangle);
}

QImage Drawn(const Scene& scene, PolygonStamps* stamps) {
    QImage picture(QSize(120, 100) * scene.scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scene.scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(scene.shift);
    painter.setOpacity(scene.opacity);
    const QPalette palette;
    QtCanvas canvas(painter, palette, stamps);
    DrawCells(canvas);
    return picture;
}

// Where two pictures of one size differ, for a failure's message: the count and the first.
std::string Differences(const QImage& actual, const QImage& expected) {
    int count = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0) {
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                        QColor(actual.pixel(x, y)).name().toStdString() + " instead of " +
                        QColor(expected.pixel(x, y)).name().toStdString();
            }
        }
    }
    return std::to_string(count) + " pixels differ" + first;
}

// A stamp copied where the painter maps onto whole device pixels, the polygon drawn anew where
// it does not: either way the pixels of drawing every polygon.
TEST(QtCanvasTest, StampedPolygonsHaveThePixelsOfDrawnOnes) {
    const Scene scenes[] = {
        {1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}, {1, {5, -3}}, {2, {-7, 4}},
        {2, {0.5, 0}},  // half a logical pixel is a whole device pixel
        {1.5, {0, 0}},  // no whole device pixels
        {1, {0.25, 0}},
        {1, {0, 0}, 0.5},  // an outline half seen over its fill, not over what lies under
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(testing::Message() << "scale " << scene.scale << ", shifted by ("
                                        << scene.shift.x() << ", " << scene.shift.y()
                                        << "), opacity " << scene.opacity);
        PolygonStamps stamps;
        const QImage drawn = Drawn(scene, nullptr);
        for (const char* frame : {"stamps made in this frame", "stamps kept from a frame before"}) {
            EXPECT_EQ(Differences(Drawn(scene, &stamps), drawn), "0 pixels differ") << frame;
        }
    }
}

}  // namespace
