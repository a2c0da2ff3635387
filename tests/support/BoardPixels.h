#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <gtest/gtest.h>

#include "engine/Canvas.h"

// Pixel probes for the hexagons the game paints: a cell whose 22 x 18 box has its top-left corner
// at `corner` has its left and right corners at half height and flat top and bottom edges.

QColor PixelAt(const QImage& image, QPoint at);

// The cell's colour inside, one pixel in from each edge and corner, and its black outline where
// the probes cross it: a cell drawn one pixel off in any direction fails.
testing::AssertionResult CellDrawnAt(const QImage& image, QPoint corner, QColor fill);

// Nothing drawn over the cell's middle: the background shows there.
testing::AssertionResult CellEmptyAt(const QImage& image, QPoint corner, QColor background);

// The colour the game's 0x00BBGGRR value stands for.
QColor RgbOf(TColor color);
