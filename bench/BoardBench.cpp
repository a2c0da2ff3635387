#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <utility>

#include "engine/Board.h"

namespace {

constexpr std::int32_t TickMs = 40;  // the main window's timer interval

// Picks a random column, number of turns and way down for each new element, then takes one step
// per tick, a turn or a move, and once there drops the element or holds Space. Never both: a drop
// while falling fast goes in 4-row steps and leaves the element up to 3 rows above the stack.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random(seed) {}

    std::unique_ptr<Element> NewElement() {
        std::uniform_int_distribution<int> kind(0, ElementKinds - 1);
        std::uniform_int_distribution<int> rotation(0, MaxRotations - 1);
        std::uniform_int_distribution<int> column(0, Board::Columns - 1);
        std::uniform_int_distribution<int> turns(0, MaxRotations - 1);
        targetColumn = column(random);
        turnsLeft = turns(random);
        finalKey = std::bernoulli_distribution(0.5)(random) ? vk::Return : vk::Space;
        return std::make_unique<Element>(kind(random), rotation(random));
    }

    // One key per tick at most.
    void PressKey(Board& board) {
        const Element* element = board.GetCurrent();
        if (!element) {
            return;
        }
        if (turnsLeft > 0) {
            --turnsLeft;
            Press(board, vk::Down);
            return;
        }
        const int column = element->GetColumn();
        if (column != targetColumn) {
            Press(board, column < targetColumn ? vk::Right : vk::Left);
            if (element->GetColumn() == column) {
                targetColumn = column;  // blocked: this column will do
            }
            return;
        }
        if (finalKey != 0) {
            Press(board, std::exchange(finalKey, 0));
        }
    }

private:
    static void Press(Board& board, std::uint16_t key) { board.HandleKeyDown(key); }

    std::mt19937 random;
    int targetColumn = 0;
    int turnsLeft = 0;
    std::uint16_t finalKey = 0;
};

// One timer tick of an element in mid-fall: it sinks, is tested against the grid and asks for a
// repaint. It is lifted back to the top before it can settle, so that every tick is alike.
void BoardTickWithFallingElement(benchmark::State& state) {
    Board board;
    board.Reset();
    auto element = std::make_unique<Element>(0, 0);
    Element* falling = element.get();
    board.AddElement(std::move(element));
    falling->SetColumn(5);
    for (auto _ : state) {
        board.Tick(TickMs);
        if (falling->GetRow() >= 10) {
            falling->SetPosition(-4.0f);
        }
    }
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BoardTickWithFallingElement);

// Whole games as the main window drives them, tick by tick with a new element whenever the
// board needs one, played by the random player from a fixed seed until the game is over.
void BoardWholeGameRandomPlayer(benchmark::State& state) {
    RandomPlayer player(20240601);
    Board board;
    std::int64_t ticks = 0;
    std::int64_t pieces = 0;
    for (auto _ : state) {
        board.Reset();
        board.AddElement(player.NewElement());
        ++pieces;
        while (!board.IsGameOver()) {
            player.PressKey(board);
            board.Tick(TickMs);
            ++ticks;
            if (!board.IsGameOver() && board.NeedElement()) {
                board.AddElement(player.NewElement());
                ++pieces;
            }
        }
    }
    using benchmark::Counter;
    state.counters["ticks_per_s"] = Counter(static_cast<double>(ticks), Counter::kIsRate);
    state.counters["ticks_per_game"] = Counter(static_cast<double>(ticks), Counter::kAvgIterations);
    state.counters["pieces_per_game"] =
        Counter(static_cast<double>(pieces), Counter::kAvgIterations);
}
BENCHMARK(BoardWholeGameRandomPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
