#include <cstdlib>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "app/About.h"
#include "app/Application.h"
#include "app/MainWnd.h"
#include "app/Resources.h"
#include "app/VersionInfo.h"
#include "app/WebLinks.h"
#include "tests/about/AboutProbe.h"
#include "tests/about/PointPrinter.h"
#include "tests/gametable/ApplicationEnvironment.h"
#include "tests/highscores/FreshStore.h"
#include "tests/highscores/ModalScript.h"

namespace {

const auto* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment<TesmoApplication>);

class AboutWinTest : public testing::Test {
protected:
    void SetUp() override { UseFreshStore(); }
};

// This test program carries the game's version resource, file version 1.1.1.32.
TEST_F(AboutWinTest, InfoShowsVersionAndCopyrightOnEveryShowingFromTheMenu) {
    ASSERT_FALSE(ProgramVersion.copyright.empty()) << "no version resource read";
    const QString expected =
        "Tesmo v1.1\nCopyright " + QString::fromStdString(ProgramVersion.copyright);
    TMainWin window;
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        QString info;
        {
            ModalScript script({ReadInfoThenPressEnter(info)});
            window.findChild<QAction*>("About1")->trigger();
        }
        EXPECT_EQ(info, expected);
    }
}

TEST_F(AboutWinTest, EnterOrOkClosesWithTheResultOk) {
    struct Case {
        const char* title;
        void (*leave)(TAboutWin&);
    };
    const Case cases[] = {
        {"Enter", [](TAboutWin& about) { PressKey(about, Qt::Key_Return); }},
        {"OK button", [](TAboutWin& about) { about.findChild<QPushButton*>("Ok")->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TAboutWin about;
        ModalScript script({ModalScript::Expect<TAboutWin>(c.leave)});
        EXPECT_EQ(about.exec(), QDialog::Accepted);
    }
}

TEST_F(AboutWinTest, FixedDialogOnTopWithoutBorderIconsBesideTheArtwork) {
    TAboutWin about;
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(about.windowTitle(), "About - Tesmo");
    EXPECT_EQ(about.minimumSize(), QSize(300, 207));
    EXPECT_EQ(about.maximumSize(), QSize(300, 207));

    const auto* artwork = about.findChild<QLabel*>("Image2");
    ASSERT_NE(artwork, nullptr);
    EXPECT_EQ(artwork->pixmap().size(), QSize(64, 72));
    const auto* ok = about.findChild<QPushButton*>("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutWinTest, ArtworkForAScreenScaledByTwoIsDrawnAtItsResolution) {
    const QImage single = Artwork(1).toImage();
    const QPixmap twice = Artwork(2);
    EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(64, 72));
    ASSERT_EQ(twice.size(), QSize(128, 144));

    // The same cells in the same colours, not the 64 x 72 picture blown up.
    const QImage image = twice.toImage().convertToFormat(single.format());
    QImage doubled = single.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    EXPECT_NE(image, doubled);
    for (const QPoint at : {QPoint(12, 19), QPoint(45, 30), QPoint(30, 60)}) {
        EXPECT_EQ(image.pixel(at * 2 + QPoint(1, 1)), single.pixel(at)) << at.x() << ", " << at.y();
    }
}

TEST_F(AboutWinTest, EachLinkOpensItsPageOnTheMakersSite) {
    struct Case {
        const char* label;
        const char* url;
        const char* path;
    };
    const Case cases[] = {
        {"Image2", ProductPageUrl, "/software/tesmo/"},
        {"WishList", GiftwarePageUrl, "/software/giftware.html"},
        {"Homepage", HomepageUrl, "/"},
    };
    TAboutWin about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* label = about.findChild<QLabel*>(c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        OpenedPages opened;
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        ASSERT_EQ(opened.urls.size(), 1u);
        EXPECT_EQ(opened.urls[0], QUrl(c.url));
        EXPECT_EQ(opened.urls[0].path(), c.path);
        EXPECT_EQ(opened.urls[0].host(), QUrl(HomepageUrl).host());
    }
    EXPECT_EQ(about.findChild<QLabel*>("Homepage")->text(), HomepageUrl);
}

TEST_F(AboutWinTest, SendAGiftFromTheMenuOpensTheGiftwarePage) {
    TMainWin window;
    OpenedPages opened;
    window.findChild<QAction*>("Sendagifttotheauthor1")->trigger();
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl(GiftwarePageUrl));
}

TEST_F(AboutWinTest, CentredOnTheScreenWhileNoPlacementIsStored) {
    TAboutWin about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // The whole window, frame included, up to rounding.
    const QPoint offCentre =
        about.frameGeometry().center() - about.screen()->availableGeometry().center();
    EXPECT_LE(std::abs(offCentre.x()), 1) << "off by " << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), 1) << "off by " << offCentre.y();
}

TEST_F(AboutWinTest, StoredPlacementTakesPrecedenceOverCentring) {
    const QPoint stored(10, 20);
    {
        TAboutWin first;
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
        first.move(stored);
        first.accept();
    }
    TAboutWin second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    EXPECT_EQ(second.pos(), stored);
}

}  // namespace
