#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/MainWnd.h"
#include "engine/GameTable.h"
#include "platform/gamepad/DesktopKeyRepeat.h"
#include "platform/gamepad/GamepadKeys.h"
#include "platform/qt/NumberText.h"
#include "scores/HighscoresWnd.h"
#include "tests/support/ApplicationEnvironment.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScoreListProbe.h"
#include "tests/support/TestDirs.h"
#include "tests/support/VirtualController.h"

#include <X11/XKBlib.h>

namespace {

const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<TesmoApplication>);

const char* const PlayerName = "Pad Player";
constexpr int GameTimeoutMs = 60000;

// Long enough for the window to read the controller between a press and its release.
void ReadTwice() {
    QTest::qWait(3 * GamepadKeys::ReadIntervalMs);
}

void Tap(VirtualController& controller, int button) {
    controller.SetButton(button, true);
    ReadTwice();
    controller.SetButton(button, false);
    ReadTwice();
}

// The whole game on a real X server: the window is activated as a player's click would, and the
// controller's input takes SDL's real path into the window's key handling.
TEST(GamepadPlayTest, AControllerPlaysAWholeGameToARecord) {
    UseFreshStore();
    const SdlControllerSubsystem sdl;
    ASSERT_TRUE(sdl.IsStarted()) << SDL_GetError();
    TMainWin window;
    auto* timer = window.findChild<QTimer*>("Timer");
    auto* board = window.findChild<TGameTable*>("FBoard");
    auto* btnRestart = window.findChild<QPushButton*>("btnRestart");
    auto* lbScore = window.findChild<QLabel*>("lbScore");
    auto* lbRecord = window.findChild<QLabel*>("lbRecord");
    auto* gamepad = window.findChild<GamepadKeys*>();
    ASSERT_TRUE(timer && board && btnRestart && lbScore && lbRecord && gamepad);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    VirtualController controller;
    ASSERT_TRUE(controller.IsAttached()) << SDL_GetError();
    gamepad->DevicesMayHaveChanged();

    // Start starts, then pauses, then resumes.
    Tap(controller, SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(timer->isActive());
    Tap(controller, SDL_CONTROLLER_BUTTON_START);
    ASSERT_FALSE(timer->isActive());
    ASSERT_TRUE(btnRestart->isEnabled());
    Tap(controller, SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(timer->isActive());

    // The D-pad moves the falling element as the arrow key does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board->GetCurrent() != nullptr; }));
    const int column = board->GetCurrent()->GetColumn();
    Tap(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(board->GetCurrent()->GetColumn(), column + 1);

    std::string typed;
    bool dialogIgnoredThePad = false;
    ModalScript script({
        ModalScript::Expect<QInputDialog>([&](QInputDialog& dialog) {
            // The name dialog takes nothing from the controller: not Y (Enter), not the D-pad.
            AwaitFreshKeys();
            Tap(controller, SDL_CONTROLLER_BUTTON_Y);
            Tap(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            dialogIgnoredThePad = dialog.isVisible() && dialog.textValue().isEmpty();
            auto* field = dialog.findChild<QLineEdit*>();
            QTest::keyClicks(field, PlayerName);
            typed = dialog.textValue().toStdString();
            QTest::keyClick(field, Qt::Key_Return);
        }),
        ModalScript::Expect<THighscoresWin>([](THighscoresWin& shown) { shown.btnCloseClick(); }),
    });

    // Each element is moved with the stick, turned both ways, let fall fast a moment and
    // dropped, until the pile reaches the top.
    QElapsedTimer played;
    played.start();
    int element = 0;
    while (timer->isActive() && played.elapsed() < GameTimeoutMs) {
        controller.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, element % 2 == 0 ? 32767 : -32768);
        ReadTwice();
        controller.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        Tap(controller, SDL_CONTROLLER_BUTTON_A);
        Tap(controller, SDL_CONTROLLER_BUTTON_B);
        controller.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
        ReadTwice();
        controller.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        Tap(controller, element % 2 == 0 ? SDL_CONTROLLER_BUTTON_Y : SDL_CONTROLLER_BUTTON_DPAD_UP);
        ++element;
    }
    ASSERT_FALSE(timer->isActive()) << "the game did not end";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));

    EXPECT_TRUE(dialogIgnoredThePad);
    EXPECT_EQ(typed, PlayerName);
    const std::int32_t score = board->GetScore();
    EXPECT_GT(score, 0);
    EXPECT_EQ(StoredEntries(), (Entries{{PlayerName, score}}));
    EXPECT_EQ(lbRecord->text(), ScoreText(score));
    EXPECT_EQ(lbScore->text(), ScoreText(score));
}

// A held direction repeats at the desktop's own pace: set on this private X server, read back.
TEST(GamepadPlayTest, HeldDirectionsRepeatAtTheXServersDelayAndRate) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11 && x11->display());
    ASSERT_TRUE(XkbSetAutoRepeatRate(x11->display(), XkbUseCoreKbd, 300, 20));
    XSync(x11->display(), False);
    const gamepad::RepeatRate rate = DesktopKeyRepeat();
    EXPECT_EQ(rate.delay, gamepad::Milliseconds{300});
    EXPECT_EQ(rate.interval, gamepad::Milliseconds{20});
}

}  // namespace
