#include "platform/qt/NumberText.h"

#include <cstdlib>
#include <string>

QString ScoreText(std::int32_t score, const QLocale& locale) {
    // QLocale would group by the locale's own rule (12,34,567 in India, nothing under 10,000 in
    // Spain) and could use native digits or U+2212; the player reads threes of ASCII digits.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(score)));
    const QString separator = locale.groupSeparator();
    QString text = score < 0 ? QStringLiteral("-") : QString();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += QLatin1Char(digits[i]);
    }
    return text;
}
