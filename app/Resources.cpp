#include "app/Resources.h"

#include <QtCore/qglobal.h>

void InitResources() {
    Q_INIT_RESOURCE(tesmo);
}

QIcon ApplicationIcon() {
    QIcon icon(":/tesmo.ico");
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1/example.quenlar.Tesmo.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

QPixmap Artwork(qreal devicePixelRatio) {
    if (devicePixelRatio <= 1) {
        return QPixmap(":/artwork.bmp");
    }
    QPixmap artwork(":/artwork@2x.bmp");
    artwork.setDevicePixelRatio(2);
    return artwork;
}
