#pragma once

#include <cstdint>

// Calls of malloc, calloc and realloc in the whole process so far (operator new and Qt's
// containers come through them too). Counted only on glibc without a sanitizer; 0 elsewhere.
std::int64_t AllocationCount();
