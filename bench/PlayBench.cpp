// One second of the real game as a player has it, offscreen: the main window runs a game on its
// own timer for a second of real time. Per second of play it reports the timer's wakes, the
// board's paints and the allocations of the whole process (a few of them the benchmark's own
// one-second wait); the CPU time is the process's, so the game's whole cost of that second.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MainWnd.h"
#include "bench/AllocationCount.h"
#include "bench/OffscreenApplication.h"
#include "engine/GameTable.h"

namespace {

constexpr int OneSecondMs = 1000;
// Ten speed steps of 20 lines: 1.0 + 10 x 0.3 = 4 rows per second.
constexpr int LinesToSpeedFour = 200;

enum class Pace { StartSpeed, SpeedFour, SpaceHeld };

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    std::int64_t Paints() const { return paints; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }

private:
    std::int64_t paints = 0;
};

// Cells settled in the upper half: the next second could end the game, and its message would
// wait for a player.
bool UpperHalfTaken(const Board& board) {
    for (std::int32_t row = 0; row < Board::Rows / 2; ++row) {
        for (std::int32_t column = 0; column < Board::Columns; ++column) {
            if (board.GetCell(row, column)) {
                return true;
            }
        }
    }
    return false;
}

void PlayOneSecond(benchmark::State& state, Pace pace) {
    OffscreenApplication();
    // The window reads and writes the player's store and placement: not this user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    TMainWin window;
    window.show();
    auto* board = window.findChild<TGameTable*>("FBoard");
    auto* timer = window.findChild<QTimer*>("Timer");
    if (!board || !timer) {
        state.SkipWithError("the main window has no FBoard or Timer");
        return;
    }

    PaintCounter paints(*board);
    std::int64_t wakes = 0;
    QObject::connect(timer, &QTimer::timeout, [&] {
        ++wakes;
        if (pace == Pace::SpaceHeld) {
            // A held key repeats, so every new element falls fast soon after it comes.
            std::uint16_t key = vk::Space;
            window.FormKeyDown(key);
        }
    });
    const auto newGame = [&] {
        window.btnStartClick();
        if (pace == Pace::SpeedFour) {
            for (int line = 0; line < LinesToSpeedFour; ++line) {
                board->RemoveLine(Board::Rows - 1);
            }
        }
    };

    QEventLoop loop;
    QTimer second;
    second.setSingleShot(true);
    second.setTimerType(Qt::PreciseTimer);
    second.setInterval(OneSecondMs);
    QObject::connect(&second, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto playOneSecond = [&] {
        second.start();
        loop.exec();
    };

    newGame();
    playOneSecond();  // the window's first paints are not play
    std::int64_t wakesPlayed = 0;
    std::int64_t paintsMade = 0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t wakesBefore = wakes;
        const std::int64_t paintsBefore = paints.Paints();
        const std::int64_t allocationsBefore = AllocationCount();
        playOneSecond();
        wakesPlayed += wakes - wakesBefore;
        paintsMade += paints.Paints() - paintsBefore;
        allocations += AllocationCount() - allocationsBefore;

        state.PauseTiming();
        if (UpperHalfTaken(*board)) {
            newGame();
        }
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["wakes"] = Counter(static_cast<double>(wakesPlayed), Counter::kAvgIterations);
    state.counters["paints"] = Counter(static_cast<double>(paintsMade), Counter::kAvgIterations);
    state.counters["allocations"] =
        Counter(static_cast<double>(allocations), Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(PlayOneSecond, start_speed, Pace::StartSpeed)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayOneSecond, speed_4, Pace::SpeedFour)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayOneSecond, space_held, Pace::SpaceHeld)
    ->Iterations(5)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
