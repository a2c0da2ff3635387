#pragma once

// What a check found, in the words the user is told, decided apart from any window.

#include <QString>
#include <QUrl>
#include <cstdint>
#include <string>

#include "kestrup/Kestrup.h"
#include "kestrup/ProductVersion.h"
#include "kestrup/UpdateFetcher.h"

namespace kestrup {

// The caller's UpdateRequest, copied into owned values.
struct CheckRequest {
    QString productName;  // may be empty
    QUrl updateUrl;       // as given; not yet checked
    ProductVersion installed;
    std::string registryKey;

    QString Title() const;  // productName, or "Tesmo" when it is empty
};

// Null text pointers read as empty texts.
CheckRequest ReadRequest(const UpdateRequest& request);

enum class OutcomeKind { UpToDate, NewerAvailable, CannotCheck, Cancelled };

struct CheckOutcome {
    OutcomeKind kind = OutcomeKind::CannotCheck;
    std::int32_t result = KSTP_RESULT_FETCH_FAILED;  // what KSTP_CheckUpdate returns
    QString message;                                 // empty for Cancelled
    QUrl page;                                       // NewerAvailable only

    // The server was asked and the user did not cancel: the time of such a check is kept.
    bool CountsAsCheck() const {
        return kind != OutcomeKind::Cancelled && result != KSTP_RESULT_INVALID_REQUEST;
    }
};

QString DefaultTitle();

// For a null request or one without a usable update address.
CheckOutcome InvalidRequestOutcome();

CheckOutcome EvaluateFetch(const CheckRequest& request, const FetchResult& fetched);

}  // namespace kestrup
