#include "platform/qt/QtCanvas.h"

#include <QPen>
#include <QPoint>
#include <QVarLengthArray>

#include "platform/qt/Colors.h"
#include "platform/qt/PolygonStamps.h"

QtCanvas::QtCanvas(QPainter& painter, const QPalette& palette, PolygonStamps* stamps)
    : painter(painter), palette(palette), stamps(stamps) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

// Every hexagon sets both colours, mostly to the ones already set; a new pen or brush is made only
// for a change.
void QtCanvas::SetPenColor(TColor color) {
    const QColor wanted = ToQColor(color, palette);
    if (painter.pen().color() != wanted) {
        QPen pen = painter.pen();
        pen.setColor(wanted);
        painter.setPen(pen);
    }
}

void QtCanvas::SetBrushColor(TColor color) {
    const QColor wanted = ToQColor(color, palette);
    if (painter.brush().color() != wanted) {
        QBrush brush = painter.brush();
        brush.setColor(wanted);
        painter.setBrush(brush);
    }
}

void QtCanvas::Polygon(std::span<const Point> points) {
    QVarLengthArray<QPoint, 8> corners;
    for (const Point& p : points) {
        corners.append(QPoint(p.x, p.y));
    }
    if (stamps) {
        stamps->Draw(painter, corners);
    } else {
        painter.drawPolygon(corners.constData(), static_cast<int>(corners.size()));
    }
}

void QtCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), painter.brush());
}
