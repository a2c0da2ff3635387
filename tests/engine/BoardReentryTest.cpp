#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Board.h"
#include "tests/support/BoardFixtures.h"

// The display's BlinkLine runs pending input, so the main window's timer ticks and the player's
// keys reach the board between the blink of a full row and its removal. The board takes the next
// element then but leaves it where it is until the pass is over; each full row is removed and
// scored once.
namespace {

struct Input {
    const char* name;
    bool settleByTick;  // else by Enter
    std::function<void(ProbeBoard&)> duringBlink;
};

// The main window's timer: a tick, then the waiting element when the board needs one.
void MainWindowTick(Board& board) {
    board.Tick(40);
    if (!board.IsGameOver() && board.NeedElement()) {
        board.AddElement(std::make_unique<Element>(5, 1));
    }
}

void HandOverNext(Board& board) {
    if (board.NeedElement()) {
        Enter(board, 5, 1);
    }
}

class BoardInputDuringBlink : public testing::TestWithParam<Input> {};

TEST_P(BoardInputDuringBlink, RemovesEachFullRowOnceAndLeavesTheNextElementWaiting) {
    ProbeBoard board;
    ASSERT_TRUE(BuildBoard(board, TwoRowsToFill));
    const int score = board.GetScore();
    Element* bar = BarAboveColumnTwelve(board);
    board.onBlink = [&](std::int32_t) { GetParam().duringBlink(board); };

    if (GetParam().settleByTick) {
        bar->SetPosition(16.98f);  // the next tick reaches row 17, one too low
        board.Tick(40);
    } else {
        Press(board, vk::Return);
    }

    EXPECT_EQ(board.blinkedRows, (std::vector<std::int32_t>{19, 18}));
    EXPECT_EQ(board.GetScore(), score + 4 + 50 + 100);
    EXPECT_EQ(board.GetLines(), 2);
    EXPECT_EQ(DrawBoard(board, 14), TwoRowsFilled);

    ASSERT_FALSE(board.NeedElement());
    const Element& next = *board.GetCurrent();
    EXPECT_EQ(next.GetKind(), 5);
    EXPECT_EQ(next.GetRotation(), 1);
    EXPECT_EQ(next.GetColumn(), 0);
    EXPECT_EQ(next.GetPosition(), -4.0f);

    // Once the pass is over the element answers again.
    board.onBlink = nullptr;
    Press(board, vk::Right);
    board.Tick(40);
    EXPECT_EQ(next.GetColumn(), 1);
    EXPECT_GT(next.GetPosition(), -4.0f);
}

INSTANTIATE_TEST_SUITE_P(Input, BoardInputDuringBlink,
                         testing::Values(Input{"TimerTicks", true,
                                               [](ProbeBoard& board) {
                                                   for (int tick = 0; tick < 3; ++tick) {
                                                       MainWindowTick(board);
                                                   }
                                               }},
                                         Input{"GameKeys", false,
                                               [](ProbeBoard& board) {
                                                   HandOverNext(board);
                                                   // Unguarded, these would leave it one column
                                                   // right and one turn on.
                                                   for (const std::uint16_t game :
                                                        {vk::Right, vk::Right, vk::Left, vk::Down,
                                                         vk::Down, vk::Up, vk::Space, vk::Return}) {
                                                       std::uint16_t key = game;
                                                       board.HandleKeyDown(key);
                                                       EXPECT_EQ(key, 0) << "key " << game;
                                                   }
                                               }},
                                         Input{"NestedDrop", false,
                                               [](ProbeBoard& board) {
                                                   HandOverNext(board);
                                                   board.Drop();
                                               }},
                                         Input{"MovesAndTurns", true,
                                               [](ProbeBoard& board) {
                                                   HandOverNext(board);
                                                   board.MoveRight();
                                                   board.Rotate(+1);
                                               }}),
                         [](const testing::TestParamInfo<Input>& info) { return info.param.name; });

TEST(BoardReentry, ResetDuringTheBlinkEndsThePass) {
    ProbeBoard board;
    ASSERT_TRUE(BuildBoard(board, TwoRowsToFill));
    BarAboveColumnTwelve(board);
    board.onBlink = [&](std::int32_t) {
        board.Reset();
        HandOverNext(board);
    };

    Press(board, vk::Return);

    EXPECT_EQ(board.blinkedRows, (std::vector<std::int32_t>{19}));
    EXPECT_EQ(SettledCells(board), hexgrid::Places{});
    EXPECT_EQ(board.GetScore(), 0);
    EXPECT_EQ(board.GetLines(), 0);
    EXPECT_FALSE(board.IsGameOver());
    ASSERT_FALSE(board.NeedElement());
    EXPECT_EQ(board.GetCurrent()->GetKind(), 5);
}

// Row 0 lacks column 5 and the bar at column 5 settles with its lowest cell there: the game is
// over, but whoever ends it must see the row removed and scored first.
TEST(BoardReentry, GameOverIsReportedOnlyOnceTheRemovalIsDone) {
    ProbeBoard board;
    ASSERT_TRUE(BuildBoard(board, R"(
 0 #####.#######
 1 ....###......
 2 .....#.......
)"));
    const int score = board.GetScore();
    Element* bar = Enter(board, 3, 0);
    bar->SetColumn(5);  // rows -3 to 0
    std::vector<bool> gameOverDuringBlink;
    board.onBlink = [&](std::int32_t) {
        gameOverDuringBlink.push_back(board.IsGameOver());
        MainWindowTick(board);
    };

    board.Tick(40);

    EXPECT_EQ(board.blinkedRows, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(gameOverDuringBlink, (std::vector<bool>{false}));
    EXPECT_TRUE(board.IsGameOver());
    EXPECT_EQ(board.GetScore(), score + 1 + 50);
    EXPECT_EQ(board.GetLines(), 1);
    EXPECT_EQ(SettledCells(board), (hexgrid::Places{{1, 4}, {1, 5}, {1, 6}, {2, 5}}));
}

}  // namespace
