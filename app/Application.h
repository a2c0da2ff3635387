#pragma once

#include <exception>

#include <QApplication>

// The application object: an exception that escapes an event handler is shown in a modal error
// box titled with the application's name, and the program goes on.
class TesmoApplication : public QApplication {
public:
    TesmoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    static void ShowException(const std::exception& error);
};
