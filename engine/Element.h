#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/Hexagon.h"

inline constexpr int ElementKinds = 10;
inline constexpr int MaxRotations = 6;
inline constexpr int MaxMatrixSide = 4;

// Every fall speed of the game is counted in rows per second.
using RowsPerSecond = float;

// While fast fall is on, whatever the board's speed.
inline constexpr RowsPerSecond FastSpeed = 16.0f;

inline constexpr std::array<TColor, ElementKinds> ElementColors = {
    0xFF0000,  // blue
    0x44AA77,  // olive green
    0x0000FF,  // red
    0x00AAFF,  // orange
    0xAA00FF,  // magenta
    0x0022AA,  // brick red
    0x008000,  // green
    0xAA77FF,  // pink
    0x44AA33,  // medium green
    0x00FFFF,  // yellow
};

inline constexpr std::array<int, ElementKinds> RotationCounts = {6, 6, 3, 3, 2, 3, 3, 6, 6, 6};

struct ElementSize {
    std::int32_t cols = 0;
    std::int32_t rows = 0;
};

using ElementShape = std::array<std::array<std::uint8_t, MaxMatrixSide>, MaxMatrixSide>;

namespace element_catalogue {

// Each shape as its matrix rows, top to bottom, separated by " / "; '#' is a cell. Matrix column
// j stands j columns right of the element's column, and even matrix columns stand half a cell
// lower than odd ones, like the board's columns. Rotation r + 1 is rotation r turned 60 degrees
// counter-clockwise. Rotations beyond a kind's count are empty.
inline constexpr std::array<std::array<std::string_view, MaxRotations>, ElementKinds> Pictures = {{
    {"#. / #. / #. / .#", "#... / .###", "..# / ..# / ##.", "#. / .# / .# / .#", "###. / ...#",
     "..# / ##. / #.."},
    {".# / .# / ##", "#.. / .## / ..#", "..#. / ##.#", "## / #. / #.", "#.. / #.. / .##",
     "#.## / .#.."},
    {"## / ##", "#. / ## / .#", "### / .#.", "", "", ""},
    {"# / # / # / #", "#... / .##. / ...#", "..## / ##..", "", "", ""},
    {".#. / ###", "#.# / .#. / .#.", "", "", "", ""},
    {"..# / .#. / ##.", "#. / #. / .# / .#", "#.#. / .#.#", "", "", ""},
    {"#.. / .#. / .##", "####", ".# / ## / #.", "", "", ""},
    {"#. / #. / ##", "#.# / .##", ".## / ##.", "## / .# / .#", "#.. / ###", "..# / ##. / .#."},
    {".# / ## / .#", "#.. / .## / .#.", "..# / ###", "#. / ## / #.", "##. / .##", "#.# / ##."},
    {"#.. / #.# / .#.", "..# / #.# / .#.", ".## / ..# / .#.", "### / ..#", "### / #..",
     "## / #. / .#"},
}};

constexpr ElementSize SizeOf(std::string_view picture) {
    ElementSize size;
    if (picture.empty()) {
        return size;
    }
    size.rows = 1;
    std::int32_t width = 0;
    for (char c : picture) {
        if (c == '/') {
            ++size.rows;
            width = 0;
        } else if (c == '#' || c == '.') {
            ++width;
            size.cols = width > size.cols ? width : size.cols;
        }
    }
    return size;
}

constexpr ElementShape ShapeOf(std::string_view picture) {
    ElementShape shape{};
    int row = 0;
    int col = 0;
    for (char c : picture) {
        if (c == '/') {
            ++row;
            col = 0;
        } else if (c == '#' || c == '.') {
            shape[row][col++] = c == '#' ? 1 : 0;
        }
    }
    return shape;
}

constexpr auto BuildSizes() {
    std::array<std::array<ElementSize, MaxRotations>, ElementKinds> sizes{};
    for (int k = 0; k < ElementKinds; ++k) {
        for (int r = 0; r < MaxRotations; ++r) {
            sizes[k][r] = SizeOf(Pictures[k][r]);
        }
    }
    return sizes;
}

constexpr auto BuildShapes() {
    std::array<std::array<ElementShape, MaxRotations>, ElementKinds> shapes{};
    for (int k = 0; k < ElementKinds; ++k) {
        for (int r = 0; r < MaxRotations; ++r) {
            shapes[k][r] = ShapeOf(Pictures[k][r]);
        }
    }
    return shapes;
}

}  // namespace element_catalogue

// {columns, rows} per kind and rotation; {0, 0} beyond a kind's rotation count.
inline constexpr auto ElementSizes = element_catalogue::BuildSizes();
// One byte per kind, rotation, matrix row and matrix column; 1 marks a cell.
inline constexpr auto ElementShapes = element_catalogue::BuildShapes();

// A falling piece: four cells of one colour in a matrix of at most 4 x 4, with its board column,
// its fall position in rows (a float whose truncation toward zero is the board row of matrix
// row 0), its speed and its fast-fall flag. It knows nothing of the board's contents.
class Element {
public:
    // Enters at column 0 wholly above the board: position = -rows.
    Element(std::int32_t kind, std::int32_t rotation);

    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Reduces the rotation to the kind's count and lays the matrix out anew.
    void Build();

    void Draw(Canvas& canvas, std::int32_t x, std::int32_t y) const;
    std::int32_t GetPixelWidth() const;
    std::int32_t GetPixelHeight() const;

    std::int32_t GetColumn() const { return column; }
    void SetColumn(std::int32_t newColumn) { column = newColumn; }
    std::int32_t GetRow() const { return static_cast<std::int32_t>(position); }
    std::int32_t GetCols() const { return cols; }
    std::int32_t GetRows() const { return rows; }
    // The caller keeps 0 <= row < rows and 0 <= col < cols.
    const Hexagon* GetCell(std::int32_t row, std::int32_t col) const;
    // 1 + the lowest matrix row with a cell in that column; 0 for an empty column.
    std::int32_t GetColumnDepth(std::int32_t col) const;
    // -1 when matrix column 0 is empty (the shape may stand at column -1), else 0.
    std::int32_t GetLeftLimit() const;

    std::int32_t GetKind() const { return kind; }
    std::int32_t GetRotation() const { return rotation; }
    float GetPosition() const { return position; }
    void SetPosition(float newPosition) { position = newPosition; }
    bool IsFast() const { return fast; }

    void SetSpeed(RowsPerSecond newSpeed) { speed = newSpeed; }
    void SetFast(bool on) { fast = on; }
    // Moves the position by ms of fall at the present speed; negative ms moves it back up.
    void Advance(std::int32_t ms) { position = PositionAfter(position, ms); }
    // Where Advance(ms) from `from` ends, to the last bit of the float.
    float PositionAfter(float from, std::int32_t ms) const;
    void MoveLeft();
    void MoveRight() { ++column; }
    // Turns by +1 or -1 rotation and clamps the column into the board's 13 columns.
    void Rotate(std::int32_t step);

private:
    std::array<std::array<std::unique_ptr<Hexagon>, MaxMatrixSide>, MaxMatrixSide> cells;
    std::int32_t cols = 0;
    std::int32_t rows = 0;
    std::int32_t column = 0;
    float position = 0.0f;
    RowsPerSecond speed = 0.0f;
    bool fast = false;
    std::int32_t rotation;
    const std::int32_t kind;
};
