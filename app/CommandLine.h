#pragma once

#include <optional>

// The program's own options, read before any window opens and with no display: -h/--help and
// --version print and end the program, anything else that is not one of Qt's own options
// (-platform, -style, ...) ends it with the usage on standard error. Qt's options stay in argv
// for the application object. Returns the exit status when the program ends here, nothing when
// the game is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
