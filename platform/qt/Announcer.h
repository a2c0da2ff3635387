#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader news that no control shows, whatever has the focus: an invisible
// notification that appears with the news as its name. Qt 6.4 has no announcements of its own,
// and sends a changed name or description to AT-SPI without its text, which Orca cannot read;
// a notification that shows, Orca reads from the object itself.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget& window);

    void Tell(const QString& news);
};
