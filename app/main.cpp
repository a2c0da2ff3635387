#include <cstdio>
#include <cstdlib>
#include <exception>


#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/MainWnd.h"
#include "app/Startup.h"
#include "platform/qt/TerminationSignals.h"
#include "platform/qt/Translations.h"

int main(int argc, char** argv) {
    try {
        if (const auto status = AnswerCommandLine(argc, argv)) {
            return *status;
        }
        const auto application = StartApplication(argc, argv);
        const Translations translations(Translations::DesktopLanguages());
        try {
            TesmoApplication::setApplicationName("Tesmo");
            // Desktops match the running window to its entry and icon by this name.
            TesmoApplication::setDesktopFileName("example.quenlar.Tesmo");
            TMainWin mainWin;
            CloseOnTermination(mainWin);
            mainWin.show();
            return TesmoApplication::exec();
        } catch (const std::exception& error) {
            TesmoApplication::ShowException(error);
            throw;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tesmo: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
