#include <stdexcept>

#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/ModalScript.h"

namespace {

TEST(TesmoApplicationTest, ExceptionEscapingAHandlerIsShownAndTheProgramGoesOn) {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalScript script({ModalScript::Expect<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        box.accept();
    })});
    QObject receiver;
    bool handledAfter = false;
    QMetaObject::invokeMethod(
        &receiver, [] { throw std::runtime_error("the board is on fire"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &receiver, [&] { handledAfter = true; }, Qt::QueuedConnection);

    EXPECT_TRUE(QTest::qWaitFor([&] { return handledAfter; }));
    EXPECT_EQ(text, "the board is on fire");
    EXPECT_EQ(title, "Tesmo");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
