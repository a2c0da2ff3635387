#include "kestrup/UpdateCheck.h"

#include <QApplication>
#include <QDateTime>
#include <QThread>

#include "kestrup/CheckOutcome.h"
#include "kestrup/LastCheck.h"
#include "kestrup/UpdateDialogs.h"
#include "platform/registry/Registry.h"

namespace kestrup {
namespace {

// Widgets need a QApplication and its thread. A library cannot make a lasting one of its own
// for its host, so without it there is no check at all.
bool CanShowWidgets() {
    const QCoreApplication* const app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) != nullptr &&
           QThread::currentThread() == app->thread();
}

}  // namespace

std::int32_t RunUpdateCheck(const UpdateRequest* request, std::int32_t flags,
                            const FetchLimits& limits) {
    if (flags != KSTP_FLAG_INTERACTIVE) {
        return KSTP_RESULT_INVALID_REQUEST;
    }
    if (!CanShowWidgets()) {
        return KSTP_RESULT_NO_APPLICATION;
    }
    if (request == nullptr) {
        const CheckOutcome outcome = InvalidRequestOutcome();
        UpdateDialogs(DefaultTitle()).Show(outcome);
        return outcome.result;
    }

    const CheckRequest check = ReadRequest(*request);
    const UpdateDialogs dialogs(check.Title());
    UpdateFetcher fetcher(limits);
    const CheckOutcome outcome =
        EvaluateFetch(check, dialogs.FetchWithProgress(fetcher, check.updateUrl));
    if (outcome.CountsAsCheck()) {
        // A store that cannot be written is not the player's concern here.
        Registry store;
        static_cast<void>(
            StoreLastCheck(store, check.registryKey, QDateTime::currentDateTimeUtc()));
    }
    dialogs.Show(outcome);
    return outcome.result;
}

}  // namespace kestrup
