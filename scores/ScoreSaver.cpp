#include "scores/ScoreSaver.h"

#include <cstdio>
#include <string>

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include "platform/qt/WholeTitle.h"

ScoreSaver::ScoreSaver(ScoreTable& table) : table(table) {
    retry.setInterval(RetryInterval);
    connect(&retry, &QTimer::timeout, this, &ScoreSaver::Retry);
    table.SetEnterListener([this](const WriteResult& result) { Saved(result); });
}

ScoreSaver::~ScoreSaver() {
    table.SetEnterListener({});
    if (table.WaitingCount() == 0) {
        return;
    }
    WriteResult result = table.Save(std::chrono::milliseconds::zero());
    if (result.status == WriteStatus::LockBusy) {
        std::fprintf(stderr,
                     "tesmo: waiting up to %lld s for another process to release the lock of %s, "
                     "to save %zu high score(s)\n",
                     static_cast<long long>(ExitLockWait.count() / 1000), table.StorePath().c_str(),
                     table.WaitingCount());
        result = table.Save(ExitLockWait);
    }
    if (result.status != WriteStatus::Written) {
        // The main window is going: the message stands alone.
        TellLoss(result, nullptr);
    }
    // Told, and kept no longer: the table must not try again as it goes.
    table.GiveUpWaiting();
}

void ScoreSaver::Retry() {
    Saved(table.Save(std::chrono::milliseconds::zero()));
}

void ScoreSaver::Saved(const WriteResult& result) {
    switch (result.status) {
        case WriteStatus::Written:
            retry.stop();
            told = 0;
            break;
        case WriteStatus::LockBusy:
            if (!retry.isActive()) {
                std::fprintf(stderr,
                             "tesmo: another process holds the lock of %s; the high score is saved "
                             "once it is free\n",
                             table.StorePath().c_str());
                retry.start();
            }
            break;
        case WriteStatus::Failed:
            // Tried again with the next record and at exit; a failing store is not polled.
            retry.stop();
            TellLoss(result, QApplication::activeWindow());
            break;
    }
}

void ScoreSaver::TellLoss(const WriteResult& result, QWidget* parent) {
    if (table.WaitingCount() <= told) {
        return;
    }
    told = table.WaitingCount();
    const bool locked = result.status == WriteStatus::LockBusy;
    const std::string why =
        locked ? "another process still holds its lock" : result.error.message();
    std::fprintf(stderr, "tesmo: a high score could not be saved to %s: %s\n",
                 table.StorePath().c_str(), why.c_str());
    const QString file = QFile::decodeName(table.StorePath().c_str());
    const QString reason =
        locked ? tr("Another program kept the file locked.") : QString::fromLocal8Bit(why);
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    tr("The high score could not be saved to %1:\n%2").arg(file, reason),
                    QMessageBox::Ok, parent);
    KeepTitleWhole(box);
    box.exec();
}
