#include "tests/app/AboutProbe.h"

#include <cstring>
#include <string_view>

#include <QDesktopServices>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/WebLinks.h"

namespace {

// The program's pages are on one of these; whatever the build chose, no browser starts.
constexpr const char* WebSchemes[] = {"http", "https"};

}  // namespace

OpenedPages::OpenedPages() {
    for (const char* scheme : WebSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
}

OpenedPages::~OpenedPages() {
    for (const char* scheme : WebSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

void OpenedPages::Open(const QUrl& url) {
    urls.push_back(url);
}

ModalScript::Step ReadInfoThenPressEnter(QString& info) {
    return ModalScript::Expect<TAboutWin>([&info](TAboutWin& about) {
        const auto* label = about.findChild<QLabel*>("Info");
        ASSERT_NE(label, nullptr);
        info = label->text();
        PressKey(about, Qt::Key_Return);
    });
}

void ExpectUpdateRequest(const UpdateRequest& request, const char* productName,
                         std::uint32_t version) {
    ASSERT_NE(request.productName, nullptr);
    EXPECT_STREQ(request.productName, productName);
    ASSERT_NE(request.updateUrl, nullptr);
    EXPECT_STREQ(request.updateUrl, UpdateDescriptorUrl);
    EXPECT_TRUE(std::string_view(request.updateUrl).ends_with("/tesmo.txt")) << request.updateUrl;
    EXPECT_EQ(request.version, version);
    EXPECT_EQ(request.reserved1, 0u);
    ASSERT_NE(request.homeUrl, nullptr);
    EXPECT_STREQ(request.homeUrl, HomepageUrl);
    ASSERT_NE(request.registryKey, nullptr);
    EXPECT_STREQ(request.registryKey, "Software\\Quenlar\\Tesmo");
    EXPECT_EQ(request.reserved2, 0u);

    // The library may read the whole record: the padding of a 64-bit build is zero too.
    UpdateRequest zeroed;
    std::memset(&zeroed, 0, sizeof zeroed);
    zeroed.productName = request.productName;
    zeroed.updateUrl = request.updateUrl;
    zeroed.version = request.version;
    zeroed.homeUrl = request.homeUrl;
    zeroed.registryKey = request.registryKey;
    EXPECT_EQ(std::memcmp(&zeroed, &request, sizeof request), 0);
}
