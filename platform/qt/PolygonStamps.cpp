#include "platform/qt/PolygonStamps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPainter>
#include <QPaintDevice>
#include <QPolygon>
#include <QRect>
#include <QTransform>

namespace {

// The whole-number scale by which the painter maps its coordinates onto whole device pixels, if
// it does.
std::optional<int> WholePixelScale(const QPainter& painter) {
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22()) {
        return std::nullopt;
    }
    const qreal scale = transform.m11();
    const bool whole = scale >= 1 && scale == std::floor(scale) &&
                       transform.dx() == std::floor(transform.dx()) &&
                       transform.dy() == std::floor(transform.dy());
    return whole ? std::optional<int>(static_cast<int>(scale)) : std::nullopt;
}

QPoint TopLeftOf(std::span<const QPoint> corners) {
    QPoint topLeft = corners.front();
    for (const QPoint& corner : corners) {
        topLeft.setX(std::min(topLeft.x(), corner.x()));
        topLeft.setY(std::min(topLeft.y(), corner.y()));
    }
    return topLeft;
}

}  // namespace

void PolygonStamps::Draw(QPainter& painter, std::span<const QPoint> corners) {
    const std::optional<int> scale = WholePixelScale(painter);
    // A stamp is an opaque fill under a solid outline, laid over what is there.
    if (corners.empty() || !scale ||
        painter.pen().style() != Qt::SolidLine || painter.brush().style() != Qt::SolidPattern ||
        painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
        return;
    }
    // The one-pixel pen reaches a pixel beyond the corners; one more on each side is room.
    const QPoint topLeft = TopLeftOf(corners) - QPoint(1, 1);
    QVarLengthArray<std::pair<int, int>, 8> shape;
    QPoint bottomRight = topLeft;
    for (const QPoint& corner : corners) {
        shape.append({corner.x() - topLeft.x(), corner.y() - topLeft.y()});
        bottomRight.setX(std::max(bottomRight.x(), corner.x() + 1));
        bottomRight.setY(std::max(bottomRight.y(), corner.y() + 1));
    }
    // A polygon cut by the edge of the picture is drawn as it is: the painter clips its outline
    // as lines, which leaves other pixels than a cut stamp would.
    const QRect onDevice = painter.deviceTransform().mapRect(QRect(topLeft, bottomRight));
    if (!QRect(0, 0, painter.device()->width(), painter.device()->height()).contains(onDevice)) {
        painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
        return;
    }
    Key key{painter.pen().color().rgba(), painter.brush().color().rgba(), *scale, std::move(shape)};

    auto stamp = stamps.find(key);
    if (stamp == stamps.end()) {
        if (stamps.size() >= MostStamps) {
            stamps.clear();
        }
        QPolygon polygon;
        for (const auto& [x, y] : std::get<3>(key)) {
            polygon << QPoint(x, y);
        }
        QImage picture((polygon.boundingRect().size() + QSize(2, 2)) * *scale,
                       QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(*scale);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setRenderHints(painter.renderHints());
        drawing.setPen(painter.pen());
        drawing.setBrush(painter.brush());
        drawing.drawPolygon(polygon);
        drawing.end();
        stamp = stamps.emplace(std::move(key), std::move(picture)).first;
    }
    painter.drawImage(topLeft, stamp->second);
}
