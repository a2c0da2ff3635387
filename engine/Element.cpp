#include "engine/Element.h"

#include <cassert>

#include "engine/Board.h"

Element::Element(std::int32_t kind, std::int32_t rotation) : rotation(rotation), kind(kind) {
    assert(kind >= 0 && kind < ElementKinds);
    assert(rotation >= 0);
    Build();
    position = static_cast<float>(-rows);
}

void Element::Build() {
    rotation %= RotationCounts[kind];
    const ElementSize size = ElementSizes[kind][rotation];
    const ElementShape& shape = ElementShapes[kind][rotation];
    cols = size.cols;
    rows = size.rows;
    for (int i = 0; i < MaxMatrixSide; ++i) {
        for (int j = 0; j < MaxMatrixSide; ++j) {
            const bool filled = i < rows && j < cols && shape[i][j] != 0;
            cells[i][j] = filled ? std::make_unique<Hexagon>(ElementColors[kind]) : nullptr;
        }
    }
}

void Element::Draw(Canvas& canvas, std::int32_t x, std::int32_t y) const {
    for (std::int32_t i = 0; i < rows; ++i) {
        for (std::int32_t j = 0; j < cols; ++j) {
            if (cells[i][j]) {
                const std::int32_t stagger = j % 2 == 0 ? Hexagon::Height / 2 : 0;
                cells[i][j]->Draw(canvas, x + j * Hexagon::ColumnStep,
                                  y + i * Hexagon::Height + stagger);
            }
        }
    }
}

std::int32_t Element::GetPixelWidth() const {
    return Hexagon::ColumnStep * (cols - 1) + Hexagon::Width;
}

std::int32_t Element::GetPixelHeight() const {
    return Hexagon::Height * rows + (cols >= 2 ? Hexagon::Height / 2 : 0);
}

const Hexagon* Element::GetCell(std::int32_t row, std::int32_t col) const {
    return cells[row][col].get();
}

std::int32_t Element::GetColumnDepth(std::int32_t col) const {
    for (std::int32_t i = rows - 1; i >= 0; --i) {
        if (cells[i][col]) {
            return i + 1;
        }
    }
    return 0;
}

std::int32_t Element::GetLeftLimit() const {
    for (std::int32_t i = 0; i < rows; ++i) {
        if (cells[i][0]) {
            return 0;
        }
    }
    return -1;
}

float Element::PositionAfter(float from, std::int32_t ms) const {
    const RowsPerSecond rowsPerSecond = fast ? FastSpeed : speed;
    // One rounding to float, of the sum computed in double.
    return static_cast<float>(from + ms * 0.001 * rowsPerSecond);
}

void Element::MoveLeft() {
    if (GetLeftLimit() < column) {
        --column;
    }
}

void Element::Rotate(std::int32_t step) {
    rotation += step;
    if (rotation < 0) {
        rotation = MaxRotations - 1;
    }
    Build();
    if (GetLeftLimit() > column) {
        column = GetLeftLimit();
        return;
    }
    if (column + cols > Board::Columns) {
        column = Board::Columns - cols;
    }
}
