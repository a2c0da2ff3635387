#include <string>

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/Figures.h"
#include "tests/support/PaintCounter.h"

namespace {

// A display of the main window: a group box, and a label inside that centres its figure.
struct Display {
    Display() {
        box.setTitle(QStringLiteral("Time"));
        box.setGeometry(0, 0, 161, 41);
        label->setGeometry(2, 15, 157, 24);
        label->setAlignment(Qt::AlignCenter);
    }
    QGroupBox box;
    QLabel* label = new QLabel(&box);
};

std::string Describe(const QRegion& region) {
    const QRect box = region.boundingRect();
    return std::to_string(box.width()) + " x " + std::to_string(box.height()) + " at " +
           std::to_string(box.x()) + ", " + std::to_string(box.y());
}

// Counts the requests for a new layout that reach the watched widget.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

QRegion ChangedPixels(const QImage& before, const QImage& after) {
    QRegion changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed += QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

// A new figure repaints every pixel that changed, and where the figure keeps its size only the
// figure's own box; the group box beneath is never painted again, nor laid out.
TEST(ShowFigureTest, RepaintsWhatChangedAndNoMore) {
    struct Case {
        const char* shown;
        const char* next;
        bool sameSize;
    };
    const Case cases[] = {
        {"00:00", "00:01", true},
        {"01:59", "02:00", true},
        {"9", "10", false},
        {"12,345", "7", false},
        {"0", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " -> " + c.next);
        Display display;
        ShowFigure(*display.label, QString::fromLatin1(c.shown));
        display.box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&display.box));
        QTest::qWait(50);  // the first paints are over
        const QImage before = display.box.grab().toImage();

        QRegion painted;
        int boxPainted = 0;
        const LayoutRequests boxLayouts(display.box);
        {
            const PaintCounter labelPaints(*display.label);
            const PaintCounter boxPaints(display.box);
            ShowFigure(*display.label, QString::fromLatin1(c.next));
            QTest::qWait(50);
            painted = labelPaints.painted.translated(display.label->pos());
            boxPainted = boxPaints.paints;
        }
        // grab() paints the whole box anew, as an exposure would.
        const QImage after = display.box.grab().toImage();

        EXPECT_EQ(display.label->text(), QString::fromLatin1(c.next));
        EXPECT_EQ(boxPainted, 0);
        EXPECT_EQ(boxLayouts.count, 0);
        const QRegion changed = ChangedPixels(before, after);
        EXPECT_TRUE(changed.subtracted(painted).isEmpty())
            << "changed but not repainted: " << Describe(changed.subtracted(painted));
        const QRect figure = display.label->contentsRect().translated(display.label->pos());
        if (c.sameSize) {
            EXPECT_TRUE(painted.subtracted(figure).isEmpty())
                << "repainted beyond the figure: " << Describe(painted.subtracted(figure));
            EXPECT_LT(figure.width() * 2, display.label->width());
        }
    }
}

// The figure stands where a label with all of its room centres it.
TEST(ShowFigureTest, DrawsTheFigureWhereAWholeLabelDoes) {
    for (const char* text : {"0", "00:00", "12,345", "2,147,483,647", "100:00"}) {
        SCOPED_TRACE(text);
        Display shown;
        Display whole;
        ShowFigure(*shown.label, QString::fromLatin1(text));
        whole.label->setText(QString::fromLatin1(text));
        const QRegion differ =
            ChangedPixels(shown.box.grab().toImage(), whole.box.grab().toImage());
        EXPECT_TRUE(differ.isEmpty()) << "they differ in " << Describe(differ);
    }
}

}  // namespace
