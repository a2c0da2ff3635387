#include "tests/app/ModalAnswerer.h"

#include <QApplication>

ModalAnswerer::ModalAnswerer(std::function<void()> onShown) : onShown_(std::move(onShown)) {
    poll_.setInterval(10);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    poll_.start();
}

void ModalAnswerer::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        return;
    }
    Dialog seen;
    seen.title = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        seen.text = box->text();
        seen.icon = box->icon();
    }
    dialogs_.push_back(seen);
    if (onShown_) {
        onShown_();
    }
    dialog->accept();
}
