#include "platform/qt/ExitRescue.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

namespace {

struct RescueState {
    std::vector<const std::function<std::string()>*> rescues;  // oldest first
    std::string reason;  // Qt's word that the display's connection broke
    bool done = false;
    QtMessageHandler previous = nullptr;
};

RescueState& State() {
    static RescueState state;
    return state;
}

void RunRescues() {
    RescueState& state = State();
    const auto& rescues = state.rescues;
    if (state.done) {
        return;
    }
    state.done = true;
    // The store's own lines (a lock put off, a file that cannot be written) would come between:
    // what they say, the one line says.
    std::fflush(stderr);
    const int standardError = ::dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (standardError >= 0 && nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
    }
    std::vector<std::string> saved;
    for (auto it = rescues.rbegin(); it != rescues.rend(); ++it) {
        std::string note;
        try {
            note = (**it)();
        } catch (const std::exception& error) {
            note = std::string("not everything: ") + error.what();
        }
        if (!note.empty() && std::find(saved.begin(), saved.end(), note) == saved.end()) {
            saved.push_back(std::move(note));
        }
    }
    std::fflush(stderr);
    if (standardError >= 0) {
        ::dup2(standardError, STDERR_FILENO);
        ::close(standardError);
    }
    if (nowhere >= 0) {
        ::close(nowhere);
    }
    std::string line =
        "tesmo: " + (state.reason.empty() ? std::string("the program is ended") : state.reason);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        line += (i == 0 ? " Saved before ending: " : ", ") + saved[i];
    }
    line += saved.empty() ? "\n" : ".\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

void RescueAtExit() {
    RescueState& state = State();
    if (state.rescues.empty() && state.reason.empty()) {
        return;
    }
    RunRescues();
    if (!state.reason.empty()) {
        // Past the display's end the rest of an orderly exit only tears down Qt's statics, and
        // some Qt versions comment on that order on standard error: the one line has been said.
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

bool TellsLostDisplay(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke")) ||
           text.startsWith(QLatin1String("The Wayland connection"));
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    RescueState& state = State();
    if (type == QtWarningMsg && TellsLostDisplay(text)) {
        // The line at the end says it, with what was saved.
        if (state.reason.empty()) {
            state.reason = text.toStdString();
        }
        // Wayland's plugin leaves by _exit, past every atexit handler.
        const QCoreApplication* application = QCoreApplication::instance();
        if (text.startsWith(QLatin1String("The Wayland")) && application &&
            QThread::currentThread() == application->thread()) {
            RescueAtExit();
        }
        return;
    }
    if (state.previous) {
        state.previous(type, context, text);
    } else {
        std::fputs((qFormatLogMessage(type, context, text) + QLatin1Char('\n')).toLocal8Bit(),
                   stderr);
    }
}

}  // namespace

ExitRescue::ExitRescue(std::function<std::string()> rescue) : rescue(std::move(rescue)) {
    State().rescues.push_back(&this->rescue);
}

ExitRescue::~ExitRescue() {
    auto& rescues = State().rescues;
    rescues.erase(std::remove(rescues.begin(), rescues.end(), &rescue), rescues.end());
}

void ExitRescue::Arm() {
    RescueState& state = State();
    state.previous = qInstallMessageHandler(WatchMessages);
    std::atexit(RescueAtExit);
}
