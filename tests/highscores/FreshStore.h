#pragma once

#include <cstdlib>

#include "tests/registry/TestStore.h"

// Points the user's store at an empty directory of the running test's own, before anything that
// reads it (a score table, a window with a placement) is made.
inline void UseFreshStore() {
    setenv("XDG_CONFIG_HOME", FreshTestDir().c_str(), 1);
}
