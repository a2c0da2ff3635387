#include "tests/support/BoardPixels.h"

#include <array>

namespace {

struct Probe {
    QPoint offset;
    bool outline;
};

// Corners at (0, 9) and (22, 9), top edge from x 6 to 16 at y 0, bottom edge at y 18.
constexpr std::array<Probe, 9> CellProbes = {{
    {{11, 9}, false},   // middle
    {{11, 1}, false},   // just under the top edge
    {{11, 17}, false},  // just above the bottom edge
    {{2, 9}, false},    // just right of the left corner
    {{20, 9}, false},   // just left of the right corner
    {{11, 0}, true},    // top edge
    {{11, 18}, true},   // bottom edge
    {{0, 9}, true},     // left corner
    {{22, 9}, true},    // right corner
}};

}  // namespace

QColor PixelAt(const QImage& image, QPoint at) {
    return image.pixelColor(at);
}

QColor RgbOf(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

testing::AssertionResult CellDrawnAt(const QImage& image, QPoint corner, QColor fill) {
    for (const Probe& probe : CellProbes) {
        const QPoint at = corner + probe.offset;
        if (!image.rect().contains(at)) {
            return testing::AssertionFailure()
                   << "probe (" << at.x() << ", " << at.y() << ") lies outside the picture";
        }
        const QColor expected = probe.outline ? QColor(Qt::black) : fill;
        const QColor actual = PixelAt(image, at);
        if (actual != expected) {
            return testing::AssertionFailure()
                   << "cell at (" << corner.x() << ", " << corner.y() << "): pixel (" << at.x()
                   << ", " << at.y() << ") is " << actual.name().toStdString() << ", expected "
                   << expected.name().toStdString();
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CellEmptyAt(const QImage& image, QPoint corner, QColor background) {
    const QPoint middle = corner + CellProbes[0].offset;
    const QColor actual = PixelAt(image, middle);
    if (actual != background) {
        return testing::AssertionFailure()
               << "cell at (" << corner.x() << ", " << corner.y() << ") is drawn: its middle is "
               << actual.name().toStdString();
    }
    return testing::AssertionSuccess();
}
