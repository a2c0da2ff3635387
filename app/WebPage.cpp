#include "app/WebPage.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebPage(const char* url) {
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}
