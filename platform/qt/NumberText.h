#pragma once

#include <cstdint>

#include <QLocale>
#include <QString>

// A score as the player reads it: whole number, digits grouped by threes with the locale's
// thousands separator (also where the locale would leave grouping out), leading minus.
QString ScoreText(std::int32_t score, const QLocale& locale = QLocale::system());
