#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

#include "app/MainWnd.h"
#include "engine/Element.h"
#include "tests/support/BoardPixels.h"

namespace {

const QColor Clear = QColor(Qt::transparent);

TEST(PreviewTest, PictureIsTheElementWithOneCellHeightOfClearBelow) {
    struct Case {
        int kind;
        int rotation;
        QSize size;
        int firstRowBelow;  // the first pixel row under the element's lowest outline
    };
    const Case cases[] = {
        {3, 0, {22, 90}, 82},  // one column of four: column 0 stands half a cell low
        {6, 1, {70, 45}, 28},  // one row of four
        {2, 0, {38, 63}, 46},  // two by two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", rotation " << c.rotation);
        const Element element(c.kind, c.rotation);
        const QImage preview = TMainWin::RenderPreview(element, QApplication::palette());
        ASSERT_EQ(preview.size(), c.size);

        // Every cell of the matrix in its colour, even matrix columns half a cell lower.
        for (int i = 0; i < element.GetRows(); ++i) {
            for (int j = 0; j < element.GetCols(); ++j) {
                const QPoint middle(j * 16 + 11, i * 18 + (j % 2 == 0 ? 9 : 0) + 9);
                const QColor expected =
                    element.GetCell(i, j) ? RgbOf(ElementColors[c.kind]) : Clear;
                EXPECT_EQ(PixelAt(preview, middle), expected) << "matrix cell " << i << ", " << j;
            }
        }
        bool outlineAbove = false;
        for (int x = 0; x < preview.width(); ++x) {
            outlineAbove |= PixelAt(preview, {x, c.firstRowBelow - 1}) == QColor(Qt::black);
            for (int y = c.firstRowBelow; y < preview.height(); ++y) {
                ASSERT_EQ(PixelAt(preview, {x, y}), Clear) << "pixel " << x << ", " << y;
            }
        }
        EXPECT_TRUE(outlineAbove);
    }
}

// The preview was filled with the palette's button face, which shows lighter than the inside of
// the group box around it: the rectangle under the element stood out.
TEST(PreviewTest, PicturesGapsCannotBeToldFromTheGroupBox) {
    TMainWin window;
    window.btnStartClick();
    auto* group = window.findChild<QGroupBox*>("NextDisplay");
    const auto* display = window.findChild<QLabel*>("NextElementDisplay");
    ASSERT_TRUE(group && display);
    const QSize picture = display->pixmap().deviceIndependentSize().toSize();
    // The picture stands centred in the display; the row just under the element's outline.
    const QPoint margin((display->width() - picture.width()) / 2,
                        (display->height() - picture.height()) / 2);
    const QRect shown(display->geometry().topLeft() + margin, picture);
    const QImage seen = group->grab().toImage();
    const int y = shown.bottom() - 2;
    const QColor beside = PixelAt(seen, {shown.left() - 4, y});
    for (int x = shown.left(); x <= shown.right(); ++x) {
        ASSERT_EQ(PixelAt(seen, {x, y}), beside) << "pixel " << x << ", " << y;
    }
}

TEST(PreviewTest, OnAScreenScaledByTwoTheCellsAreDrawnAtItsResolution) {
    const Element element(2, 0);
    const QPalette palette = QApplication::palette();
    const QImage single = TMainWin::RenderPreview(element, palette);
    const QImage twice = TMainWin::RenderPreview(element, palette, 2);
    ASSERT_EQ(twice.size(), single.size() * 2);
    EXPECT_EQ(twice.devicePixelRatio(), 2);

    // Aliased as at scale 1: only the picture's own colours and clear, no blend at an edge.
    const QSet<QRgb> colours = {QColor(Qt::transparent).rgba(), QColor(Qt::black).rgba(),
                                RgbOf(ElementColors[2]).rgba()};
    for (int y = 0; y < twice.height(); ++y) {
        for (int x = 0; x < twice.width(); ++x) {
            ASSERT_TRUE(colours.contains(twice.pixel(x, y))) << "pixel " << x << ", " << y;
        }
    }
    // Not the 1x picture blown up: its slanted edges step by single pixels.
    QImage doubled = single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    EXPECT_NE(twice, doubled);
    EXPECT_EQ(PixelAt(twice, {2 * 11, 2 * 18}), RgbOf(ElementColors[2]));  // the first cell
}

}  // namespace
