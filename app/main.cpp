#include <exception>

#include <QLocale>

#include "app/Application.h"
#include "app/MainWnd.h"
#include "platform/qt/TerminationSignals.h"
#include "platform/qt/Translations.h"

int main(int argc, char** argv) {
    TesmoApplication app(argc, argv);
    const Translations translations(QLocale::system().uiLanguages());
    try {
        TesmoApplication::setApplicationName("Tesmo");
        // Desktops match the running window to its entry and icon by this name.
        TesmoApplication::setDesktopFileName("example.quenlar.Tesmo");
        TMainWin mainWin;
        CloseOnTermination(mainWin);
        mainWin.show();
        TesmoApplication::exec();
    } catch (const std::exception& error) {
        TesmoApplication::ShowException(error);
    }
    return 0;
}
