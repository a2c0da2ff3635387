#pragma once

#include <chrono>
#include <cstdint>

// The seed of the random elements of a game that starts now: the real time in nanoseconds mixed
// with the process id, so that games started within one second, in one copy of the game or in
// two, are dealt different sequences.
unsigned NewGameSeed();

// The seed for a start at `now` in the process `processId`.
unsigned GameSeed(std::chrono::system_clock::time_point now, std::uint64_t processId);
