/*
 * Checks the rules of the playing board: where cells lie on the hexagonal grid, collisions,
 * settling, row removal with its score and speed, game over, keys, repaints and rotation. A
 * typical test prepares a board with Reset or from a picture and hands it a piece through Enter.
 * It then either places the piece through the returned pointer, or drives it by ticks, keys and
 * Drop until it settles. The outcome is read back as a set of settled cells or as a drawing of the
 * lower rows. Each case gets a new board, so no state passes from one to the next. After
 * BuildBoard the score is compared as a difference from the value read at that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/Board.h"
#include "tests/support/BoardFixtures.h"

namespace {

using hexgrid::Place;
using hexgrid::Places;

std::string Name(int kind, int rotation) {
    return "kind " + std::to_string(kind) + " rotation " + std::to_string(rotation);
}

// Ticks of the main window's 40 ms until the falling element has settled.
void TickUntilSettled(Board& board) {
    // At the start speed a tick of 40 ms moves a piece 0.04 row, so a fall of 24 rows takes about
    // 600 ticks. The limit of 10,000 ends the loop if the piece never comes to rest.
    for (int tick = 0; tick < 10'000 && !board.NeedElement(); ++tick) {
        board.Tick(40);
    }
    // A failed ASSERT returns from this helper alone; the calling test continues with its next
    // statement.
    ASSERT_TRUE(board.NeedElement()) << "the element never settled";
}

// When the element stands on an odd column, its cells in odd board columns lie one row lower. At
// row 5 and column 1 the square's left half is therefore in rows 6 and 7 and its right half, in
// column 2, stays in rows 5 and 6. At column 2 neither half is shifted.
TEST(BoardParity, SquareAtRowFiveOnAnEvenAndAnOddColumn) {
    struct Case {
        int column;
        Places cells;
    };
    for (const Case& c :
         {Case{2, {{5, 2}, {6, 2}, {5, 3}, {6, 3}}}, Case{1, {{6, 1}, {7, 1}, {5, 2}, {6, 2}}}}) {
        Board board;
        board.Reset();
        Element* square = Enter(board, 2, 0);
        square->SetColumn(c.column);
        square->SetPosition(5.0f);
        // Storing directly, without a tick or a drop, keeps falling out of the test: the cells
        // depend on nothing but the column and position just set.
        board.StoreElements();
        EXPECT_EQ(SettledCells(board), c.cells) << "column " << c.column;
    }
}

// On either parity a settled piece has the catalogue's shape, its first occupied matrix column in
// board column `column` + that index, and on an even column its top matrix row in the element's
// row.
TEST(BoardParity, EveryPieceKeepsItsShapeOnBothParities) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            const Element reference(kind, rotation);
            // Normalizing both shapes takes out where they lie, so the catalogue's matrix can be
            // compared with cells from anywhere on the board.
            const hexgrid::Shape shape =
                hexgrid::Normalized(hexgrid::ToShape(hexgrid::MatrixPlaces(reference)));
            // One even and one odd column cover both parities, and both are far enough from the
            // edges for a matrix of any kind.
            for (const int column : {4, 5}) {
                Board board;
                board.Reset();
                Element* element = Enter(board, kind, rotation);
                element->SetColumn(column);
                element->SetPosition(10.0f);
                board.StoreElements();

                const Places cells = SettledCells(board);
                const std::string what =
                    Name(kind, rotation) + " at column " + std::to_string(column);
                EXPECT_EQ(hexgrid::Normalized(hexgrid::ToShape(cells)), shape) << what;
                // The minimum searches start one past the last column and row, so any settled cell
                // replaces these values.
                int firstColumn = Board::Columns;
                int topRow = Board::Rows;
                for (const Place place : cells) {
                    firstColumn = std::min(firstColumn, place.column);
                    topRow = std::min(topRow, place.row);
                }
                // The left limit is minus the index of the first occupied matrix column. With a
                // limit of -1, an element at column 4 has its first cell in column 5.
                EXPECT_EQ(firstColumn, column - reference.GetLeftLimit()) << what;
                // On an odd column the top row depends on the shape: it is 10 if a cell of the top
                // matrix row falls in an even board column, otherwise 11. That is why it is
                // checked for even columns alone.
                if (column % 2 == 0) {
                    EXPECT_EQ(topRow, 10) << what;
                }
            }
        }
    }
}

// CheckCollision judges the piece where it stands and moves nothing, so each case can set a column
// and row directly, even one that play would not reach.
TEST(BoardCollision, EdgesOfTheBoard) {
    struct Case {
        const char* what;
        int kind;
        int rotation;
        int column;
        int row;
        bool collides;
    };
    // Most cases come in pairs, the last free place and the first one beyond it. The bar is four
    // cells high: on an even column row 16 gives rows 16 to 19, while on an odd column row 15
    // already does. The hollow shape is free at column -1 because its first matrix column is empty
    // there, so no cell lies left of column 0.
    for (const Case& c : {
             Case{"bar on an even column, lowest cell in row 19", 3, 0, 0, 16, false},
             Case{"bar on an even column, one row lower", 3, 0, 0, 17, true},
             Case{"bar on an odd column, lowest cell in row 19", 3, 0, 1, 15, false},
             Case{"bar on an odd column, one row lower", 3, 0, 1, 16, true},
             Case{"square on an odd column, lowest cell in row 19", 2, 0, 11, 17, false},
             Case{"square on an odd column, one row lower", 2, 0, 11, 18, true},
             Case{"square ending in column 12", 2, 0, 11, 5, false},
             Case{"square reaching column 13", 2, 0, 12, 5, true},
             Case{"hollow shape at column -1", 9, 2, -1, 5, false},
             Case{"piece wholly above the top", 0, 0, 0, -4, false},
         }) {
        Board board;
        board.Reset();
        Element* element = Enter(board, c.kind, c.rotation);
        element->SetColumn(c.column);
        element->SetPosition(static_cast<float>(c.row));
        EXPECT_EQ(board.CheckCollision(), c.collides) << c.what;
    }
}

TEST(BoardCollision, MoveRightIntoColumnThirteenIsUndone) {
    Board board;
    board.Reset();
    Element* square = Enter(board, 2, 0);
    // The square is two columns wide, so at column 10 it covers 10 and 11. The first move brings
    // it to the edge, in columns 11 and 12, and the second would put cells in column 13.
    square->SetColumn(10);
    board.MoveRight();
    EXPECT_EQ(square->GetColumn(), 11);
    board.MoveRight();
    EXPECT_EQ(square->GetColumn(), 11);
}

TEST(BoardCollision, MovesIntoSettledCellsAreUndone) {
    Board board;
    ASSERT_TRUE(BuildBoard(board, R"(
12 ..........#..
13 ..........#..
14 ..........#..
15 ..........#..
)"));
    Element* bar = Enter(board, 3, 0);
    bar->SetColumn(9);
    bar->SetPosition(11.0f);  // rows 12 to 15 on the odd column
    // Moving to the even column 10 also lifts the bar by a row, to rows 11 to 14. It still
    // overlaps the settled cells in rows 12 to 14, so the move is undone.
    board.MoveRight();
    EXPECT_EQ(bar->GetColumn(), 9);
    bar->SetColumn(11);
    board.MoveLeft();
    EXPECT_EQ(bar->GetColumn(), 11);
    // Away from the settled cells the way is free, which shows that the refused move to the left
    // has not blocked the bar.
    board.MoveRight();
    EXPECT_EQ(bar->GetColumn(), 12);
}

// Cells above row 0 are not tested against the grid.
TEST(BoardCollision, NewElementIsFreeAboveAFullTopRow) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            Board board;
            ASSERT_TRUE(BuildBoard(board, R"(
 0 #############
 1 ............#
 2 ............#
 3 ............#
)"));
            Enter(board, kind, rotation);
            EXPECT_FALSE(board.CheckCollision()) << Name(kind, rotation);
        }
    }
}

// Sinking by ticks and dropping both end at the lowest row the piece reaches by sinking straight
// down: the first row whose next one is not free.
TEST(BoardSettle, TicksAndADropAtStartSpeedRestOnTheSameRow) {
    constexpr std::string_view terrain = R"(
16 ...#.........
17 ...#..#......
18 ##.#...###.#.
19 ##.#..#######
)";
    Board terrainOnly;
    ASSERT_TRUE(BuildBoard(terrainOnly, terrain));
    const Places ground = SettledCells(terrainOnly);

    // The expected resting place is worked out here from the piece's cells and the terrain,
    // without the board's own collision test, so the two can be checked against each other.
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            const Element reference(kind, rotation);
            // Starting at the left limit includes column -1 for a shape whose first matrix column
            // is empty. The upper bound keeps the last matrix column within the board, so the
            // search below needs no test for the side edges.
            for (int column = reference.GetLeftLimit();
                 column <= Board::Columns - reference.GetCols(); ++column) {
                // Cells above row 0 count as free, like in the board. Of the cells further down,
                // one below the last row or on the ground blocks the piece.
                auto isFree = [&](int row) {
                    for (const Place place : PlacesOnBoard(kind, rotation, column, row)) {
                        if (place.row >= Board::Rows ||
                            (place.row >= 0 && ground.contains(place))) {
                            return false;
                        }
                    }
                    return true;
                };
                // The search begins with the piece above the terrain and looks one row ahead each
                // time, so it stops at the first obstacle and cannot pass through to a gap beneath
                // it.
                int rest = -reference.GetRows();
                while (isFree(rest + 1)) {
                    ++rest;
                }
                Places expected = ground;
                for (const Place place : PlacesOnBoard(kind, rotation, column, rest)) {
                    expected.insert(place);
                }

                const std::string what =
                    Name(kind, rotation) + " at column " + std::to_string(column);
                for (const bool drop : {false, true}) {
                    Board board;
                    ASSERT_TRUE(BuildBoard(board, terrain));
                    const int score = board.GetScore();
                    Enter(board, kind, rotation);
                    // A new piece stands in column 0, so the number of key presses equals the
                    // distance to the wanted column. For column 0 the key is pressed zero times.
                    Press(board, column < 0 ? vk::Left : vk::Right, std::abs(column));
                    // Had a move been refused, the piece would rest somewhere else and the
                    // comparison of cells would be about the wrong column.
                    ASSERT_EQ(board.GetCurrent()->GetColumn(), column) << what;
                    if (drop) {
                        Press(board, vk::Return);
                    } else {
                        TickUntilSettled(board);
                    }
                    EXPECT_EQ(SettledCells(board), expected)
                        << what << (drop ? " dropped" : " ticked") << DrawBoard(board, 10);
                    // Each of the four cells earns one point. No row can fill up and add to that:
                    // the ground lacks columns 2 and 4 in its fullest row, and column 3 between
                    // them is occupied up to row 16.
                    EXPECT_EQ(board.GetScore(), score + 4) << what;
                    EXPECT_FALSE(board.IsGameOver()) << what;
                }
            }
        }
    }
}

// The step that collides is taken back to the position saved before it, not by moving back by
// the same amount: from a hair above row 1, four rows down and four back up would land on row 1
// in float, where the piece was never tested.
TEST(BoardSettle, CollidingStepIsTakenBackToExactlyThePreviousPosition) {
    struct Case {
        const char* what;
        std::function<void(Board&)> settle;
    };
    for (const Case& c : {Case{"dropped", [](Board& board) { board.Drop(); }},
                          Case{"ticked", [](Board& board) { board.Tick(250); }}}) {
        Board board;
        ASSERT_TRUE(BuildBoard(board, R"(
 5 #............
 6 #............
 7 #............
 8 #............
)"));
        Element* bar = Enter(board, 3, 0);
        bar->SetFast(true);                            // 4 rows per 250 ms
        // This is the largest float below 1. Adding 4 rounds to exactly 5, where the bar meets the
        // settled cells in rows 5 to 8, and subtracting 4 again gives 1, not the old value. The
        // bar would then lie in rows 1 to 4 instead of 0 to 3.
        bar->SetPosition(std::nextafter(1.0f, 0.0f));  // row 0
        c.settle(board);
        EXPECT_EQ(DrawBoard(board, 0), R"(
 0 #............
 1 #............
 2 #............
 3 #............
 4 .............
 5 #............
 6 #............
 7 #............
 8 #............
 9 .............
10 .............
11 .............
12 .............
13 .............
14 .............
15 .............
16 .............
17 .............
18 .............
19 .............
)") << c.what;
    }
}

// The colour is looked up by kind, so each settled cell must hold entry 7 whatever the rotation.
// The count is asserted first because a loop over an empty set would pass without checking
// anything.
TEST(BoardSettle, StoredCellsCarryTheElementsColour) {
    Board board;
    board.Reset();
    Enter(board, 7, 3);
    board.Drop();
    const Places cells = SettledCells(board);
    ASSERT_EQ(cells.size(), 4u);
    for (const Place place : cells) {
        EXPECT_EQ(board.GetCell(place.row, place.column)->color, ElementColors[7]);
    }
}

// Only positions reached by whole 250 ms steps are tested: with fast fall a step is 4 rows, so
// the bar entering at -4 is tested at rows 0, 4, 8, 12, 16 and rests at 12, two rows above the
// floor it would reach at the start speed.
TEST(BoardDrop, FastFallDropsInStepsOfFourRows) {
    constexpr std::string_view floor = R"(
18 ####.........
19 ####.........
)";
    struct Case {
        bool fast;
        std::string_view after;
    };
    // The two outcomes differ by the step length alone. At the start speed a step of 250 ms is a
    // quarter of a row, so no row is skipped and the bar rests in rows 14 to 17, right on the
    // floor.
    for (const Case& c : {Case{false, R"(
12 .............
13 .............
14 #............
15 #............
16 #............
17 #............
18 ####.........
19 ####.........
)"},
                          Case{true, R"(
12 #............
13 #............
14 #............
15 #............
16 .............
17 .............
18 ####.........
19 ####.........
)"}}) {
        Board board;
        ASSERT_TRUE(BuildBoard(board, floor));
        Enter(board, 3, 0);
        if (c.fast) {
            // Fast fall has to be switched on before Enter, since the drop runs to its end within
            // that one key press.
            Press(board, vk::Space);
        }
        Press(board, vk::Return);
        EXPECT_EQ(DrawBoard(board, 12), c.after) << (c.fast ? "fast" : "start speed");
    }
}

// The second full row blinks as row 18 although it began as row 17, because removing row 19 has
// moved it down by one. The k-th row of a pass scores 50 times k, here 50 and 100, on top of the
// four points for the cells.
TEST(BoardRemoval, FullRowsApartAreRemovedInOnePassAndScoreFiftyTimesK) {
    ProbeBoard board;
    ASSERT_TRUE(BuildBoard(board, TwoRowsToFill));
    const int score = board.GetScore();
    BarAboveColumnTwelve(board);

    Press(board, vk::Return);

    EXPECT_EQ(board.blinkedRows, (std::vector<std::int32_t>{19, 18}));
    EXPECT_EQ(board.GetScore(), score + 4 + 50 + 100);
    EXPECT_EQ(board.GetLines(), 2);
    EXPECT_EQ(DrawBoard(board, 14), TwoRowsFilled);
}

// The bottom rows lack only column 12, and a bar dropped there fills rows 16 to 19. After each
// removal the same row is examined again, since it now holds the row that was above it.
TEST(BoardRemoval, SettlingElementScoresFourPlusFiftyTimesKForItsKthRow) {
    struct Case {
        std::string_view picture;
        int points;
        std::string_view after;
    };
    // The points for the rows add up within one pass: three rows give 50 + 100 + 150 = 300 and
    // four give 500. Whatever the bar has left above the removed rows sinks with the stack, for
    // instance three cells in rows 17 to 19 after one removal.
    for (const Case& c : {Case{R"(
19 ############.
)",
                               4 + 50, R"(
16 .............
17 ............#
18 ............#
19 ............#
)"},
                          Case{R"(
18 ############.
19 ############.
)",
                               4 + 150, R"(
16 .............
17 .............
18 ............#
19 ............#
)"},
                          Case{R"(
17 ############.
18 ############.
19 ############.
)",
                               4 + 300, R"(
16 .............
17 .............
18 .............
19 ............#
)"},
                          Case{R"(
16 ############.
17 ############.
18 ############.
19 ############.
)",
                               4 + 500, R"(
16 .............
17 .............
18 .............
19 .............
)"}}) {
        Board board;
        ASSERT_TRUE(BuildBoard(board, c.picture));
        const int score = board.GetScore();
        BarAboveColumnTwelve(board);
        Press(board, vk::Return);
        EXPECT_EQ(board.GetScore() - score, c.points) << c.picture;
        EXPECT_EQ(DrawBoard(board, 16), c.after) << c.picture;
    }
}

TEST(BoardRemoval, EveryRowAboveMovesDownOneUpToTheTop) {
    Board board;
    ASSERT_TRUE(BuildBoard(board, R"(
 0 #............
 1 ##...........
 2 .#...........
19 ############.
)"));
    BarAboveColumnTwelve(board);
    Press(board, vk::Return);
    // The three rows at the top arrive one row lower with their cells unchanged, and row 0 is left
    // empty. The bar filled rows 16 to 19; its lowest cell went with the removed row and the other
    // three moved down.
    EXPECT_EQ(SettledCells(board),
              (Places{{1, 0}, {2, 0}, {2, 1}, {3, 1}, {17, 12}, {18, 12}, {19, 12}}));
}

// RemoveLine counts a line whether or not the row is full, so the speed can be tested on an empty
// board. Going on to 45 crosses both the 20th and the 40th line.
TEST(BoardSpeed, RisesByPointThreeWithEveryTwentiethLine) {
    Board board;
    board.Reset();
    for (int line = 1; line <= 45; ++line) {
        board.RemoveLine(0);
        const float expected = line < 20 ? 1.0f : line < 40 ? 1.3f : 1.6f;
        EXPECT_FLOAT_EQ(board.GetSpeed(), expected) << "after line " << line;
    }
}

// A pass that removes two rows across the 20th line raises the speed once, and only elements
// handed over afterwards fall faster.
TEST(BoardSpeed, PassAcrossTheTwentiethLineRaisesItOnce) {
    // From 18 lines the second row of the pass is the 20th, from 19 the first one is. In the
    // second case the total goes on to 21, so a check for a multiple of twenty made after the pass
    // would miss the rise.
    for (const int linesBefore : {18, 19}) {
        Board board;
        ASSERT_TRUE(BuildBoard(board, TwoRowsToFill));
        for (int line = 0; line < linesBefore; ++line) {
            board.RemoveLine(0);
        }
        ASSERT_FLOAT_EQ(board.GetSpeed(), 1.0f);
        BarAboveColumnTwelve(board);
        Press(board, vk::Return);
        EXPECT_EQ(board.GetLines(), linesBefore + 2);
        EXPECT_FLOAT_EQ(board.GetSpeed(), 1.3f) << "from " << linesBefore << " lines";

        const Element* next = Enter(board, 3, 0);
        board.Tick(40);
        EXPECT_FLOAT_EQ(next->GetPosition(), -4.0f + 0.04f * 1.3f);
    }
}

// The 20 lines raise the board's speed to 1.3 while the bar is already falling. The tick must
// still move it by 0.04 row to -3.96; at the new speed it would reach -3.948.
TEST(BoardSpeed, ElementKeepsTheSpeedItWasHandedOver) {
    Board board;
    board.Reset();
    const Element* element = Enter(board, 3, 0);
    for (int line = 0; line < 20; ++line) {
        board.RemoveLine(0);
    }
    board.Tick(40);
    EXPECT_FLOAT_EQ(element->GetPosition(), -3.96f);
}

// The cells are stored from the bottom matrix row up; on an odd column a cell further along a
// matrix row can lie a row lower, so a cell on the board may come after one above it.
TEST(BoardGameOver, CellsAboveTheTopEndTheGameAndTheOthersAreStoredAndScored) {
    struct Case {
        const char* what;
        int kind;
        int rotation;
        Places stored;
    };
    // In the second case the top matrix row is stored as (0, 1), then (-1, 2), then (0, 3).
    // Stopping at the cell above the top would lose the last one. Just the three cells on the
    // board score, one point each.
    for (const Case& c : {Case{"square, (-1, 2) above", 2, 0, {{0, 1}, {1, 1}, {0, 2}}},
                          Case{"### / .#., (-1, 2) above", 2, 2, {{0, 1}, {0, 2}, {0, 3}}}}) {
        Board board;
        board.Reset();
        Element* element = Enter(board, c.kind, c.rotation);
        element->SetColumn(1);
        element->SetPosition(-1.0f);
        board.StoreElements();
        EXPECT_TRUE(board.IsGameOver()) << c.what;
        EXPECT_EQ(board.GetScore(), 3) << c.what;
        EXPECT_EQ(SettledCells(board), c.stored) << c.what;
        EXPECT_TRUE(board.NeedElement()) << c.what;
    }
}

TEST(BoardGameOver, StackReachingTheTopEndsTheGameOnTheNextSettle) {
    Board board;
    board.Reset();
    for (int bar = 0; bar < 5; ++bar) {  // column 0 full from row 0 to 19
        Enter(board, 3, 0);
        TickUntilSettled(board);
        // The fifth bar rests in rows 0 to 3. It touches the top but has no cell above it, so the
        // game goes on.
        ASSERT_FALSE(board.IsGameOver()) << "bar " << bar;
    }
    const int score = board.GetScore();
    Enter(board, 3, 0);
    // One tick from position -4 is enough for the bar to be tested a row lower, where its lowest
    // cell meets the occupied row 0. It is taken back to rows -4 to -1, so no cell is stored and
    // the score stays as it was.
    board.Tick(40);
    EXPECT_TRUE(board.NeedElement());
    EXPECT_TRUE(board.IsGameOver());
    EXPECT_EQ(board.GetScore(), score);
}

TEST(BoardKeys, EachGameKeyActsOnTheFallingElementAndIsConsumed) {
    struct Case {
        const char* name;
        std::uint16_t key;
        int column;
        int rotation;
        bool fast;
        bool settled;
    };
    // Turning wraps around: kind 0 has six rotations, so Up leads from rotation 0 to 5 and Down to
    // 1. For Enter the column, rotation and fast values are placeholders that are not compared.
    for (const Case& c : {
             Case{"Left", vk::Left, 3, 0, false, false},
             Case{"Right", vk::Right, 5, 0, false, false},
             Case{"Up turns clockwise", vk::Up, 4, 5, false, false},
             Case{"Down turns counter-clockwise", vk::Down, 4, 1, false, false},
             Case{"Space", vk::Space, 4, 0, true, false},
             Case{"Enter", vk::Return, 0, 0, false, true},
         }) {
        Board board;
        board.Reset();
        Element* element = Enter(board, 0, 0);
        element->SetColumn(4);
        element->SetPosition(5.0f);
        // The handler takes the key by reference and sets it to 0 to mark it as used, so it is
        // given a copy and the table entry stays intact.
        std::uint16_t key = c.key;
        board.HandleKeyDown(key);
        EXPECT_EQ(key, 0) << c.name;
        if (c.settled) {
            EXPECT_TRUE(board.NeedElement()) << c.name;
            // After Enter the piece has settled and the board waits for a new one, so the old
            // pointer must not be read any more.
            continue;
        }
        EXPECT_EQ(element->GetColumn(), c.column) << c.name;
        EXPECT_EQ(element->GetRotation(), c.rotation) << c.name;
        EXPECT_EQ(element->IsFast(), c.fast) << c.name;
    }
}

TEST(BoardKeys, SpaceReleasedEndsFastFall) {
    Board board;
    board.Reset();
    const Element* element = Enter(board, 0, 0);
    Press(board, vk::Space);
    std::uint16_t key = vk::Space;
    board.HandleKeyUp(key);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(element->IsFast());
}

// Pressed game keys are consumed even with nothing to act on, whereas the release of Space is
// consumed just while an element is falling. The empty grid confirms that Enter and the other keys
// had no effect.
TEST(BoardKeys, WithoutAnElementTheGameKeysAreStillConsumedButSpaceReleasedIsNot) {
    Board board;
    board.Reset();
    for (const std::uint16_t game :
         {vk::Return, vk::Space, vk::Left, vk::Up, vk::Right, vk::Down}) {
        std::uint16_t key = game;
        board.HandleKeyDown(key);
        EXPECT_EQ(key, 0) << "key " << game;
    }
    EXPECT_EQ(SettledCells(board), Places{});
    std::uint16_t key = vk::Space;
    board.HandleKeyUp(key);
    EXPECT_EQ(key, vk::Space);
}

TEST(BoardKeys, OtherKeysAreLeftAlone) {
    for (const bool withElement : {false, true}) {
        Board board;
        board.Reset();
        if (withElement) {
            Enter(board, 0, 0);
        }
        for (const std::uint16_t other : {9, 27, 33, 36, 41, 65, 0x70}) {
            // Press and release get separate copies, so a change made by one handler cannot hide
            // what the other does.
            std::uint16_t down = other;
            board.HandleKeyDown(down);
            EXPECT_EQ(down, other);
            std::uint16_t up = other;
            board.HandleKeyUp(up);
            EXPECT_EQ(up, other);
        }
        // Space is missing from this list because its release ends fast fall. Releasing any of the
        // other game keys does nothing, so the key is passed on, with or without an element.
        for (const std::uint16_t game : {vk::Return, vk::Left, vk::Up, vk::Right, vk::Down}) {
            std::uint16_t up = game;
            board.HandleKeyUp(up);
            EXPECT_EQ(up, game);
        }
    }
}

// Moves and turns show with the next tick's repaint.
TEST(BoardRepaint, RequestedByTicksWithAnElementDropsAndResetsOnly) {
    struct Case {
        const char* what;
        bool withElement;
        std::function<void(Board&)> action;
        int repaints;
    };
    for (const Case& c : {
             Case{"tick without an element", false, [](Board& b) { b.Tick(40); }, 0},
             Case{"tick", true, [](Board& b) { b.Tick(40); }, 1},
             Case{"drop", true, [](Board& b) { b.Drop(); }, 1},
             Case{"drop without an element", false, [](Board& b) { b.Drop(); }, 0},
             Case{"moves and turns", true,
                  [](Board& b) {
                      b.MoveRight();
                      b.MoveLeft();
                      b.Rotate(+1);
                      b.Rotate(-1);
                  },
                  0},
             Case{"reset", true, [](Board& b) { b.Reset(); }, 1},
             Case{"clearing the grid", true, [](Board& b) { b.ClearElements(); }, 0},
         }) {
        ProbeBoard board;
        board.Reset();
        if (c.withElement) {
            Enter(board, 0, 0);
        }
        // Reset itself asks for a repaint, so the counter is cleared after the setup and counts
        // just the requests of the action under test.
        board.invalidations = 0;
        c.action(board);
        EXPECT_EQ(board.invalidations, c.repaints) << c.what;
    }
}

// Column 10 is filled from row 12 down. Kind 7 rotation 0 at column 11 turns into a three-column
// shape that the right clamp moves to column 10; the bar at column 9 turns into a shape that
// reaches into column 10 without a clamp.
TEST(BoardRotate, TurnThatWouldCollideRestoresRotationShapeAndColumn) {
    constexpr std::string_view wall = R"(
12 ..........#..
13 ..........#..
14 ..........#..
15 ..........#..
16 ..........#..
17 ..........#..
18 ..........#..
19 ..........#..
)";
    struct Case {
        const char* what;
        int kind;
        int rotation;
        int column;
        float position;
        int step;
        int expectedRotation;
        int expectedColumn;
    };
    // The board is 13 columns wide, so a three-column shape is clamped to column 10, right where
    // the wall is. When that turn is refused the column must go back to 11 as well, not just the
    // rotation. At position 5 the pieces are above row 12, so the same turns succeed and the
    // clamped column stays.
    for (const Case& c : {
             Case{"clamped into the wall", 7, 0, 11, 12.0f, +1, 0, 11},
             Case{"clamped, turning back", 7, 0, 11, 12.0f, -1, 0, 11},
             Case{"clamped above the wall", 7, 0, 11, 5.0f, +1, 1, 10},
             Case{"into the wall", 3, 0, 9, 12.0f, +1, 0, 9},
             Case{"above the wall", 3, 0, 9, 5.0f, +1, 1, 9},
         }) {
        Board board;
        ASSERT_TRUE(BuildBoard(board, wall));
        Element* element = Enter(board, c.kind, c.rotation);
        element->SetColumn(c.column);
        element->SetPosition(c.position);
        board.Rotate(c.step);

        const Element expected(c.kind, c.expectedRotation);
        EXPECT_EQ(element->GetRotation(), c.expectedRotation) << c.what;
        // Comparing the cells as well as the rotation number catches a turn that restores one and
        // forgets the other.
        EXPECT_EQ(hexgrid::MatrixPlaces(*element), hexgrid::MatrixPlaces(expected)) << c.what;
        EXPECT_EQ(element->GetColumn(), c.expectedColumn) << c.what;
        EXPECT_EQ(element->GetPosition(), c.position) << c.what;
        EXPECT_FALSE(board.CheckCollision()) << c.what;
    }
}

// Every kind turned with Down from its entry, moved as far left as it goes and then right step
// by step, and dropped. On an empty board each rotation rests once in each column it can stand
// in, 14 minus its width, and the hollow shape of kind 9 once more at column -1:
//   kind 0: widths 2 4 3 2 4 3 -> 12 + 10 + 11 + 12 + 10 + 11 = 66, kind 1 likewise 66,
//   kind 2: 2 2 3 -> 35, kind 3: 1 4 4 -> 33, kind 4: 3 3 -> 22, kinds 5 and 6: 33 each,
//   kinds 7 and 8: 2 3 3 2 3 3 -> 68 each, kind 9: 3 3 3 3 3 2 -> 67 + 1 = 68.
TEST(BoardPerft, RestingPlacesOfEachKindOnAnEmptyBoard) {
    const std::array<std::size_t, ElementKinds> expected = {66, 66, 35, 33, 22, 33, 33, 68, 68, 68};
    for (int kind = 0; kind < ElementKinds; ++kind) {
        std::set<Places> restingPlaces;
        for (int turns = 0; turns < MaxRotations; ++turns) {
            // One press of Left goes to column -1 if the shape allows it, otherwise it stays at 0.
            // From there 0 to 13 steps reach each column up to 12. Surplus steps, and surplus
            // turns of kinds with fewer rotations, repeat known places, which the set merges.
            for (int steps = 0; steps < Board::Columns + 1; ++steps) {
                Board board;
                board.Reset();
                Enter(board, kind, 0);
                Press(board, vk::Down, turns);
                Press(board, vk::Left);
                Press(board, vk::Right, steps);
                Press(board, vk::Return);
                ASSERT_TRUE(board.NeedElement());
                restingPlaces.insert(SettledCells(board));
            }
        }
        EXPECT_EQ(restingPlaces.size(), expected[kind]) << "kind " << kind;
    }
}

// The board is first brought into a state where each value checked below differs from its start
// value: settled cells, a score, 20 lines and with them a higher speed, a finished game.
TEST(Board, ResetStartsAFreshGame) {
    ProbeBoard board;
    ASSERT_TRUE(BuildBoard(board, TwoRowsToFill));
    BarAboveColumnTwelve(board);
    Press(board, vk::Return);
    for (int line = 0; line < 18; ++line) {
        board.RemoveLine(0);
    }
    Element* last = Enter(board, 2, 0);
    // At position -1 the square has its upper two cells above the top, so storing it ends the
    // game.
    last->SetPosition(-1.0f);
    board.StoreElements();
    ASSERT_TRUE(board.IsGameOver());
    // A further element is handed over after the end, so that Reset also has a current element to
    // discard.
    Enter(board, 0, 0);

    board.Reset();

    EXPECT_EQ(SettledCells(board), Places{});
    EXPECT_TRUE(board.NeedElement());
    EXPECT_FALSE(board.IsGameOver());
    EXPECT_EQ(board.GetScore(), 0);
    EXPECT_EQ(board.GetLines(), 0);
    EXPECT_EQ(board.GetSpeed(), 1.0f);
}

}  // namespace
