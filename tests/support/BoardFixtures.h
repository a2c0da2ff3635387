#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"
#include "tests/support/HexGrid.h"

// A board that counts its repaint requests and lets a test act while a full row blinks, as the
// real display does when it runs pending input during the blink.
class ProbeBoard : public Board {
public:
    void Invalidate() override { ++invalidations; }
    void BlinkLine(std::int32_t row) override {
        blinkedRows.push_back(row);
        if (onBlink) {
            onBlink(row);
        }
    }

    int invalidations = 0;
    std::vector<std::int32_t> blinkedRows;
    std::function<void(std::int32_t row)> onBlink;
};

// Hands a new element to the board, as the main window does, and returns it; the board owns it,
// the test only borrows it until it settles.
Element* Enter(Board& board, int kind, int rotation);

// Presses a key (key-down) the given number of times.
void Press(Board& board, std::uint16_t key, int times = 1);

// Where the cells of element (kind, rotation) lie on the board when it stands at the given
// column and row: even matrix columns go one row lower on an odd column, so that the piece keeps
// its shape.
hexgrid::Places PlacesOnBoard(int kind, int rotation, int column, int row);

// The board's settled cells.
hexgrid::Places SettledCells(const Board& board);

// Boards drawn as text: one line per row, its number, a space and the 13 columns from the left,
// '#' for a settled cell and '.' for an empty place, e.g. "19 ######.######". Rows that are not
// drawn are empty.
//
// Resets the board and settles whole pieces on it (each scores its 4 points, the fixture's like
// any other) until its cells are exactly those of the picture; fails when the picture cannot be
// split into pieces of the catalogue.
testing::AssertionResult BuildBoard(Board& board, std::string_view picture);
// The board's rows from firstRow to the bottom, drawn as above, starting with a line break so
// that it compares with a raw string literal.
std::string DrawBoard(const Board& board, int firstRow);

// Rows 17 and 19 lack only column 12, row 18 also column 5. A bar dropped into column 12 fills
// rows 16 to 19; rows 19 and 17 are removed in one pass, for 4 + 50 + 100 points, and the old
// row 18 ends in row 19 with the old row 16 above it.
inline constexpr std::string_view TwoRowsToFill = R"(
16 #............
17 ############.
18 #####.######.
19 ############.
)";
inline constexpr std::string_view TwoRowsFilled = R"(
14 .............
15 .............
16 .............
17 .............
18 #...........#
19 #####.#######
)";
// A new bar moved above column 12.
Element* BarAboveColumnTwelve(Board& board);
