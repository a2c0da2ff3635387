#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Hexagon.h"
#include "tests/engine/RecordingCanvas.h"

namespace {

Hexagon::Points PointsAt(int x, int y) {
    Hexagon::Points points;
    Hexagon::GetPoints(x, y, points);
    return points;
}

TEST(HexagonMetrics, AreTheTruncatedSineAndCosineOfSixtyDegrees) {
    const double sixty = std::numbers::pi / 3;
    // 11 * cos 60deg is 5.500000000000001 in double: truncated 5, rounded 6 (a step of 15).
    const int halfSlant = static_cast<int>(std::trunc(11 * std::cos(sixty)));
    const int halfHeight = static_cast<int>(std::trunc(11 * std::sin(sixty)));

    EXPECT_EQ(Hexagon::Width, 22);
    EXPECT_EQ(Hexagon::Height, 18);
    EXPECT_EQ(Hexagon::ColumnStep, 16);
    EXPECT_EQ(Hexagon::Height, 2 * halfHeight);
    EXPECT_EQ(Hexagon::ColumnStep, Hexagon::Width - halfSlant - 1);
}

struct PointsCase {
    const char* name;
    int x;
    int y;
    Hexagon::Points expected;
};

class HexagonPoints : public testing::TestWithParam<PointsCase> {};

// Left corner, bottom edge, right corner, top edge, left corner again.
TEST_P(HexagonPoints, WalkTheOutlineFromTheLeftCornerAndClose) {
    const PointsCase& c = GetParam();
    EXPECT_EQ(PointsAt(c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Golden, HexagonPoints,
    testing::Values(
        PointsCase{"Origin", 0, 0, {{{0, 9}, {6, 18}, {16, 18}, {22, 9}, {16, 0}, {6, 0}, {0, 9}}}},
        PointsCase{"Inside",
                   100,
                   50,
                   {{{100, 59}, {106, 68}, {116, 68}, {122, 59}, {116, 50}, {106, 50}, {100, 59}}}},
        PointsCase{"AboveAndLeftOfTheCanvas",
                   -5,
                   -20,
                   {{{-5, -11}, {1, -2}, {11, -2}, {17, -11}, {11, -20}, {1, -20}, {-5, -11}}}},
        PointsCase{"OddNegative",
                   -17,
                   -9,
                   {{{-17, 0}, {-11, 9}, {-1, 9}, {5, 0}, {-1, -9}, {-11, -9}, {-17, 0}}}}),
    [](const testing::TestParamInfo<PointsCase>& info) { return info.param.name; });

enum Corner { Left = 0, BottomLeft = 1, BottomRight = 2, Right = 3, TopRight = 4, TopLeft = 5 };

struct Origin {
    int x;
    int y;
};

class HexagonNeighbours : public testing::TestWithParam<Origin> {};

// The grid's stagger: a column step right and half a cell down (or up) lands on a neighbour.
TEST_P(HexagonNeighbours, ShareAnEdgeExactly) {
    const auto [x, y] = GetParam();
    const int half = Hexagon::Height / 2;

    const auto cell = PointsAt(x, y);
    const auto lowerRight = PointsAt(x + Hexagon::ColumnStep, y + half);
    EXPECT_EQ(cell[BottomRight], lowerRight[Left]);
    EXPECT_EQ(cell[Right], lowerRight[TopLeft]);

    const auto lowered = PointsAt(x, y + half);
    const auto upperRight = PointsAt(x + Hexagon::ColumnStep, y);
    EXPECT_EQ(lowered[TopRight], upperRight[Left]);
    EXPECT_EQ(lowered[Right], upperRight[BottomLeft]);

    const auto below = PointsAt(x, y + Hexagon::Height);
    EXPECT_EQ(cell[BottomLeft], below[TopLeft]);
    EXPECT_EQ(cell[BottomRight], below[TopRight]);
}

INSTANTIATE_TEST_SUITE_P(AnyPosition, HexagonNeighbours,
                         testing::Values(Origin{0, 0}, Origin{37, 11}, Origin{-30, -7}));

TEST(Hexagon, DrawSetsBlackPenAndItsColourAndDrawsItsOutline) {
    const Hexagon cell(0x808080);
    RecordingCanvas canvas;

    cell.Draw(canvas, -5, 30);

    ASSERT_EQ(canvas.polygons.size(), 1u);
    const auto& polygon = canvas.polygons[0];
    const auto expected = PointsAt(-5, 30);
    EXPECT_EQ(polygon.points, std::vector<Point>(expected.begin(), expected.end()));
    EXPECT_EQ(polygon.pen, clBlack);
    EXPECT_EQ(polygon.brush, 0x808080u);
    // Left set for whoever draws next.
    EXPECT_EQ(canvas.pen, clBlack);
    EXPECT_EQ(canvas.brush, 0x808080u);
    EXPECT_TRUE(canvas.rects.empty());
}

}  // namespace
