#include "platform/qt/NumberText.h"

QString ScoreText(std::int32_t score, const QLocale& locale) {
    QLocale grouping = locale;
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouping.toString(static_cast<qlonglong>(score));
}
