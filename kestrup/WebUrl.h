#pragma once

#include <QUrl>

namespace kestrup {

// An address this library will fetch or hand to the browser: valid, http or https, with a host.
bool IsWebUrl(const QUrl& url);

// A redirect may lead to a web address, but never from https down to plain http.
bool IsAllowedRedirect(const QUrl& from, const QUrl& to);

}  // namespace kestrup
