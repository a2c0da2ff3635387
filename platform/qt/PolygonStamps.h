#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include <QImage>
#include <QPoint>
#include <QVarLengthArray>

class QPainter;

// Pictures of the polygons drawn so far, kept to be stamped again: a frame of the board draws
// a few hexagons in a few colours hundreds of times, and copying a small picture costs a
// fraction of rasterising the polygon anew. An aliased polygon moved by whole device pixels
// covers the same pixels, so a stamp is used only where the painter maps the picture onto whole
// device pixels; elsewhere the polygon is drawn as it is.
class PolygonStamps {
public:
    // Draws what painter.drawPolygon(corners) would, with the painter's pen and brush.
    void Draw(QPainter& painter, std::span<const QPoint> corners);

private:
    // Pen and brush colour, the scale, and the corners from the top-left of their stamp.
    using Key = std::tuple<QRgb, QRgb, int, QVarLengthArray<std::pair<int, int>, 8>>;
    // A palette change brings new colours; a frame needs a few stamps, never this many.
    static constexpr std::size_t MostStamps = 64;

    std::map<Key, QImage> stamps;
};
