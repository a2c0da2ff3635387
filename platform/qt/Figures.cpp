#include "platform/qt/Figures.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyle>

namespace {

// Paints, under the label's own painting, what its parent shows there, from a picture taken
// when first needed and again whenever either of them changes how it looks.
class Backdrop : public QObject {
public:
    static constexpr const char* Name = "figureBackdrop";

    explicit Backdrop(QLabel& label) : QObject(&label), label(label) {
        setObjectName(QLatin1String(Name));
        label.setAttribute(Qt::WA_OpaquePaintEvent);
        // A label that may change its size asks its parent to lay it out anew with every text,
        // one more event every second for a clock.
        label.setFixedSize(label.size());
        label.installEventFilter(this);
        label.parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Paint:
                if (watched == &label) {
                    Paint(static_cast<QPaintEvent&>(*event));
                }
                break;
            case QEvent::Resize: {
                // New margins come with a resize to the same size.
                const auto& resize = static_cast<const QResizeEvent&>(*event);
                if (resize.size() != resize.oldSize()) {
                    picture = QPixmap();
                }
                break;
            }
            case QEvent::Move:
            case QEvent::PaletteChange:
            case QEvent::StyleChange:
            case QEvent::FontChange:
            case QEvent::EnabledChange:
            case QEvent::LanguageChange:
                picture = QPixmap();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Paint(const QPaintEvent& event) {
        const qreal ratio = label.devicePixelRatioF();
        if (picture.isNull() || picture.devicePixelRatio() != ratio) {
            picture = QPixmap((QSizeF(label.size()) * ratio).toSize());
            picture.setDevicePixelRatio(ratio);
            label.parentWidget()->render(&picture, QPoint(), QRegion(label.geometry()),
                                         QWidget::DrawWindowBackground);
        }
        QPainter painter(&label);
        painter.setClipRegion(event.region());
        painter.drawPixmap(0, 0, picture);
    }

    QLabel& label;
    QPixmap picture;
};

}  // namespace

void ShowFigure(QLabel& label, const QString& text) {
    if (!label.findChild<QObject*>(QLatin1String(Backdrop::Name), Qt::FindDirectChildrenOnly)) {
        new Backdrop(label);
    }
    const QRect whole = label.rect();
    // The text's box, a pixel larger where needed so that it stands exactly in the middle: the
    // text centred in it is then where centring in the whole label puts it, to a fraction.
    const QSize textSize = label.fontMetrics().size(0, text);
    const QSize boxSize(textSize.width() + ((whole.width() - textSize.width()) & 1),
                        textSize.height() + ((whole.height() - textSize.height()) & 1));
    const QRect box =
        QStyle::alignedRect(label.layoutDirection(), label.alignment(), boxSize, whole);
    // A new margin repaints the whole label once: only when the text's size changes.
    const QMargins margins(box.left() - whole.left(), box.top() - whole.top(),
                           whole.right() - box.right(), whole.bottom() - box.bottom());
    if (label.contentsMargins() != margins) {
        label.setContentsMargins(margins);
    }
    label.setText(text);
}
