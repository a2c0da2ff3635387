#include "app/Application.h"

#include <QMessageBox>

TesmoApplication::TesmoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TesmoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

void TesmoApplication::ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, applicationName(), QString::fromUtf8(error.what()),
                    QMessageBox::Ok);
    box.exec();
}
