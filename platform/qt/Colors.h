#pragma once

#include <QColor>
#include <QPalette>

#include "engine/Canvas.h"

// 0x00BBGGRR as is; a system colour (0x80000000 + index) from the palette, at the moment of use.
QColor ToQColor(TColor color, const QPalette& palette);
