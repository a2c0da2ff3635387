#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include "platform/qt/OneLineValidator.h"

namespace {

// The edges of the cut and of broken text; the names a player pastes are in the high-score
// window's tests.
TEST(OneLineValidatorTest, KeepsWholeCharactersOnly) {
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // Man, ZWJ, woman, ZWJ, girl: one character as the player sees it, of five code points.
    const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString marks = QString(300, QChar(0x0301));
    struct Case {
        const char* title;
        QString text;
        int maxCharacters;
        QString kept;
    };
    const Case cases[] = {
        {"an emoji that fits", "ab" + emoji, 3, "ab" + emoji},
        {"an emoji that does not", "ab" + emoji, 2, "ab"},
        {"a family that does not fit whole", "a" + family, 5, "a"},
        {"a letter with more marks than fit", "a" + marks, 255, "a" + marks.left(254)},
        {"half a surrogate pair", "a" + emoji.left(1) + "b" + emoji.right(1), 255, "ab"},
        {"nothing but line breaks", "\r\n\t", 255, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(OneLineValidator::OneLine(c.text, c.maxCharacters), c.kept);
    }
}

TEST(OneLineValidatorTest, FieldKeepsTheCursorAfterWhatWasPasted) {
    QLineEdit field;
    field.setValidator(new OneLineValidator(255, &field));
    field.setText("Ada");
    field.insert("\nLove\tlace\n");
    EXPECT_EQ(field.text(), "Ada Love lace");
    EXPECT_EQ(field.cursorPosition(), 13);
    field.setCursorPosition(3);
    field.insert(" King\t");
    EXPECT_EQ(field.text(), "Ada King Love lace");
    EXPECT_EQ(field.cursorPosition(), 8);
    field.setCursorPosition(8);
    field.insert("dom\t");
    EXPECT_EQ(field.text(), "Ada Kingdom Love lace");
    EXPECT_EQ(field.cursorPosition(), 11);
    field.setCursorPosition(0);
    field.insert("Lady\n");
    EXPECT_EQ(field.text(), "Lady Ada Kingdom Love lace");
    EXPECT_EQ(field.cursorPosition(), 5);
}

}  // namespace
