// One frame of the real game: a board tick plus a full repaint of a 277 x 405 board holding a
// half-filled grid and a falling element, offscreen. The game's budget per frame is one 40 ms
// timer tick.
#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>

#include "bench/OffscreenApplication.h"
#include "engine/Element.h"
#include "engine/GameTable.h"

namespace {

constexpr int TickMs = 40;
constexpr int BoardWidth = 277;
constexpr int BoardHeight = 405;

// Vertical bars, three deep, in every column but the last: rows 8 to 19 filled in twelve of the
// thirteen columns (144 of 260 cells), and no row full.
void FillHalf(TGameTable& board) {
    constexpr int barKind = 3;
    for (int column = 0; column < Board::Columns - 1; ++column) {
        for (int bar = 0; bar < 3; ++bar) {
            board.AddElement(std::make_unique<Element>(barKind, 0));
            for (int step = 0; step < column; ++step) {
                board.MoveRight();
            }
            board.Drop();
        }
    }
}

void BM_Frame(benchmark::State& state) {
    OffscreenApplication();
    TGameTable board;
    board.resize(BoardWidth, BoardHeight);
    board.show();
    QCoreApplication::processEvents();  // exposed, so that repaint() really paints
    board.Reset();
    FillHalf(board);
    board.AddElement(std::make_unique<Element>(9, 0));
    for (auto _ : state) {
        // A tick of no time keeps the element where it is, so that every frame draws the same.
        board.Tick(0);
        board.repaint();
    }
    // Seconds per frame over the tick's 0.040 s: 10m (0.010) is 1% of the tick.
    state.counters["share_of_tick"] = benchmark::Counter(
        TickMs * 1e-3,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
