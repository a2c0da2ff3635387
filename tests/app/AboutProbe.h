#pragma once

#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>
#include <QUrl>

#include "kestrup/Kestrup.h"
#include "tests/support/ModalScript.h"

// Catches every web page the program opens while it lives, instead of a browser.
class OpenedPages : public QObject {
    Q_OBJECT

public:
    OpenedPages();
    ~OpenedPages() override;

    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl& url);
};

// A step for the About window: reads its Info caption, then presses Enter.
ModalScript::Step ReadInfoThenPressEnter(QString& info);

// The update request holds productName, version and the program's constants, and zero in every
// other byte.
void ExpectUpdateRequest(const UpdateRequest& request, const char* productName,
                         std::uint32_t version);
