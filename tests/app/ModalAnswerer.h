#pragma once

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Accepts every dialog that comes up modally while it lives, as a player pressing OK would, and
// records what it saw. onShown runs while the dialog is up, before it is closed.
class ModalAnswerer : public QObject {
public:
    struct Dialog {
        QString title;
        QString text;                                  // a message box's text, else empty
        QMessageBox::Icon icon = QMessageBox::NoIcon;  // a message box's icon
    };

    explicit ModalAnswerer(std::function<void()> onShown = {});

    const std::vector<Dialog>& Dialogs() const { return dialogs_; }

private:
    void Poll();

    std::function<void()> onShown_;
    std::vector<Dialog> dialogs_;
    QTimer poll_;
};
