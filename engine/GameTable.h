#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include "engine/Board.h"
#include "engine/BoardSnapshot.h"
#include "engine/Hexagon.h"
#include "platform/qt/PolygonStamps.h"

// The board as a widget: the rules of Board, painted through one back buffer. The picture (the
// border columns, 13 board columns, 20 rows and the bottom border row) is 246 x 387 pixels,
// centred in the widget; settled cells and the border are drawn over the falling element.
class TGameTable : public QWidget, public Board {
    Q_OBJECT
    Q_PROPERTY(uint Background READ GetBackground WRITE SetBackground)

public:
    static constexpr TColor BorderColor = 0x808080;
    // A border column on either side of the board's columns; the border row below its rows.
    static constexpr int PictureWidth =
        (Board::Columns + 1) * Hexagon::ColumnStep + Hexagon::Width;  // 246
    static constexpr int PictureHeight =
        (Board::Rows + 1) * Hexagon::Height + Hexagon::Height / 2;  // 387
    static constexpr int BlinkPasses = 3;
    static constexpr unsigned long BlinkDelayMs = 25;

    explicit TGameTable(QWidget* parent = nullptr);

    TColor GetBackground() const { return FBackground; }
    void SetBackground(TColor color);

    // Hides the row, shows it again, three times, repainting at once and running pending events.
    void BlinkLine(std::int32_t row) override;
    // Paints only when the picture would differ from the one on the screen (most ticks move the
    // falling element by less than a row), and then only where it differs.
    void Invalidate() override;

    // What the last paint drew, for the tests and benchmarks that look at pixels.
    const QImage& GetBackBuffer() const { return FBackBuffer; }
    QPoint GetOrigin() const { return {FOriginX, FOriginY}; }
    std::int32_t GetBlinkRow() const { return FBlinkRow; }

    // Builds the picture in the back buffer, within the area or whole; the paint event then
    // copies it to the screen.
    void Paint(const std::optional<QRegion>& area = std::nullopt);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoardSnapshot Snapshot() const;
    // Where the pictures of two snapshots may differ.
    QRegion ChangedArea(const BoardSnapshot& from, const BoardSnapshot& to) const;
    void DrawElements(Canvas& canvas) const;
    // Copies the border from its picture, over the area at least; it is drawn over everything,
    // so only its own pixels.
    void DrawBorder(const QRect& area);
    void DrawBorderCells(Canvas& canvas) const;
    // Drawn again whenever the back buffer is made anew: its size, scale or origin changed.
    void BuildBorderRuns();
    void DrawCurrentElement(Canvas& canvas) const;
    // Top-left corner of board cell (row, column); column -1 and 13 are the border columns.
    QPoint CellPosition(std::int32_t row, std::int32_t column) const;
    // Top-left corner of the matrix of an element in the column, drawn in the row.
    QPoint ElementPosition(std::int32_t column, std::int32_t row) const;

    TColor FBackground = clBtnFace;
    QImage FBackBuffer;
    PolygonStamps FStamps;  // the cells' pictures, so that a frame copies rather than draws them
    std::int32_t FOriginX = 0;
    std::int32_t FOriginY = 0;
    const Hexagon FBorderCell{BorderColor};
    // The border's pixels as the back buffer would have them, run by run along each row it
    // covers: some fifty hexagons that never change, copied instead of drawn on every paint.
    struct BorderRun {
        int row;
        int left;
        int length;
        std::size_t first;  // of its pixels in FBorderPixels
    };
    std::vector<BorderRun> FBorderRuns;
    std::vector<QRgb> FBorderPixels;
    std::int32_t FBlinkRow = -1;
    // What the picture on the screen was drawn from; none when it is not all of one picture.
    std::optional<BoardSnapshot> FShown;
};
