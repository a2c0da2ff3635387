#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/Element.h"
#include "tests/support/HexGrid.h"

// The catalogue is checked against what its pieces must be, not against a second copy of it.
namespace {

using hexgrid::Normalized;
using hexgrid::Shape;

Shape ShapeOf(int kind, int rotation) {
    return hexgrid::ToShape(hexgrid::MatrixPlaces(Element(kind, rotation)));
}

std::string Name(int kind, int rotation) {
    return "kind " + std::to_string(kind) + " rotation " + std::to_string(rotation);
}

TEST(Catalogue, EveryShapeIsFourTouchingCells) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            const Shape shape = ShapeOf(kind, rotation);
            EXPECT_EQ(shape.size(), 4u) << Name(kind, rotation);
            EXPECT_TRUE(hexgrid::IsConnected(shape)) << Name(kind, rotation);
        }
    }
}

TEST(Catalogue, EachRotationIsThePreviousTurnedSixtyDegreesCounterClockwise) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        const int count = RotationCounts[kind];
        for (int rotation = 0; rotation < count; ++rotation) {
            const int next = (rotation + 1) % count;  // the last turns back into the first
            EXPECT_EQ(Normalized(hexgrid::TurnedCounterClockwise(ShapeOf(kind, rotation))),
                      Normalized(ShapeOf(kind, next)))
                << Name(kind, rotation) << " turned is not rotation " << next;
        }
    }
}

// Kinds with fewer than six rotations are exactly those that look the same after fewer turns.
TEST(Catalogue, RotationCountIsTheNumberOfDistinctTurns) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        std::set<Shape> turns;
        Shape shape = ShapeOf(kind, 0);
        for (int turn = 0; turn < 6; ++turn) {
            turns.insert(Normalized(shape));
            shape = hexgrid::TurnedCounterClockwise(shape);
        }
        EXPECT_EQ(RotationCounts[kind], static_cast<int>(turns.size())) << "kind " << kind;
    }
}

// Four hexagons touch in 44 ways up to translation; the ten kinds with their turns are each of
// them once.
TEST(Catalogue, HoldsEveryPieceOfFourHexagonsOnce) {
    std::set<Shape> all = {Shape{{0, 0}}};
    for (int size = 2; size <= 4; ++size) {
        std::set<Shape> grown;
        for (const Shape& shape : all) {
            for (const auto& cell : shape) {
                for (const hexgrid::Axial step :
                     {hexgrid::Axial{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}}) {
                    Shape bigger = shape;
                    bigger.insert({cell.q + step.q, cell.r + step.r});
                    if (static_cast<int>(bigger.size()) == size) {
                        grown.insert(Normalized(bigger));
                    }
                }
            }
        }
        all = grown;
    }
    ASSERT_EQ(all.size(), 44u);

    std::set<Shape> catalogue;
    int shapes = 0;
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            catalogue.insert(Normalized(ShapeOf(kind, rotation)));
            ++shapes;
        }
    }
    EXPECT_EQ(shapes, 44);
    EXPECT_EQ(catalogue, all);
}

// The size is the shape's bounding box, except that one shape keeps an empty first column: without
// it the other columns would change parity and the piece its shape.
TEST(Catalogue, SizesFitTheShapesAndOnlyKindNineRotationTwoHasAnEmptyFirstColumn) {
    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < MaxRotations; ++rotation) {
            const ElementSize size = ElementSizes[kind][rotation];
            const ElementShape& bytes = ElementShapes[kind][rotation];
            std::set<std::pair<int, int>> cells;
            for (int i = 0; i < MaxMatrixSide; ++i) {
                for (int j = 0; j < MaxMatrixSide; ++j) {
                    EXPECT_TRUE(bytes[i][j] == 0 || bytes[i][j] == 1) << Name(kind, rotation);
                    if (bytes[i][j] != 0) {
                        cells.insert({i, j});
                    }
                }
            }
            if (rotation >= RotationCounts[kind]) {
                EXPECT_EQ(size.cols, 0) << Name(kind, rotation);
                EXPECT_EQ(size.rows, 0) << Name(kind, rotation);
                EXPECT_TRUE(cells.empty()) << Name(kind, rotation);
                continue;
            }
            ASSERT_EQ(cells.size(), 4u) << Name(kind, rotation);
            const Element element(kind, rotation);
            EXPECT_EQ(element.GetCols(), size.cols) << Name(kind, rotation);
            EXPECT_EQ(element.GetRows(), size.rows) << Name(kind, rotation);

            int lastRow = -1, firstCol = MaxMatrixSide, lastCol = -1;
            for (const auto& [i, j] : cells) {
                lastRow = std::max(lastRow, i);
                firstCol = std::min(firstCol, j);
                lastCol = std::max(lastCol, j);
            }
            const bool keepsEmptyFirstColumn = kind == 9 && rotation == 2;
            EXPECT_EQ(cells.begin()->first, 0) << Name(kind, rotation);
            EXPECT_EQ(lastRow + 1, size.rows) << Name(kind, rotation);
            EXPECT_EQ(lastCol + 1, size.cols) << Name(kind, rotation);
            EXPECT_EQ(firstCol, keepsEmptyFirstColumn ? 1 : 0) << Name(kind, rotation);
        }
    }
}

TEST(Catalogue, ColoursAndRotationCounts) {
    const std::array<TColor, ElementKinds> colours = {0xFF0000, 0x44AA77, 0x0000FF, 0x00AAFF,
                                                      0xAA00FF, 0x0022AA, 0x008000, 0xAA77FF,
                                                      0x44AA33, 0x00FFFF};
    const std::array<int, ElementKinds> rotations = {6, 6, 3, 3, 2, 3, 3, 6, 6, 6};
    EXPECT_EQ(ElementColors, colours);
    EXPECT_EQ(RotationCounts, rotations);

    for (int kind = 0; kind < ElementKinds; ++kind) {
        for (int rotation = 0; rotation < RotationCounts[kind]; ++rotation) {
            const Element element(kind, rotation);
            for (const auto [i, j] : hexgrid::MatrixPlaces(element)) {
                EXPECT_EQ(element.GetCell(i, j)->color, colours[kind]) << Name(kind, rotation);
            }
        }
    }
}

}  // namespace
