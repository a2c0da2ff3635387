#include "engine/Board.h"

#include <utility>

void Board::Reset() {
    current.reset();
    speed = StartSpeed;
    gameOver = false;
    score = 0;
    lines = 0;
    ClearElements();
    Invalidate();
}

void Board::Tick(std::int32_t ms) {
    if (!CanMoveCurrent()) {
        return;
    }
    const float before = current->GetPosition();
    current->Advance(ms);
    if (CheckCollision()) {
        // Back to exactly where it was: undoing the step in float could land a hair above.
        current->SetPosition(before);
        StoreElements();
        RemoveFullLines();
    }
    Invalidate();
}

void Board::AddElement(std::unique_ptr<Element> element) {
    if (!element || current) {
        return;
    }
    current = std::move(element);
    current->SetSpeed(speed);
}

void Board::HandleKeyDown(std::uint16_t& key) {
    switch (key) {
        case vk::Return:
            Drop();
            break;
        case vk::Space:
            if (current) {
                current->SetFast(true);
            }
            break;
        case vk::Left:
            MoveLeft();
            break;
        case vk::Up:
            Rotate(-1);
            break;
        case vk::Right:
            MoveRight();
            break;
        case vk::Down:
            Rotate(+1);
            break;
        default:
            return;
    }
    key = 0;
}

void Board::HandleKeyUp(std::uint16_t& key) {
    if (key == vk::Space && current) {
        current->SetFast(false);
        key = 0;
    }
}

void Board::ClearElements() {
    for (auto& row : cells) {
        for (auto& cell : row) {
            cell.reset();
        }
    }
}

std::int32_t Board::ParityOffset(std::int32_t column, std::int32_t j) {
    const bool oddColumn = column % 2 != 0;  // -1 counts as odd
    return oddColumn && j % 2 == 0 ? 1 : 0;
}

bool Board::CheckCollision() const {
    if (!current) {
        return false;
    }
    const std::int32_t column = current->GetColumn();
    const std::int32_t row = current->GetRow();
    for (std::int32_t j = 0; j < current->GetCols(); ++j) {
        const std::int32_t boardColumn = column + j;
        const std::int32_t d = ParityOffset(column, j);
        if (boardColumn > Columns - 1) {
            return true;
        }
        if (row + current->GetColumnDepth(j) + d - 1 > Rows - 1) {
            return true;
        }
        for (std::int32_t i = 0; i < current->GetRows(); ++i) {
            if (!current->GetCell(i, j)) {
                continue;
            }
            if (boardColumn < 0) {
                return true;
            }
            const std::int32_t r = row + i + d;
            if (r >= 0 && cells[r][boardColumn]) {
                return true;
            }
        }
    }
    return false;
}

void Board::StoreElements() {
    if (!current) {
        return;
    }
    const std::int32_t column = current->GetColumn();
    for (std::int32_t i = current->GetRows() - 1; i >= 0; --i) {
        for (std::int32_t j = 0; j < current->GetCols(); ++j) {
            const Hexagon* cell = current->GetCell(i, j);
            if (!cell) {
                continue;
            }
            const std::int32_t r = current->GetRow() + i + ParityOffset(column, j);
            const std::int32_t c = column + j;
            if (r < 0) {
                gameOver = true;
            } else if (r < Rows && c >= 0 && c < Columns) {
                cells[r][c] = std::make_unique<Hexagon>(*cell);
                score += PointsPerCell;
            }
        }
    }
    current.reset();
}

bool Board::IsRowFull(std::int32_t row) const {
    for (const auto& cell : cells[row]) {
        if (!cell) {
            return false;
        }
    }
    return true;
}

void Board::RemoveFullLines() {
    struct RemovalScope {
        std::int32_t& depth;
        explicit RemovalScope(std::int32_t& d) : depth(d) { ++depth; }
        ~RemovalScope() { --depth; }
    } scope(removalDepth);

    std::int32_t k = 1;  // the k-th row removed in this pass scores 50 * k
    for (std::int32_t r = Rows - 1; r >= 0;) {
        if (!IsRowFull(r)) {
            --r;
            continue;
        }
        BlinkLine(r);
        // The blink may have run a reset; remove only what is still full.
        if (!IsRowFull(r)) {
            continue;
        }
        RemoveLine(r);
        score += PointsPerRemovedRow * k;
        ++k;
    }
}

void Board::RemoveLine(std::int32_t row) {
    if (row < 0 || row >= Rows) {
        return;
    }
    for (std::int32_t q = row; q > 0; --q) {
        cells[q] = std::move(cells[q - 1]);
    }
    for (auto& cell : cells[0]) {
        cell.reset();
    }
    ++lines;
    if (lines % LinesPerSpeedStep == 0) {
        speed = static_cast<float>(speed + static_cast<double>(SpeedStep));
    }
}

void Board::MoveLeft() {
    if (!CanMoveCurrent()) {
        return;
    }
    current->MoveLeft();
    if (CheckCollision()) {
        current->MoveRight();
    }
}

void Board::MoveRight() {
    if (!CanMoveCurrent()) {
        return;
    }
    current->MoveRight();
    if (CheckCollision()) {
        current->MoveLeft();
    }
}

void Board::Rotate(std::int32_t step) {
    if (!CanMoveCurrent()) {
        return;
    }
    const std::int32_t column = current->GetColumn();
    current->Rotate(step);
    if (CheckCollision()) {
        current->Rotate(-step);
        current->SetColumn(column);
    }
}

void Board::Drop() {
    if (!CanMoveCurrent()) {
        return;
    }
    float lastFree = current->GetPosition();
    while (!CheckCollision()) {
        lastFree = current->GetPosition();
        current->Advance(DropStepMs);
        if (current->GetPosition() == lastFree) {
            break;  // no speed yet: nothing to fall by
        }
    }
    current->SetPosition(lastFree);
    StoreElements();
    RemoveFullLines();
    Invalidate();
}

