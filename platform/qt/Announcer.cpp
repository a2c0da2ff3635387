/*
 * Passes news to assistive technology through an empty widget: a factory gives it the Notification
 * role, and Tell renames it while hidden, then shows it.
 */
#include "platform/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* NotificationFor(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window) {
    static const bool installed = [] {
        QAccessible::installFactory(&NotificationFor);
        return true;
    }();
    static_cast<void>(installed);
    setObjectName(QStringLiteral("Announcer"));
    // Nothing to see: it takes no room and no input.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::Tell(const QString& news) {
    // Hiding first makes the show below a real change even when earlier news left the widget
    // shown.
    hide();
    setAccessibleName(news);
    show();
}
