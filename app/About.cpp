#include "app/About.h"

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
    // has moved it to a stored placement by then.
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

bool TAboutWin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->Image2) {
            Image2Click();
        } else if (watched == ui->WishList) {
            WishListClick();
        } else if (watched == ui->Homepage) {
            HomepageClick();
        }
    }
    return QDialog::eventFilter(watched, event);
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
