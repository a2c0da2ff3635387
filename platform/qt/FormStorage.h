#pragma once

#include <string>

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

// A window's placement kept in the user's store under Software\Quenlar\Tesmo\Forms\<window
// class>: "Left", "Top", "ShowCmd" and the "PixelsPerInch" it was saved at. Restored when the
// window is first shown, only at the same logical DPI and only where a screen still shows it;
// saved whenever the window is hidden (closed) and when the storage goes while it is shown.
class FormStorage : public QObject {
public:
    static constexpr const char* FormsKey = "Software\\Quenlar\\Tesmo\\Forms";

    FormStorage(QWidget& window, QString windowClass);
    ~FormStorage() override;

    FormStorage(const FormStorage&) = delete;
    FormStorage& operator=(const FormStorage&) = delete;

    void Save() const;
    void Restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string KeyPath() const;

    QWidget& window_;
    const QString windowClass_;
    bool restored_ = false;
};
