#pragma once

// The windows of a check: a busy window with Cancel while fetching, then one message box.

#include <QString>
#include <QUrl>

#include "kestrup/CheckOutcome.h"
#include "kestrup/UpdateFetcher.h"

namespace kestrup {

class UpdateDialogs {
public:
    explicit UpdateDialogs(QString title);

    // Runs fetcher on url behind an application-modal busy window; its Cancel cancels the fetch.
    // Returns when the fetch has finished.
    FetchResult FetchWithProgress(UpdateFetcher& fetcher, const QUrl& url) const;

    // A message box titled with the product for every outcome but Cancelled. For a newer version
    // its "Open download page" button opens the page in the browser.
    void Show(const CheckOutcome& outcome) const;

private:
    QString title;
};

}  // namespace kestrup
