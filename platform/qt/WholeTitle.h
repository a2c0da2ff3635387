#pragma once

class QDialog;
class QWidget;

// The width a window needs for its frame to show its whole title beside the frame's icon and
// buttons; the title bar's font is the window manager's, so this is a generous guess.
int WholeTitleWidth(const QWidget& window);

// Makes a dialog at least as wide as WholeTitleWidth; call it once the dialog has its texts.
void KeepTitleWhole(QDialog& dialog);
