#pragma once

#include <QApplication>

// The one application object of the benchmark program; widgets need one. Offscreen unless the
// caller chose a platform with QT_QPA_PLATFORM.
QApplication& OffscreenApplication();
