#include <gtest/gtest.h>

#include <string>

#include "engine/Board.h"
#include "engine/VisibleChange.h"
#include "tests/support/BoardFixtures.h"

namespace {

constexpr std::int32_t TickMs = 40;
constexpr std::int32_t ClockLimit = 25;

struct Fall {
    const char* name;
    int kind;
    int rotation;
    int linesBefore;  // removed rows that set the board's speed
    bool fast;
};

// Every plan of a falling element, from its entry until it settles, against 40 ms ticks of the
// board itself: the ticks before the planned one leave the element in its row, and the planned
// one draws it in another row or settles it. Speeds that are not sums of exact binary fractions
// (1.3, 1.6) are where a plan that rounded differently from the board would drift.
class VisibleChangeTest : public testing::TestWithParam<Fall> {};

TEST_P(VisibleChangeTest, PlannedTickIsTheFirstThatShowsAChange) {
    const Fall& fall = GetParam();
    ProbeBoard board;
    board.Reset();
    for (int line = 0; line < fall.linesBefore; ++line) {
        board.RemoveLine(0);
    }
    Element* falling = Enter(board, fall.kind, fall.rotation);
    falling->SetFast(fall.fast);
    int plans = 0;
    while (!board.NeedElement()) {
        ASSERT_LT(++plans, 2000) << "never settled";
        const std::int32_t ticks = TicksUntilBoardChanges(board, TickMs, ClockLimit);
        ASSERT_GE(ticks, 1);
        const std::int32_t row = falling->GetRow();
        for (std::int32_t tick = 1; tick < ticks; ++tick) {
            board.Tick(TickMs);
            ASSERT_FALSE(board.NeedElement()) << "settled unannounced, plan " << plans;
            ASSERT_EQ(falling->GetRow(), row) << "moved unannounced, plan " << plans;
        }
        board.Tick(TickMs);
        if (ticks < ClockLimit) {
            ASSERT_TRUE(board.NeedElement() || falling->GetRow() != row)
                << "nothing to show at the planned tick, plan " << plans;
        }
    }
    EXPECT_GT(plans, 1);
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndPieces, VisibleChangeTest,
                         testing::Values(Fall{"BarAtTheStartSpeed", 3, 0, 0, false},
                                         Fall{"SquareAtTheFirstStep", 2, 0, 20, false},
                                         Fall{"FlatBarAtTheSecondStep", 6, 1, 40, false},
                                         Fall{"BarAtSpeedFour", 3, 0, 200, false},
                                         Fall{"SquareFallingFast", 2, 0, 0, true},
                                         Fall{"FlatBarFallingFastAtSpeedFour", 6, 1, 200, true}),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

TEST(VisibleChange, NoFallingElementChangesAtTheNextTickWhenTheNextOneComes) {
    Board board;
    board.Reset();
    EXPECT_EQ(TicksUntilBoardChanges(board, TickMs, ClockLimit), 1);
}

TEST(VisibleChange, TheLimitBoundsTheWaitAndIsAtLeastOneTick) {
    Board board;
    board.Reset();
    Enter(board, 3, 0);
    board.Tick(TickMs);  // now a row takes the whole of 25 ticks at the start speed
    EXPECT_EQ(TicksUntilBoardChanges(board, TickMs, 7), 7);
    EXPECT_EQ(TicksUntilBoardChanges(board, TickMs, 0), 1);
}

}  // namespace
