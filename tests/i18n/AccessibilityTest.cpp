#include <memory>
#include <utility>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QTimer>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/ElementNames.h"
#include "app/MainWnd.h"
#include "engine/GameTable.h"
#include "platform/qt/NumberText.h"
#include "platform/qt/Translations.h"
#include "scores/HighscoresWnd.h"
#include "tests/i18n/Catalogue.h"
#include "tests/support/BoardFixtures.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScoreListProbe.h"

namespace {

QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// What a screen reader reads of the main window, in English and in German.
class ScreenReaderTest : public testing::TestWithParam<const char*> {
protected:
    ScreenReaderTest()
        : translations({QString::fromUtf8(GetParam())}),
          catalogue(QStringLiteral("tesmo"), translations.Language()) {}

    void SetUp() override {
        ASSERT_TRUE(configDir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
        window = std::make_unique<TMainWin>();
        board = window->findChild<TGameTable*>("FBoard");
        ASSERT_TRUE(board);
    }

    QString Display(const char* caption, const QString& value) const {
        return catalogue.Text("TMainWin", "%1: %2").arg(catalogue.Text("TMainWin", caption), value);
    }

    QTemporaryDir configDir;
    const Translations translations;
    const Catalogue catalogue;
    std::unique_ptr<TMainWin> window;
    TGameTable* board = nullptr;
};

TEST_P(ScreenReaderTest, NamesTheBoardThePreviewAndEachDisplayWithItsValue) {
    EXPECT_EQ(AccessibleName(board), catalogue.Text("TMainWin", "Game board"));
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(board)->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("NextElementDisplay")),
              catalogue.Text("TMainWin", "Next element"));
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("lbScore")), Display("Score", "0"));
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("lbLines")), Display("Lines", "0"));
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("lbTime")), Display("Time", "00:00"));
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("lbRecord")), Display("Record", "0"));
}

TEST_P(ScreenReaderTest, ScoreDisplayReadsTheNewScoreAfterRowsAreRemoved) {
    window->btnStartClick();
    ASSERT_TRUE(BuildBoard(*board, TwoRowsToFill));
    BarAboveColumnTwelve(*board);
    board->Drop();
    window->TimerTimer();
    ASSERT_EQ(board->GetLines(), 2);
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("lbScore")),
              Display("Score", ScoreText(board->GetScore())));
    EXPECT_EQ(AccessibleName(window->findChild<QLabel*>("lbLines")), Display("Lines", "2"));
    window->btnStopClick();
}

// What a screen reader is told of the game: the news that shows as a notification, each time
// it shows. (AT-SPI carries it only on a desktop; tests/e2e/test_keyboard.py hears it there.)
class GameNews : public QObject {
public:
    explicit GameNews(QWidget& notification) : notification(notification) {
        notification.installEventFilter(this);
    }

    // What was told since the last call, once the news of the moment has had time to be told.
    QStringList Told() {
        QTest::qWait(TMainWin::NewsDelayMs + 50);
        return std::exchange(told, {});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &notification && event->type() == QEvent::Show) {
            told << notification.accessibleName();
        }
        return false;
    }

private:
    QWidget& notification;
    QStringList told;
};

TEST_P(ScreenReaderTest, GameTellsItsEventsOnceEachAndTheNextElementByName) {
    const auto text = [this](const char* source) { return catalogue.Text("TMainWin", source); };
    auto* preview = window->findChild<QLabel*>("NextElementDisplay");
    auto* notification = window->findChild<QWidget*>("Announcer");
    ASSERT_TRUE(notification);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notification)->role(),
              QAccessible::Notification);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    GameNews news(*notification);

    window->btnStartClick();
    // The test ticks for the timer.
    window->findChild<QTimer*>("Timer")->stop();
    const QString next = AccessibleName(preview);
    const QString nextPrefix = text("Next element: %1").arg(QString());
    ASSERT_TRUE(next.startsWith(nextPrefix)) << next.toStdString();
    QStringList kinds;
    for (int kind = 0; kind < ElementKinds; ++kind) {
        kinds << ElementName(kind);
    }
    EXPECT_TRUE(kinds.contains(next.mid(nextPrefix.size()))) << next.toStdString();
    EXPECT_EQ(news.Told(), QStringList{text("Game started.") + u' ' + next + u'.'});

    // The first tick brings the element onto the board and a new one into the preview; the
    // clock and the fall tell nothing.
    window->TimerTimer();
    EXPECT_EQ(news.Told(), QStringList{AccessibleName(preview) + u'.'});
    for (int tick = 0; tick < 30; ++tick) {
        window->TimerTimer();
    }
    EXPECT_EQ(news.Told(), QStringList{});

    ASSERT_TRUE(BuildBoard(*board, TwoRowsToFill));
    BarAboveColumnTwelve(*board);
    board->Drop();
    window->TimerTimer();
    ASSERT_EQ(board->GetLines(), 2);
    // The removals are told with the score and lines they leave: both rows at once, or the
    // second one on its own when the timer ticked in the first one's blink.
    const QString removal = news.Told().join(u'|');
    const auto removed = [&](int rows) {
        return text("Rows removed: %1. Score: %2, lines: %3.")
            .arg(rows)
            .arg(ScoreText(board->GetScore()))
            .arg(2);
    };
    EXPECT_TRUE(removal.contains(removed(2)) || removal.contains(removed(1)))
        << removal.toStdString();

    window->btnPauseClick();
    EXPECT_EQ(news.Told(), QStringList{text("Game paused.")});
    window->btnRestartClick();
    window->findChild<QTimer*>("Timer")->stop();
    EXPECT_EQ(news.Told(), QStringList{text("Game resumed.")});
    window->btnPauseClick();
    EXPECT_EQ(news.Told(), QStringList{text("Game paused.")});
    window->btnStopClick();
    EXPECT_EQ(news.Told(), QStringList{text("Game stopped.")});
}

TEST_P(ScreenReaderTest, HighScoreListIsATableReadRowByRow) {
    StoreScores({{"Ada", 1234}, {"Grace", 99}});
    ScoreTable table;
    THighscoresWin highscores(nullptr, table);
    const ModalScript script({ModalScript::Expect<THighscoresWin>([&](THighscoresWin& list) {
        auto* widget = list.findChild<QTableWidget*>("List");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_TRUE(accessible && accessible->tableInterface());
        EXPECT_EQ(accessible->role(), QAccessible::Table);
        EXPECT_EQ(accessible->text(QAccessible::Name),
                  catalogue.Text("THighscoresWin", "Highscores"));
        QAccessibleTableInterface& cells = *accessible->tableInterface();
        ASSERT_EQ(cells.columnCount(), 3);
        ASSERT_GE(cells.rowCount(), 2);
        const QString first[] = {"1", "Ada", ScoreText(1234)};
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = cells.cellAt(0, column);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->text(QAccessible::Name), first[column]);
        }
        // The column headers, among the table's children as a screen reader walks them.
        QStringList headers;
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (QAccessibleInterface* child = accessible->child(i);
                child && child->role() == QAccessible::ColumnHeader) {
                headers << child->text(QAccessible::Name);
            }
        }
        EXPECT_EQ(headers, QStringList({catalogue.Text("THighscoresWin", "Pos."),
                                        catalogue.Text("THighscoresWin", "User"),
                                        catalogue.Text("THighscoresWin", "Score")}));
        EXPECT_EQ(cells.cellAt(1, 1)->text(QAccessible::Name), "Grace");
        list.close();
    })});
    highscores.exec();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, ScreenReaderTest, testing::Values("en", "de"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
