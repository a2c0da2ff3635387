#include "bench/AllocationCount.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<std::int64_t> allocations{0};

}  // namespace

std::int64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// A sanitizer's allocator wraps these functions itself: counting is left to glibc builds without.
#if defined(__SANITIZE_ADDRESS__)
#define TESMO_ALLOCATOR_WRAPPED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TESMO_ALLOCATOR_WRAPPED 1
#endif
#endif

#if defined(__GLIBC__) && !defined(TESMO_ALLOCATOR_WRAPPED)
// The executable's own definitions come first in symbol lookup, so every library's calls land
// here; glibc's allocator still does the work.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* pointer, std::size_t size) noexcept;

void* malloc(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
}
#endif
