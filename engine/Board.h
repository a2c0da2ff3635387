#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Element.h"
#include "engine/Hexagon.h"

// Windows virtual-key codes, the keys the board understands.
namespace vk {
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
}  // namespace vk

// The board's game state and rules of play, free of any display. Columns 0..12 from the left,
// rows 0..19 from the top; even columns stand half a cell lower than odd ones. An element's
// matrix cell (i, j) lies in board column column + j and row GetRow() + i + d, where d is 1 for
// even matrix columns of an element on an odd board column and 0 otherwise.
//
// The display learns of changes through Invalidate() and BlinkLine(row). A display's BlinkLine
// may run pending input; while full rows are being removed the board therefore takes no input
// that moves or settles an element, so each full row is removed and scored exactly once.
class Board {
public:
    static constexpr std::int32_t Columns = 13;
    static constexpr std::int32_t Rows = 20;
    static constexpr RowsPerSecond StartSpeed = 1.0f;
    static constexpr RowsPerSecond SpeedStep = 0.3f;
    static constexpr std::int32_t LinesPerSpeedStep = 20;
    static constexpr std::int32_t PointsPerCell = 1;
    static constexpr std::int32_t PointsPerRemovedRow = 50;
    static constexpr std::int32_t DropStepMs = 250;

    Board() = default;
    virtual ~Board() = default;

    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Empty grid, no element, score and lines 0, start speed, game over cleared; repaints.
    void Reset();
    // Sinks the falling element by ms of fall; one that runs into something goes back, settles,
    // and full rows are removed.
    void Tick(std::int32_t ms);
    bool NeedElement() const { return !current; }
    // Takes over the element (only when NeedElement()) and gives it the board's speed.
    void AddElement(std::unique_ptr<Element> element);
    // A game over found while full rows are still being removed shows once they are gone, so
    // that whoever ends the game sees its final score.
    bool IsGameOver() const { return gameOver && removalDepth == 0; }
    // From the settle that ends the game on, also while its full rows are still being removed.
    bool HasEnded() const { return gameOver; }
    std::int32_t GetScore() const { return score; }
    std::int32_t GetLines() const { return lines; }

    // Acts on the six game keys and sets them to 0; other keys stay as they are.
    void HandleKeyDown(std::uint16_t& key);
    // Space ends fast fall and is set to 0 when there is an element.
    void HandleKeyUp(std::uint16_t& key);

    void ClearElements();
    // True when the falling element's position is not free (or there is none to place).
    bool CheckCollision() const;
    void StoreElements();
    void RemoveFullLines();
    void RemoveLine(std::int32_t row);
    void MoveLeft();
    void MoveRight();
    void Rotate(std::int32_t step);
    void Drop();

    // The settled cell, or null (also outside the grid). Inline: a display compares every cell
    // on each tick.
    const Hexagon* GetCell(std::int32_t row, std::int32_t column) const {
        if (row < 0 || row >= Rows || column < 0 || column >= Columns) {
            return nullptr;
        }
        return cells[row][column].get();
    }
    const Element* GetCurrent() const { return current.get(); }
    RowsPerSecond GetSpeed() const { return speed; }

    // Notifications to the display; the board uses nothing they return.
    virtual void Invalidate() {}
    virtual void BlinkLine(std::int32_t row) { static_cast<void>(row); }

private:
    // Row offset of matrix column j for an element standing on board column `column`.
    static std::int32_t ParityOffset(std::int32_t column, std::int32_t j);
    bool IsRowFull(std::int32_t row) const;
    bool IsRemoving() const { return removalDepth > 0; }
    // Rules that move or settle the falling element; they wait while rows are removed.
    bool CanMoveCurrent() const { return current && !IsRemoving(); }

    std::array<std::array<std::unique_ptr<Hexagon>, Columns>, Rows> cells;
    std::unique_ptr<Element> current;
    RowsPerSecond speed = 0.0f;
    bool gameOver = false;
    std::int32_t score = 0;
    std::int32_t lines = 0;
    std::int32_t removalDepth = 0;
};
