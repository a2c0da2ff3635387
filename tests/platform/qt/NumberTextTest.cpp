#include <cstdint>
#include <limits>

#include <QLocale>
#include <gtest/gtest.h>

#include "platform/qt/NumberText.h"

namespace {

// QLocale's own grouping, digits and minus sign are what the table guards against: 12,34,567 in
// India, 9500 ungrouped in Spain, Arabic-Indic digits in Egypt, U+2212 in Sweden and Iran.
TEST(ScoreTextTest, GroupsAsciiDigitsByThreesWithTheLocalesSeparator) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale englishWithoutGrouping = english;
    englishWithoutGrouping.setNumberOptions(QLocale::OmitGroupSeparator);

    struct Case {
        QLocale locale;
        std::int32_t score;
        const char16_t* shown;
    };
    const Case cases[] = {
        {english, 0, u"0"},
        {english, 950, u"950"},
        {english, 12345, u"12,345"},
        {english, 1234567, u"1,234,567"},
        {english, -1234, u"-1,234"},
        {english, -999, u"-999"},
        {english, std::numeric_limits<std::int32_t>::min(), u"-2,147,483,648"},
        {english, std::numeric_limits<std::int32_t>::max(), u"2,147,483,647"},
        {englishWithoutGrouping, 12345, u"12,345"},
        {QLocale("de_DE"), 12345, u"12.345"},
        {QLocale("en_IN"), 1234567, u"1,234,567"},
        {QLocale("es_ES"), 9500, u"9.500"},
        {QLocale("es_ES"), -1234567, u"-1.234.567"},
        {QLocale("ar_EG"), -1234567, u"-1\u066C234\u066C567"},
        {QLocale("mr_IN"), 1234567, u"1,234,567"},
        {QLocale("fa_IR"), -9500, u"-9\u066C500"},
        {QLocale("sv_SE"), -1234567, u"-1\u00A0234\u00A0567"},
        {QLocale("fr_FR"), 9500, u"9\u202F500"},
        {QLocale("de_CH"), 9500, u"9\u2019500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreText(c.score, c.locale), QString::fromUtf16(c.shown))
            << c.score << " in " << c.locale.name().toStdString() << ": "
            << ScoreText(c.score, c.locale).toStdString();
    }
}

}  // namespace
