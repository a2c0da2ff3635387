#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/Application.h"
#include "app/MainWnd.h"
#include "engine/Board.h"
#include "engine/GameTable.h"
#include "platform/qt/TerminationSignals.h"
#include "platform/registry/Registry.h"
#include "scores/HighscoresWnd.h"
#include "tests/support/ApplicationEnvironment.h"
#include "tests/support/TestDirs.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScoreListProbe.h"

namespace {

const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<TesmoApplication>);

// Kind 3 in rotation 0 stands four cells high in one column.
constexpr int BarKind = 3;
constexpr int BarRotation = 0;
constexpr int MaxDrops = 100;
const char* const WinnerName = "Winner";

std::unique_ptr<Element> Bar() {
    return std::make_unique<Element>(BarKind, BarRotation);
}

// The final score of a game of bars dropped at the left edge until one no longer fits, worked
// out on a board of its own so that a test can lay out the table around it before the game.
std::int32_t FinalScoreOfBarGame() {
    Board board;
    board.Reset();
    for (int i = 0; i < MaxDrops && !board.IsGameOver(); ++i) {
        board.AddElement(Bar());
        board.Tick(TMainWin::TimerIntervalMs);
        board.Drop();
    }
    EXPECT_TRUE(board.IsGameOver());
    return board.GetScore();
}

// `above` entries 100 points apart over the final score s, then one entry `lowest`.
Entries Ladder(std::int32_t s, int above, std::int32_t lowest) {
    Entries entries;
    for (int i = 0; i < above; ++i) {
        entries.emplace_back("P" + std::to_string(i + 1), s + 100 * (above - i));
    }
    entries.emplace_back("Low", lowest);
    return entries;
}

class RecordFlowTest : public testing::Test {
protected:
    void SetUp() override { UseFreshStore(); }

    // The window loads the table from what the store holds now.
    void OpenMainWindow() {
        window = std::make_unique<TMainWin>();
        board = window->findChild<TGameTable*>("FBoard");
        timer = window->findChild<QTimer*>("Timer");
        lbRecord = window->findChild<QLabel*>("lbRecord");
        ASSERT_TRUE(board && timer && lbRecord);
    }

    // Start, then every element dropped with Enter with one timer tick between drops, until the
    // game is over. The board gets a bar before each tick, so the window's random next element
    // never comes in and the game ends with FinalScoreOfBarGame().
    void PlayBarGame() {
        window->btnStartClick();
        for (int i = 0; i < MaxDrops && timer->isActive(); ++i) {
            if (board->NeedElement() && !board->IsGameOver()) {
                board->AddElement(Bar());
            }
            window->TimerTimer();
            if (timer->isActive()) {
                std::uint16_t key = vk::Return;
                window->FormKeyDown(key);
            }
        }
        EXPECT_FALSE(timer->isActive());
    }

    std::vector<ListRow> RowsViewedFromTheMenu() {
        std::vector<ListRow> rows;
        ModalScript script({ModalScript::Expect<THighscoresWin>([&](THighscoresWin& shown) {
            rows = ListedRows(shown);
            shown.btnCloseClick();
        })});
        window->findChild<QAction*>("Viewhighscores1")->trigger();
        return rows;
    }

    // Steps that answer the record branch: the name, then the list, which is kept.
    static std::vector<ModalScript::Step> RecordSteps(std::vector<ListRow>& listed) {
        return {
            ModalScript::Expect<QInputDialog>([](QInputDialog& dialog) {
                auto* field = dialog.findChild<QLineEdit*>();
                AwaitFreshKeys();
                QTest::keyClicks(field, WinnerName);
                QTest::keyClick(field, Qt::Key_Return);
            }),
            ModalScript::Expect<THighscoresWin>([&listed](THighscoresWin& shown) {
                listed = ListedRows(shown);
                shown.btnCloseClick();
            }),
        };
    }

    // A step that reads the message box and presses OK.
    static ModalScript::Step MessageStep(QString& title, QString& text) {
        return ModalScript::Expect<QMessageBox>([&title, &text](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            box.button(QMessageBox::Ok)->click();
        });
    }

    std::unique_ptr<TMainWin> window;
    TGameTable* board = nullptr;
    QTimer* timer = nullptr;
    QLabel* lbRecord = nullptr;
};

TEST_F(RecordFlowTest, RecordLabelAndListShowTheStoredTableFromTheStart) {
    const Entries tables[] = {{}, {{"Ann", 1234567}, {"Bob", 950}}};
    for (const Entries& stored : tables) {
        SCOPED_TRACE(stored.size());
        window.reset();  // it saves its table: before the store is emptied
        UseFreshStore();
        StoreScores(stored);
        OpenMainWindow();
        EXPECT_EQ(lbRecord->text().toStdString(),
                  ExpectedScoreText(stored.empty() ? 0 : stored.front().second));
        EXPECT_EQ(RowsViewedFromTheMenu(), RowsOf(stored));
    }
}

struct GameEndCase {
    const char* title;
    Entries (*stored)(std::int32_t finalScore);
    int recordPosition;  // 1-based; 0 for "Game Over"
};

void PrintTo(const GameEndCase& c, std::ostream* out) {
    *out << c.title;
}

// A free place takes every score above 0; a full list only one above its lowest. Among equal
// scores the new entry comes last.
const GameEndCase GameEndCases[] = {
    {"empty table", [](std::int32_t) { return Entries{}; }, 1},
    {"one entry, above", [](std::int32_t s) { return Ladder(s, 0, s + 1); }, 2},
    {"one entry, equal", [](std::int32_t s) { return Ladder(s, 0, s); }, 2},
    {"one entry, below", [](std::int32_t s) { return Ladder(s, 0, s - 1); }, 1},
    {"three entries, lowest above", [](std::int32_t s) { return Ladder(s, 2, s + 1); }, 4},
    {"nine entries, lowest above", [](std::int32_t s) { return Ladder(s, 8, s + 1); }, 10},
    {"nine entries, lowest equal", [](std::int32_t s) { return Ladder(s, 8, s); }, 10},
    {"nine entries, lowest below", [](std::int32_t s) { return Ladder(s, 8, s - 1); }, 9},
    {"full table, lowest above", [](std::int32_t s) { return Ladder(s, 9, s + 1); }, 0},
    {"full table, lowest equal", [](std::int32_t s) { return Ladder(s, 9, s); }, 0},
    {"full table, lowest below", [](std::int32_t s) { return Ladder(s, 9, s - 1); }, 10},
    {"lowest stored score negative", [](std::int32_t s) { return Ladder(s, 1, -5); }, 2},
};

class GameEndTest : public RecordFlowTest, public testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndTest, ScoreAboveTheLowestTakesANameOtherwiseGameOverIsShown) {
    const std::int32_t finalScore = FinalScoreOfBarGame();
    ASSERT_GT(finalScore, 0);
    const Entries stored = GetParam().stored(finalScore);
    const int position = GetParam().recordPosition;
    StoreScores(stored);
    OpenMainWindow();

    std::vector<ListRow> listedAtRecord;
    QString title;
    QString text;
    {
        ModalScript script(position > 0 ? RecordSteps(listedAtRecord)
                                        : std::vector{MessageStep(title, text)});
        PlayBarGame();
    }
    ASSERT_EQ(board->GetScore(), finalScore);
    EXPECT_TRUE(window->findChild<QPushButton*>("btnStart")->isEnabled());

    Entries expected = stored;
    if (position > 0) {
        expected.insert(expected.begin() + (position - 1), {WinnerName, finalScore});
        expected.resize(std::min<std::size_t>(expected.size(), ScoreTable::MaxEntries));
        EXPECT_EQ(listedAtRecord, RowsOf(expected));
    } else {
        EXPECT_EQ(title, "Tesmo");
        EXPECT_EQ(text, "Game Over");
    }
    EXPECT_EQ(lbRecord->text().toStdString(), ExpectedScoreText(expected.front().second));
    EXPECT_EQ(RowsViewedFromTheMenu(), RowsOf(expected));
}

INSTANTIATE_TEST_SUITE_P(Tables, GameEndTest, testing::ValuesIn(GameEndCases),
                         [](const testing::TestParamInfo<GameEndCase>& info) {
                             std::string name = info.param.title;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

// The list window is not shown yet when the name is asked for: the dialog must not be placed
// by it, near the screen's corner.
TEST_F(RecordFlowTest, NameDialogIsCentredOverTheMainWindow) {
    OpenMainWindow();
    window->move(350, 250);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QPoint offCentre(1000, 1000);
    std::vector<ListRow> listed;
    {
        std::vector<ModalScript::Step> steps = RecordSteps(listed);
        steps.front() = ModalScript::Expect<QInputDialog>([&](QInputDialog& dialog) {
            offCentre = dialog.frameGeometry().center() - window->frameGeometry().center();
            dialog.reject();
        });
        ModalScript script(std::move(steps));
        PlayBarGame();
    }
    EXPECT_LE(std::abs(offCentre.x()), 1) << "off by " << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 1) << "off by " << offCentre.y();
}

// A step that sends the program SIGTERM while a window of class W waits for the player.
template <class W>
ModalScript::Step TerminateIn(bool& shown) {
    return ModalScript::Expect<W>([&shown](W&) {
        shown = true;
        std::raise(SIGTERM);
    });
}

// SIGTERM while a window of the game waits for the player: the window closes, its modal loop
// ends, and so does the main window, which stores its placement; the table is left as it was.
TEST_F(RecordFlowTest, TerminationSignalClosesTheOpenWindowAndTheMainWindow) {
    struct Case {
        const char* title;
        std::function<void()> open;
        ModalScript::Step (*terminate)(bool& shown);
    };
    const Case cases[] = {
        {"Game Over box", [this] { PlayBarGame(); }, TerminateIn<QMessageBox>},
        {"list from the menu",
         [this] { window->findChild<QAction*>("Viewhighscores1")->trigger(); },
         TerminateIn<THighscoresWin>},
        {"About window", [this] { window->findChild<QAction*>("About1")->trigger(); },
         TerminateIn<TAboutWin>},
    };
    const std::int32_t finalScore = FinalScoreOfBarGame();
    const Entries stored = Ladder(finalScore, 9, finalScore + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        window.reset();
        UseFreshStore();
        StoreScores(stored);
        OpenMainWindow();
        CloseOnTermination(*window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        bool shown = false;
        {
            ModalScript script({c.terminate(shown)});
            c.open();
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(window->isVisible());
        Registry store;
        EXPECT_EQ(store.OpenKey("Software\\Quenlar\\Tesmo\\Forms\\TMainWin", false),
                  OpenResult::Opened);
        EXPECT_EQ(StoredEntries(), stored);
    }
}

TEST_F(RecordFlowTest, ScoreOfZeroOnAnEmptyTableIsNoRecord) {
    OpenMainWindow();
    window->btnStartClick();
    QString title;
    QString text;
    {
        ModalScript script({MessageStep(title, text)});
        window->GameOver();
    }
    EXPECT_EQ(text, "Game Over");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(lbRecord->text(), "0");
    EXPECT_TRUE(RowsViewedFromTheMenu().empty());
}

// The list as the store holds it at the game's end decides, not the one read at start: another
// copy of the game may have filled it meanwhile, before the game ends or while the name is asked.
TEST_F(RecordFlowTest, ListFilledByAnotherCopyDecidesAtTheGamesEnd) {
    const std::int32_t finalScore = FinalScoreOfBarGame();
    const Entries full = Ladder(finalScore, 9, finalScore + 1);
    {
        SCOPED_TRACE("filled during the game");
        StoreScores({{"Ann", 1}});
        OpenMainWindow();
        StoreScores(full);
        QString title;
        QString text;
        {
            ModalScript script({MessageStep(title, text)});
            PlayBarGame();
        }
        EXPECT_EQ(text, "Game Over");
        EXPECT_EQ(StoredEntries(), full);
        EXPECT_EQ(lbRecord->text().toStdString(), ExpectedScoreText(full.front().second));
        window.reset();
    }
    {
        SCOPED_TRACE("filled while the name is asked for");
        UseFreshStore();
        StoreScores({{"Ann", 1}});
        OpenMainWindow();
        QString title;
        QString told;
        std::vector<ListRow> listed;
        {
            ModalScript script({
                ModalScript::Expect<QInputDialog>([&full](QInputDialog& dialog) {
                    StoreScores(full);
                    auto* field = dialog.findChild<QLineEdit*>();
                    AwaitFreshKeys();
                    QTest::keyClicks(field, WinnerName);
                    QTest::keyClick(field, Qt::Key_Return);
                }),
                MessageStep(title, told),
                ModalScript::Expect<THighscoresWin>([&listed](THighscoresWin& shown) {
                    listed = ListedRows(shown);
                    shown.btnCloseClick();
                }),
            });
            PlayBarGame();
        }
        EXPECT_NE(told.indexOf("no longer makes it"), -1) << told.toStdString();
        EXPECT_EQ(listed, RowsOf(full));
        EXPECT_EQ(StoredEntries(), full);
    }
}

}  // namespace
