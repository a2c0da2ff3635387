#include <chrono>
#include <string>
#include <vector>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/FreshKeysOnly.h"

namespace {

using namespace std::chrono_literals;

// A key event as the window system delivers it. X11 repeats a held key as a release and a press
// of the same time, which both carry the auto-repeat flag, or now and then neither of them.
struct Key {
    QEvent::Type type;
    Qt::Key key;
    bool autoRepeat = false;
    bool sameTimeAsBefore = false;
};

std::vector<Key> Typed(Qt::Key key) {
    return {{QEvent::KeyPress, key}, {QEvent::KeyRelease, key}};
}

// A key held since before the window came: only its repeats and its release arrive.
std::vector<Key> HeldFromBefore(Qt::Key key, int repeats, bool marked = true) {
    std::vector<Key> events;
    for (int i = 0; i < repeats; ++i) {
        events.push_back({QEvent::KeyRelease, key, marked});
        events.push_back({QEvent::KeyPress, key, marked, true});
    }
    events.push_back({QEvent::KeyRelease, key});
    return events;
}

// A key pressed in the window and held.
std::vector<Key> Held(Qt::Key key, int repeats) {
    std::vector<Key> events{{QEvent::KeyPress, key}};
    const std::vector<Key> rest = HeldFromBefore(key, repeats);
    events.insert(events.end(), rest.begin(), rest.end());
    return events;
}

QString TextOf(Qt::Key key) {
    switch (key) {
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Space:
            return QStringLiteral(" ");
        default:
            return key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar('a' + (key - Qt::Key_A)))
                                                        : QString();
    }
}

struct Case {
    const char* title;
    std::chrono::milliseconds settleTime;
    std::vector<std::vector<Key>> keys;
    const char* name;  // what the field holds at the end
    bool accepted;     // whether Enter confirmed the dialog
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.title;
}

const Case Cases[] = {
    {"keys typed once the window has settled",
     0ms,
     {Typed(Qt::Key_A), Typed(Qt::Key_B), Typed(Qt::Key_Return)},
     "ab",
     true},
    {"Space held from the game types no blanks",
     0ms,
     {HeldFromBefore(Qt::Key_Space, 5), Typed(Qt::Key_A)},
     "a",
     false},
    {"Enter held from the game confirms nothing",
     0ms,
     {HeldFromBefore(Qt::Key_Return, 5), Typed(Qt::Key_A)},
     "a",
     false},
    {"Space held from the game with repeats that Qt did not mark",
     0ms,
     {HeldFromBefore(Qt::Key_Space, 5, false), Typed(Qt::Key_A)},
     "a",
     false},
    {"a key held in the window repeats", 0ms, {Held(Qt::Key_X, 2)}, "xxx", false},
    {"a key held in the window repeats, marked or not",
     0ms,
     {{{QEvent::KeyPress, Qt::Key_X}}, HeldFromBefore(Qt::Key_X, 2, false)},
     "xxx",
     false},
    {"a key held from before counts once pressed anew",
     0ms,
     {HeldFromBefore(Qt::Key_Space, 2), Typed(Qt::Key_Space), Typed(Qt::Key_A)},
     " a",
     false},
    {"in the first moments only the keys of play are dropped",
     1h,
     {Typed(Qt::Key_Return), Typed(Qt::Key_Space), Typed(Qt::Key_Left), Typed(Qt::Key_A),
      Held(Qt::Key_B, 2)},
     "abbb",
     false},
    {"a name typed as the window opens is kept, and Enter after it confirms it",
     1h,
     {Typed(Qt::Key_B), Typed(Qt::Key_O), Typed(Qt::Key_B), Typed(Qt::Key_Return)},
     "bob",
     true},
};

class FreshKeysOnlyTest : public testing::TestWithParam<Case> {};

TEST_P(FreshKeysOnlyTest, WindowTakesOnlyKeysPressedAfterItCame) {
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    auto* field = dialog.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    const FreshKeysOnly freshKeys(dialog, GetParam().settleTime);
    dialog.show();
    field->setFocus();

    quint64 time = 1000;
    for (const std::vector<Key>& keys : GetParam().keys) {
        for (const Key& k : keys) {
            QKeyEvent event(k.type, k.key, Qt::NoModifier, TextOf(k.key), k.autoRepeat);
            time += k.sameTimeAsBefore ? 0 : 30;
            event.setTimestamp(time);
            QApplication::sendEvent(field, &event);
        }
    }
    EXPECT_EQ(field->text().toStdString(), GetParam().name);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, GetParam().accepted);
    EXPECT_EQ(dialog.isVisible(), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Keys, FreshKeysOnlyTest, testing::ValuesIn(Cases));

void Send(QWidget& target, const std::vector<Key>& keys) {
    static quint64 time = 0;
    for (const Key& k : keys) {
        QKeyEvent event(k.type, k.key, Qt::NoModifier, TextOf(k.key), k.autoRepeat);
        event.setTimestamp(time += 30);
        QApplication::sendEvent(&target, &event);
    }
}

// Enter pressed every 30 ms from the game on: each press in the window's first moments, and
// each one after them that comes before the keys have paused, puts off the first key taken.
TEST(FreshKeysOnlyHammeredTest, WindowTakesKeysOnlyOnceTheHammeringHasPaused) {
    struct Case {
        const char* title;
        std::chrono::milliseconds quietTime;
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {"a key after a pause is taken", 300ms, " a", true},
        {"no pause is long enough", 1h, "a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QInputDialog dialog;
        dialog.setInputMode(QInputDialog::TextInput);
        auto* field = dialog.findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        const FreshKeysOnly freshKeys(dialog, 100ms, c.quietTime);
        dialog.show();
        field->setFocus();

        QElapsedTimer hammering;
        hammering.start();
        while (hammering.elapsed() < 400) {  // well past the first moments
            Send(*field, Typed(Qt::Key_Return));
            QTest::qWait(30);
        }
        ASSERT_TRUE(dialog.isVisible()) << "a hammered Enter confirmed the dialog";
        QTest::qWait(600);
        // Space is the game's; the letter is the player's, who then confirms.
        Send(*field, Typed(Qt::Key_Space));
        Send(*field, Typed(Qt::Key_A));
        Send(*field, Typed(Qt::Key_Return));
        EXPECT_EQ(field->text().toStdString(), c.name);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    }
}

}  // namespace
