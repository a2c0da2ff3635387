#pragma once

// Opens a web address in the user's browser. Whether that worked is not looked at: without a
// browser the click simply shows nothing.
void OpenWebPage(const char* url);
