#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Element.h"
#include "tests/engine/RecordingCanvas.h"

namespace {

struct RotationCase {
    int kind;
    int requested;
    int expected;
};

TEST(Element, ConstructorReducesTheRotationToTheKindsCount) {
    for (const auto [kind, requested, expected] :
         {RotationCase{4, 5, 1}, RotationCase{2, 4, 1}, RotationCase{0, 5, 5},
          RotationCase{3, 3, 0}, RotationCase{9, 11, 5}}) {
        EXPECT_EQ(Element(kind, requested).GetRotation(), expected)
            << "Element(" << kind << ", " << requested << ")";
    }
}

// At column 0, an even column, every cell then lies above row 0.
TEST(Element, EntersAtColumnZeroWhollyAboveTheBoard) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            const Element element(kind, rotation);
            EXPECT_EQ(element.GetColumn(), 0);
            EXPECT_EQ(element.GetPosition(), static_cast<float>(-element.GetRows()));
            EXPECT_EQ(element.GetRow(), -element.GetRows());
            EXPECT_FALSE(element.IsFast());
        }
    }
}

TEST(Element, RowIsThePositionTruncatedTowardZero) {
    struct Case {
        float position;
        int row;
    };
    Element element(2, 0);
    for (const auto [position, row] :
         {Case{-3.0f, -3}, Case{-2.96f, -2}, Case{-1.0f, -1}, Case{-0.99f, 0}, Case{0.99f, 0},
          Case{1.0f, 1}, Case{1.99f, 1}, Case{19.5f, 19}}) {
        element.SetPosition(position);
        EXPECT_EQ(element.GetRow(), row) << "position " << position;
    }
}

TEST(Element, AdvancesByMillisecondsTimesItsSpeedOrTheFastSpeed) {
    Element element(3, 0);  // four rows: enters at -4
    element.SetSpeed(1.0f);
    element.Advance(40);
    EXPECT_FLOAT_EQ(element.GetPosition(), -3.96f);

    element.SetSpeed(2.5f);
    element.SetFast(true);  // the board's speed no longer counts
    element.Advance(40);
    EXPECT_FLOAT_EQ(element.GetPosition(), -3.32f);

    element.SetFast(false);
    element.Advance(-40);  // back up at the board's speed
    EXPECT_FLOAT_EQ(element.GetPosition(), -3.42f);
}

TEST(Element, NewThreeRowElementShowsRowMinusTwoAfterItsFirstTickAtStartSpeed) {
    Element element(2, 1);
    ASSERT_EQ(element.GetRows(), 3);
    element.SetSpeed(1.0f);
    element.Advance(40);
    EXPECT_EQ(element.GetRow(), -2);
}

TEST(Element, PixelSizeCountsTheHalfCellOfTheStagger) {
    struct Case {
        int kind;
        int rotation;
        int width;
        int height;
    };
    for (const auto [kind, rotation, width, height] :
         {Case{3, 0, 22, 72}, Case{6, 1, 70, 27}, Case{2, 0, 38, 45}, Case{4, 0, 54, 45},
          Case{0, 2, 54, 63}}) {
        const Element element(kind, rotation);
        EXPECT_EQ(element.GetPixelWidth(), width) << kind << "/" << rotation;
        EXPECT_EQ(element.GetPixelHeight(), height) << kind << "/" << rotation;
    }
}

TEST(Element, ColumnDepthIsOneBelowTheLowestCellOrZeroForAnEmptyColumn) {
    const Element hook(0, 0);  // #. / #. / #. / .#
    EXPECT_EQ(hook.GetColumnDepth(0), 3);
    EXPECT_EQ(hook.GetColumnDepth(1), 4);

    const Element hollow(9, 2);  // .## / ..# / .#.
    EXPECT_EQ(hollow.GetColumnDepth(0), 0);
    EXPECT_EQ(hollow.GetColumnDepth(1), 3);
    EXPECT_EQ(hollow.GetColumnDepth(2), 2);
}

TEST(Element, OnlyTheShapeWithAnEmptyFirstColumnMayStandAtColumnMinusOne) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            Element element(kind, rotation);
            const bool hollow = kind == 9 && rotation == 2;
            EXPECT_EQ(element.GetLeftLimit(), hollow ? -1 : 0) << kind << "/" << rotation;
            element.MoveLeft();
            element.MoveLeft();
            EXPECT_EQ(element.GetColumn(), hollow ? -1 : 0) << kind << "/" << rotation;
        }
    }
    Element element(5, 1);
    element.SetColumn(3);
    element.MoveLeft();
    EXPECT_EQ(element.GetColumn(), 2);
}

TEST(Element, RotateWrapsAroundBothWays) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        Element element(kind, 0);
        element.Rotate(-1);
        EXPECT_EQ(element.GetRotation(), RotationCounts[kind] - 1) << "kind " << kind;
        element.Rotate(+1);
        EXPECT_EQ(element.GetRotation(), 0) << "kind " << kind;
        for (int turn = 1; turn <= RotationCounts[kind]; ++turn) {
            element.Rotate(+1);
        }
        EXPECT_EQ(element.GetRotation(), 0) << "kind " << kind;
    }
}

TEST(Element, RotateRebuildsTheMatrixAndKeepsPositionAndFastFall) {
    Element element(0, 0);  // 2 x 4
    element.SetPosition(7.5f);
    element.SetFast(true);
    element.SetColumn(4);
    element.Rotate(+1);  // 4 x 2
    EXPECT_EQ(element.GetCols(), 4);
    EXPECT_EQ(element.GetRows(), 2);
    EXPECT_NE(element.GetCell(1, 3), nullptr);
    EXPECT_EQ(element.GetPosition(), 7.5f);
    EXPECT_TRUE(element.IsFast());
    EXPECT_EQ(element.GetColumn(), 4);
}

TEST(Element, RotateClampsTheColumnIntoTheBoard) {
    struct Case {
        const char* what;
        int kind;
        int rotation;
        int column;
        int step;
        int expectedRotation;
        int expectedColumn;
    };
    for (const Case& c : {
             // 7/0 is 2 columns wide, 7/1 three: 11 + 3 > 13.
             Case{"three columns at 11", 7, 0, 11, +1, 1, 10},
             Case{"three columns at 10 fill 10 to 12", 7, 0, 10, +1, 1, 10},
             Case{"four columns at 11", 0, 0, 11, +1, 1, 9},
             Case{"turning back clamps too", 0, 0, 11, -1, 5, 10},
             // 9/2 stands at -1 only thanks to its empty first column.
             Case{"out of the hollow shape at -1, on", 9, 2, -1, +1, 3, 0},
             Case{"out of the hollow shape at -1, back", 9, 2, -1, -1, 1, 0},
         }) {
        Element element(c.kind, c.rotation);
        element.SetColumn(c.column);
        element.Rotate(c.step);
        EXPECT_EQ(element.GetRotation(), c.expectedRotation) << c.what;
        EXPECT_EQ(element.GetColumn(), c.expectedColumn) << c.what;
    }
}

TEST(Element, DrawsEachCellAtItsColumnStepWithEvenColumnsHalfACellLower) {
    const Element block(2, 0);  // ## / ##
    RecordingCanvas canvas;
    block.Draw(canvas, 100, 50);

    struct Origin {
        int x;
        int y;
    };
    const std::vector<Origin> origins = {{100, 59}, {116, 50}, {100, 77}, {116, 68}};
    ASSERT_EQ(canvas.polygons.size(), origins.size());
    for (std::size_t n = 0; n < origins.size(); ++n) {
        Hexagon::Points expected;
        Hexagon::GetPoints(origins[n].x, origins[n].y, expected);
        EXPECT_EQ(canvas.polygons[n].points, std::vector<Point>(expected.begin(), expected.end()))
            << "cell " << n;
        EXPECT_EQ(canvas.polygons[n].brush, ElementColors[2]);
    }
}

TEST(Element, DrawLeavesEmptyPlacesUndrawn) {
    const Element hollow(9, 2);  // .## / ..# / .#.
    RecordingCanvas canvas;
    hollow.Draw(canvas, 0, 0);
    EXPECT_EQ(canvas.polygons.size(), 4u);
}

}  // namespace
