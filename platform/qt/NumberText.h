#pragma once

#include <cstdint>

#include <QLocale>
#include <QString>

// A score as the player reads it: ASCII digits grouped by threes with the locale's thousands
// separator (whatever grouping or digits the locale itself would use), a leading '-'.
QString ScoreText(std::int32_t score, const QLocale& locale = QLocale::system());
