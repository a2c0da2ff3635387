#include "engine/GameSeed.h"

#include <unistd.h>

namespace {

// A bijective mix of 64 bits (the SplitMix64 finaliser): inputs a nanosecond or one process id
// apart give seeds that differ in about half their bits, so that nearby seeds of a simple
// generator do not start alike.
std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

unsigned GameSeed(std::chrono::system_clock::time_point now, std::uint64_t processId) {
    const auto nanoseconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
    const std::uint64_t mixed = Mix(nanoseconds ^ Mix(processId));
    return static_cast<unsigned>(mixed ^ (mixed >> 32));
}

unsigned NewGameSeed() {
    return GameSeed(std::chrono::system_clock::now(), static_cast<std::uint64_t>(getpid()));
}
