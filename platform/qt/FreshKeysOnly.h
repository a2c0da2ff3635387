#pragma once

#include <chrono>
#include <map>
#include <set>

#include <QElapsedTimer>
#include <QObject>

class QWidget;

// Lets a window take the keys of play (Enter, Space, the arrows) only once pressed after it
// appeared and after the player's keys have paused: such a key pressed in its first moments, or
// less than a moment after the key before it, is dropped and makes the window wait again, and the
// auto-repeats of a key held since before it came are dropped. A window that opens in the middle
// of play so takes no Enter or Space, hammered or held, that was meant for the game; every other
// key, a name's letters typed at once among them, reaches it, and once the player has typed text
// here the window takes every key.
class FreshKeysOnly : public QObject {
public:
    static constexpr std::chrono::milliseconds SettleTime{500};
    static constexpr std::chrono::milliseconds QuietTime{300};

    explicit FreshKeysOnly(QWidget& window, std::chrono::milliseconds settleTime = SettleTime,
                           std::chrono::milliseconds quietTime = QuietTime);
    ~FreshKeysOnly() override;

    FreshKeysOnly(const FreshKeysOnly&) = delete;
    FreshKeysOnly& operator=(const FreshKeysOnly&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsInWindow(const QObject* watched) const;
    // Whether a new key may be taken now; once one has been, the player is typing here.
    bool HasSettled() const;

    QWidget& window;
    const std::chrono::milliseconds settleTime;
    const std::chrono::milliseconds quietTime;
    QElapsedTimer shown;
    QElapsedTimer sinceDroppedPress;  // the last new key pressed before the window took any
    std::set<int> pressedHere;  // keys that the window saw pressed once it had settled
    // Keys held since before the window came, with the time of their last release: on X11 a
    // repeat is a release and a press of one time, which Qt now and then fails to mark.
    std::map<int, quint64> heldFromBefore;
};
