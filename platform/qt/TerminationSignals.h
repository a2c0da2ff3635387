#pragma once

class QWidget;

// Closes the window through the event loop, as the player's Exit would, when the program is sent
// SIGTERM, SIGINT or SIGHUP or the desktop session ends: whatever the window saves on closing is
// saved then too. Call once, with the main window.
void CloseOnTermination(QWidget& window);
