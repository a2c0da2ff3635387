#include "app/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include "app/VersionInfo.h"
#include "platform/qt/Translations.h"

namespace {

// Exit status of a wrong command line, as the shell's own tools use it.
constexpr int UsageError = 2;

// Options that QGuiApplication, QApplication and the X11 and Wayland plugins take out of argv
// themselves; the parser only has to let them through.
void AcceptQtOptions(QCommandLineParser& parser) {
    const char* const withValue[] = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "display",
        "name", "visual", "style", "stylesheet", "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync",
                                 "testability"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// As GNU tools do: output that could not be written (a full disk, a closed pipe) is a failure.
int Answer(const QString& text) {
    errno = 0;
    const bool written = std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written) {
        return 0;
    }
    const int error = errno;
    Print(stderr, QCoreApplication::translate("CommandLine", "tesmo: write error: %1\n")
                      .arg(QString::fromLocal8Bit(std::strerror(error))));
    return EXIT_FAILURE;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    int coreArgc = argc;
    const QCoreApplication core(coreArgc, argv);
    const Translations translations(Translations::DesktopLanguages());

    QCommandLineParser parser;
    // Qt's options are words behind a single dash: -platform is not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Tesmo, a falling-block puzzle on a board of hexagons."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        QStringLiteral("version"),
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    AcceptQtOptions(parser);

    const QString usage =
        parser.helpText() +
        QCoreApplication::translate(
            "CommandLine",
            "\nQt's own options, such as -platform NAME and -style STYLE, are accepted too.\n");
    QString error;
    if (!parser.parse(QCoreApplication::arguments())) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    }
    if (!error.isEmpty()) {
        Print(stderr, QStringLiteral("tesmo: %1\n%2").arg(error, usage));
        return UsageError;
    }
    if (parser.isSet(help)) {
        return Answer(usage);
    }
    if (parser.isSet(version)) {
        return Answer(QStringLiteral("Tesmo %1.%2.%3.%4\n")
                          .arg(ProgramVersion.major)
                          .arg(ProgramVersion.minor)
                          .arg(ProgramVersion.release)
                          .arg(ProgramVersion.build));
    }
    return std::nullopt;
}
