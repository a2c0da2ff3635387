#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

// Answers the modal windows that come up while it lives, one step per window in the order given,
// as a player would. A window of another class than its step expects, one that no step is left
// for, and one that a step leaves open fail the test and are dismissed, so that no test hangs in
// a modal loop; steps still waiting when the script ends fail the test too.
//
// A step must not open a modal window itself: the script cannot answer it from inside a step.
class ModalScript {
public:
    using Step = std::function<void(QWidget& modal)>;

    // A step for a window of class W (a QObject class); act answers it and closes it.
    template <class W>
    static Step Expect(std::function<void(W&)> act) {
        return [act = std::move(act)](QWidget& modal) {
            if (auto* window = qobject_cast<W*>(&modal)) {
                act(*window);
            } else {
                ADD_FAILURE() << "expected a modal " << W::staticMetaObject.className() << ", got "
                              << Describe(modal);
                Dismiss(modal);
            }
        };
    }

    explicit ModalScript(std::vector<Step> steps);
    ~ModalScript();

    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    static std::string Describe(const QWidget& modal);
    static void Dismiss(QWidget& modal);

private:
    void Poll();

    std::vector<Step> steps;
    std::size_t next = 0;
    QPointer<QWidget> answered;
    int pollsSinceAnswer = 0;
    QTimer poll;
};

// Sends a key press and release to where the player's keyboard would: the window's focused
// control, or the window itself.
void PressKey(QWidget& window, Qt::Key key);

// Waits until a window that drops the keys of its first moments (the name dialog) takes keys.
void AwaitFreshKeys();
