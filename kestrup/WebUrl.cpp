#include "kestrup/WebUrl.h"

namespace kestrup {

bool IsWebUrl(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool IsAllowedRedirect(const QUrl& from, const QUrl& to) {
    return IsWebUrl(to) && (from.scheme() != u"https" || to.scheme() == u"https");
}

}  // namespace kestrup
