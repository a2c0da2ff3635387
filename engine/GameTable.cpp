#include "engine/GameTable.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QThread>
#include <QtMath>
#include <algorithm>

#include "engine/Element.h"
#include "platform/qt/QtCanvas.h"

TGameTable::TGameTable(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the back buffer: no erase between paints, so no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TGameTable::SetBackground(TColor color) {
    FBackground = color;
    Invalidate();
}

void TGameTable::Invalidate() {
    if (!FShown) {
        update();
    } else if (const BoardSnapshot now = Snapshot(); now != *FShown) {
        update(ChangedArea(*FShown, now));
    }
}

BoardSnapshot TGameTable::Snapshot() const {
    return TakeSnapshot(*this, FBlinkRow, {width(), height(), FBackground, palette().cacheKey()});
}

QRegion TGameTable::ChangedArea(const BoardSnapshot& from, const BoardSnapshot& to) const {
    if (from.surface != to.surface || from.hiddenRow != to.hiddenRow) {
        return rect();
    }
    // A cell is drawn within its 22 x 18 box but for its outline: the one-pixel pen, centred on
    // the edges, reaches 0.58 beyond them at the corners, and an aliased pixel is taken whole,
    // up to one screen pixel more. Mapping the area onto the screen's pixels rounds its edges by
    // up to one screen pixel again. Each is at most one pixel at any scale of 1 or more.
    constexpr int reach = 2;
    const auto drawnWithin = [](QPoint at, QSize box) {
        return QRect(at, box).adjusted(-reach, -reach, reach, reach);
    };
    QRegion area;
    if (from.falling != to.falling) {
        // Any shape in any turn fits the largest matrix, even columns half a cell lower.
        const QSize elementBox((MaxMatrixSide - 1) * Hexagon::ColumnStep + Hexagon::Width,
                               MaxMatrixSide * Hexagon::Height + Hexagon::Height / 2);
        for (const auto& falling : {from.falling, to.falling}) {
            if (falling) {
                area += drawnWithin(ElementPosition(falling->column, falling->row), elementBox);
            }
        }
    }
    // One rectangle a row around its changed cells: a removed line changes most of the board,
    // and adding each cell to the region on its own would cost more than the paint.
    const QSize cellBox(Hexagon::Width, Hexagon::Height);
    for (std::int32_t r = 0; r < Rows; ++r) {
        QRect changedInRow;
        for (std::int32_t c = 0; c < Columns; ++c) {
            if (from.cells[r * Columns + c] != to.cells[r * Columns + c]) {
                changedInRow |= drawnWithin(CellPosition(r, c), cellBox);
            }
        }
        if (!changedInRow.isNull()) {
            area += changedInRow;
        }
    }
    // An element above the board is partly or wholly beyond the widget's edge.
    return area.intersected(rect());
}

void TGameTable::BlinkLine(std::int32_t row) {
    for (int pass = 1; pass <= BlinkPasses; ++pass) {
        FBlinkRow = row;
        repaint();
        QCoreApplication::processEvents();
        QThread::msleep(BlinkDelayMs);

        FBlinkRow = -1;
        repaint();
        QCoreApplication::processEvents();
        if (pass < BlinkPasses) {
            QThread::msleep(BlinkDelayMs);
        }
    }
}

void TGameTable::Paint(const std::optional<QRegion>& area) {
    // On a scaled screen the buffer has the screen's pixels and the painter maps the picture's
    // coordinates onto them, so the aliased cells are as sharp as the text around them.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    // Integer division truncates toward zero, also for a widget smaller than the picture.
    const QPoint origin((width() - PictureWidth) / 2, (height() - PictureHeight) / 2);
    std::optional<QRegion> within = area;
    if (FBackBuffer.size() != devicePixels || FBackBuffer.devicePixelRatio() != ratio ||
        origin != GetOrigin()) {
        FBackBuffer = QImage(devicePixels, QImage::Format_RGB32);
        FBackBuffer.setDevicePixelRatio(ratio);
        FOriginX = origin.x();
        FOriginY = origin.y();
        BuildBorderRuns();
        within.reset();  // nothing of the old buffer is of use
    }
    {
        QPainter painter(&FBackBuffer);
        if (within) {
            // The rest of the buffer holds what the screen shows: a move repaints the cells it
            // touched, not the whole picture.
            painter.setClipRegion(*within);
        }
        QtCanvas canvas(painter, palette(), &FStamps);
        canvas.SetBrushColor(FBackground);
        canvas.FillRect(0, 0, width(), height());
        DrawCurrentElement(canvas);
        DrawElements(canvas);
    }
    DrawBorder(within ? within->boundingRect() : rect());
}

void TGameTable::BuildBorderRuns() {
    QImage picture(FBackBuffer.size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(FBackBuffer.devicePixelRatio());
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QtCanvas canvas(painter, palette(), &FStamps);
        DrawBorderCells(canvas);
    }
    // The cells are aliased: each pixel is the border's own or untouched, never a blend. Only
    // the border's pixels are kept, a fifth of the picture's.
    FBorderRuns.clear();
    FBorderPixels.clear();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < picture.width() && qAlpha(line[x]) != 0) {
                ++x;
            }
            FBorderRuns.push_back({y, left, x - left, FBorderPixels.size()});
            FBorderPixels.insert(FBorderPixels.end(), line + left, line + x);
        }
    }
}

void TGameTable::DrawBorder(const QRect& area) {
    // A run copied beyond the area does no harm, as the border is over everything else.
    const qreal ratio = FBackBuffer.devicePixelRatio();
    const QRect onDevice(
        QPoint(qFloor(area.left() * ratio) - 1, qFloor(area.top() * ratio) - 1),
        QPoint(qCeil((area.right() + 1) * ratio), qCeil((area.bottom() + 1) * ratio)));
    uchar* to = FBackBuffer.bits();
    const qsizetype lineBytes = FBackBuffer.bytesPerLine();
    for (const BorderRun& run : FBorderRuns) {
        if (run.row < onDevice.top() || run.row > onDevice.bottom() ||
            run.left > onDevice.right() || run.left + run.length <= onDevice.left()) {
            continue;
        }
        std::copy_n(FBorderPixels.data() + run.first, run.length,
                    reinterpret_cast<QRgb*>(to + run.row * lineBytes) + run.left);
    }
}

void TGameTable::paintEvent(QPaintEvent* event) {
    const BoardSnapshot drawn = Snapshot();
    Paint(event->region());
    QPainter(this).drawImage(0, 0, FBackBuffer);
    const QRegion changed = FShown ? ChangedArea(*FShown, drawn) : QRegion(rect());
    if (changed.subtracted(event->region()).isEmpty()) {
        FShown = drawn;
    } else {
        FShown.reset();  // part new, the rest older: the next change paints it whole
    }
}

QPoint TGameTable::CellPosition(std::int32_t row, std::int32_t column) const {
    const std::int32_t stagger = column % 2 == 0 ? Hexagon::Height / 2 : 0;
    return {FOriginX + (column + 1) * Hexagon::ColumnStep,
            FOriginY + row * Hexagon::Height + stagger};
}

void TGameTable::DrawCurrentElement(Canvas& canvas) const {
    const Element* current = GetCurrent();
    if (!current) {
        return;
    }
    const QPoint at = ElementPosition(current->GetColumn(), current->GetRow());
    current->Draw(canvas, at.x(), at.y());
}

QPoint TGameTable::ElementPosition(std::int32_t column, std::int32_t row) const {
    // Element::Draw staggers its even matrix columns; an odd board column adds half a cell
    // more, which together puts every cell where the board's parity rule places it.
    const std::int32_t oddShift = column % 2 != 0 ? Hexagon::Height / 2 : 0;
    return {FOriginX + (column + 1) * Hexagon::ColumnStep,
            FOriginY + row * Hexagon::Height + oddShift};
}

void TGameTable::DrawElements(Canvas& canvas) const {
    for (std::int32_t r = 0; r < Rows; ++r) {
        if (r == FBlinkRow) {
            continue;
        }
        for (std::int32_t c = 0; c < Columns; ++c) {
            if (const Hexagon* cell = GetCell(r, c)) {
                const QPoint at = CellPosition(r, c);
                cell->Draw(canvas, at.x(), at.y());
            }
        }
    }
}

void TGameTable::DrawBorderCells(Canvas& canvas) const {
    for (std::int32_t r = 0; r <= Rows; ++r) {
        for (std::int32_t side : {-1, Columns}) {
            const QPoint at = CellPosition(r, side);
            FBorderCell.Draw(canvas, at.x(), at.y());
        }
    }
    for (std::int32_t c = 0; c < Columns; ++c) {
        const QPoint at = CellPosition(Rows, c);
        FBorderCell.Draw(canvas, at.x(), at.y());
    }
}
