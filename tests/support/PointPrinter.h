#pragma once

#include <ostream>

#include <QPoint>

// Window positions in readable test failures; gtest finds it by argument-dependent lookup.
inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}
