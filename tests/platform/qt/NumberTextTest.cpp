#include <cstdint>
#include <limits>

#include <QLocale>
#include <gtest/gtest.h>

#include "platform/qt/NumberText.h"

namespace {

TEST(ScoreTextTest, GroupsDigitsByThreesWithTheLocalesSeparator) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale englishWithoutGrouping = english;
    englishWithoutGrouping.setNumberOptions(QLocale::OmitGroupSeparator);

    struct Case {
        QLocale locale;
        std::int32_t score;
        const char* shown;
    };
    const Case cases[] = {
        {english, 0, "0"},
        {english, 950, "950"},
        {english, 12345, "12,345"},
        {english, 1234567, "1,234,567"},
        {english, -1234, "-1,234"},
        {english, std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
        {german, 950, "950"},
        {german, 12345, "12.345"},
        {englishWithoutGrouping, 12345, "12,345"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreText(c.score, c.locale).toStdString(), c.shown)
            << c.score << " in " << c.locale.name().toStdString();
    }
}

}  // namespace
