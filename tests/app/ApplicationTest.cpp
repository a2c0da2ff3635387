#include <stdexcept>

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/app/ModalAnswerer.h"

namespace {

TEST(TesmoApplicationTest, ExceptionEscapingAHandlerIsShownAndTheProgramGoesOn) {
    ModalAnswerer answerer;
    QObject receiver;
    bool handledAfter = false;
    QMetaObject::invokeMethod(
        &receiver, [] { throw std::runtime_error("the board is on fire"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &receiver, [&] { handledAfter = true; }, Qt::QueuedConnection);

    EXPECT_TRUE(QTest::qWaitFor([&] { return handledAfter; }));
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, "the board is on fire");
    EXPECT_EQ(answerer.Dialogs()[0].title, "Tesmo");
    EXPECT_EQ(answerer.Dialogs()[0].icon, QMessageBox::Critical);
}

}  // namespace
