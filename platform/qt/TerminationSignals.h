#pragma once

class QWidget;

// From SIGTERM, SIGINT, SIGHUP or the end of the desktop session on, every window of the program
// is closed as the player would close it, the dialogs first and the main window last, and a
// window that opens while the dialogs' modal loops unwind is closed as soon as it shows. Whatever
// a window saves on closing is saved then too, and the program leaves through its normal exit
// path. Call once, with the main window.
void CloseOnTermination(QWidget& mainWindow);
