#pragma once

#include <cstdint>

#include "engine/Board.h"

// How many ticks of tickMs from now until the board shows something new: the falling element
// drawn in another row, or settling there (with the rows it fills blinking and going), or, with
// none falling, the next one handed over. At most `limit`, at least 1. Between two such ticks
// the board changes only its element's position within a row, which nothing shows, so a display
// may sleep through them and run them when it wakes.
std::int32_t TicksUntilBoardChanges(const Board& board, std::int32_t tickMs, std::int32_t limit);
