#pragma once

// Collects the Qt messages (warnings above all) printed while it lives, in place of stderr.

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

class QtMessageLog {
public:
    QtMessageLog() {
        messages.clear();
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                messages.push_back(text.toStdString());
            });
    }
    ~QtMessageLog() { qInstallMessageHandler(previous); }
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

    // Without what the offscreen platform says of every window it shows, which the player's
    // platform does not.
    static std::vector<std::string> Messages() {
        std::vector<std::string> found;
        for (const std::string& message : messages) {
            if (message.find("This plugin does not support") == std::string::npos) {
                found.push_back(message);
            }
        }
        return found;
    }

private:
    static inline std::vector<std::string> messages;
    QtMessageHandler previous;
};
