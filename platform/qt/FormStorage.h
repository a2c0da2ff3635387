#pragma once

#include <string>

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

// A window's placement kept in the user's store under Software\Quenlar\Tesmo\Forms\<window
// class>: "Left", "Top" (the top-left corner of the normal window's frame), "ShowCmd" and the
// "PixelsPerInch" it was saved at. Saved whenever the window is hidden (closed) and when the
// storage goes while it is shown. Where the window system does not let a program place its
// windows (Wayland), the placement is neither restored nor saved.
class FormStorage : public QObject {
public:
    static constexpr const char* FormsKey = "Software\\Quenlar\\Tesmo\\Forms";

    FormStorage(QWidget& window, QString windowClass);
    ~FormStorage() override;

    FormStorage(const FormStorage&) = delete;
    FormStorage& operator=(const FormStorage&) = delete;

    void Save() const;
    // Moves the window to the stored place, only at the same logical DPI and only where a screen
    // still shows it. Called once the window has its own position and size and before it is
    // first shown: a window system places a window's frame only where it is asked to before
    // the window first maps; a move after that, before the frame is known, places the client
    // area instead.
    void Restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string KeyPath() const;
    bool IsNormal() const;

    QWidget& window;
    const QString windowClass;
    // Client-area origin less frame origin of the window, as last seen in its normal state.
    QPoint frameOffset;
};
