#include "app/About.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QShowEvent>

#include "app/Resources.h"
#include "app/VersionInfo.h"
#include "app/WebLinks.h"
#include "app/WebPage.h"
#include "ui_AboutWin.h"

namespace {

void MakeLink(QLabel& label) {
    QFont font = label.font();
    font.setUnderline(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label.setPalette(palette);
}

}  // namespace

TAboutWin::TAboutWin(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TAboutWin>()), FormStorage1(*this, "TAboutWin") {
    InitResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(size());
    ui->Image2->setPixmap(Artwork(devicePixelRatioF()));
    MakeLink(*ui->WishList);
    MakeLink(*ui->Homepage);
    ui->WishList->adjustSize();
    ui->Homepage->setText(QString::fromUtf8(HomepageUrl));
    ui->Homepage->adjustSize();
    ui->Homepage->move((width() - ui->Homepage->width()) / 2, ui->Homepage->y());
    for (QLabel* link : {ui->Image2, ui->WishList, ui->Homepage}) {
        link->installEventFilter(this);
    }
    connect(ui->Ok, &QPushButton::clicked, this, &QDialog::accept);

    // A dialog without a parent is centred on the screen when shown, unless the form storage
    // has moved it to a stored placement.
    FormStorage1.Restore();
}

TAboutWin::~TAboutWin() = default;

void TAboutWin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TAboutWin::FormShow() {
    // The layout's caption is the format: "Tesmo v%d.%d" and "Copyright %s".
    const QByteArray format = ui->Info->text().toUtf8();
    ui->Info->setText(QString::asprintf(format.constData(), ProgramVersion.major,
                                        ProgramVersion.minor, ProgramVersion.copyright.c_str()));
    ui->Info->adjustSize();
}

void TAboutWin::keyPressEvent(QKeyEvent* event) {
    // The window has no close button and no Cancel: Esc leaves it open, only OK or Enter close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAboutWin::eventFilter(QObject* watched, QEvent* event) {
    // A link is clicked when the left button goes down on it and comes up over it. The second
    // press of a double-click, which comes with a double-click event, arms nothing.
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            FPressedLink = mouse->button() == Qt::LeftButton ? watched : nullptr;
            break;
        }
        case QEvent::MouseButtonDblClick:
            FPressedLink = nullptr;
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                break;
            }
            const bool clicked =
                FPressedLink == watched &&
                static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
            FPressedLink = nullptr;
            if (clicked) {
                OpenLink(watched);
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutWin::OpenLink(const QObject* link) {
    if (link == ui->Image2) {
        Image2Click();
    } else if (link == ui->WishList) {
        WishListClick();
    } else if (link == ui->Homepage) {
        HomepageClick();
    }
}

void TAboutWin::Image2Click() {
    OpenWebPage(ProductPageUrl);
}

void TAboutWin::WishListClick() {
    OpenWebPage(GiftwarePageUrl);
}

void TAboutWin::HomepageClick() {
    OpenWebPage(HomepageUrl);
}
