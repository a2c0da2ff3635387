#include "engine/VisibleChange.h"

#include <algorithm>

std::int32_t TicksUntilBoardChanges(const Board& board, std::int32_t tickMs, std::int32_t limit) {
    limit = std::max(limit, 1);
    const Element* falling = board.GetCurrent();
    if (!falling) {
        return 1;
    }
    // Within its row the element stands where it stood, and a place it was free in stays free:
    // the tick that changes its row is the first that can move or settle it visibly.
    float position = falling->GetPosition();
    for (std::int32_t ticks = 1; ticks < limit; ++ticks) {
        position = falling->PositionAfter(position, tickMs);
        if (static_cast<std::int32_t>(position) != falling->GetRow()) {
            return ticks;
        }
    }
    return limit;
}
