/*
 * Checks which redirects IsAllowedRedirect lets through, from one address to another.
 */
#include <gtest/gtest.h>

#include "kestrup/WebUrl.h"

namespace {

TEST(WebUrl, RedirectsStayOnTheWebAndNeverLoseTls) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // Changing host is allowed and so is going from http to https, but not from https back to
    // http; other schemes and an http address without a host are refused.
    const Case cases[] = {
        {"http://a.example/x", "http://b.example/y", true},
        {"http://a.example/x", "https://a.example/x", true},
        {"https://a.example/x", "https://b.example/y", true},
        {"https://a.example/x", "http://a.example/x", false},
        {"http://a.example/x", "ftp://a.example/x", false},
        {"http://a.example/x", "file:///etc/passwd", false},
        {"http://a.example/x", "http:///x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(kestrup::IsAllowedRedirect(QUrl(c.from), QUrl(c.to)), c.allowed);
    }
}

}  // namespace
