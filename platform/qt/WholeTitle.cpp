#include "platform/qt/WholeTitle.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

namespace {

// The frame's icon and its close, minimise and maximise buttons, with their gaps, in lines of
// the title's text.
constexpr int FrameControlsInLines = 6;

}  // namespace

int WholeTitleWidth(const QWidget& window) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window.windowTitle()) +
           FrameControlsInLines * metrics.height();
}

void KeepTitleWhole(QDialog& dialog) {
    const int width = WholeTitleWidth(dialog);
    dialog.setMinimumWidth(width);
    // A dialog that Qt lays out (a message box, an input dialog) takes its width from its layout
    // each time it shows, and may build the layout only then: its text, which spans the dialog,
    // gets the room.
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    QLabel* text = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))
                       : dialog.findChild<QLabel*>();
    if (text) {
        const QStyle& style = *dialog.style();
        const int margins = style.pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog) +
                            style.pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
        text->setMinimumWidth(width - margins);
    }
}
