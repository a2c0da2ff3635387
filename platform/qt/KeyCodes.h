#pragma once

#include <cstdint>

class QKeyEvent;

// The Windows virtual-key code of a key the game understands, or 0 for any other key.
std::uint16_t ToVirtualKey(const QKeyEvent& event);
