#pragma once

// Kestrup, the update-check library: one exported function with C linkage, KSTP_CheckUpdate.
// Everything else in libkestrup.so is hidden.

#include <cstddef>
#include <cstdint>

#define KESTRUP_EXPORT __attribute__((visibility("default")))

// What the caller hands to KSTP_CheckUpdate. The caller zeroes every byte (memset) before
// filling the fields, so the padding of 64-bit builds is zero too. Texts are zero-terminated
// UTF-8 and stay valid for the duration of the call.
struct UpdateRequest {
    const char* productName;  // shown as the title and matched against the descriptor; may be ""
    const char* updateUrl;    // http or https address of the update descriptor
    std::uint32_t version;    // installed version: major in the high 16 bits, minor in the low 16
    std::uint32_t reserved1;  // 0
    const char* homeUrl;      // the maker's site; not used by this library
    const char* registryKey;  // the program's key in the store, e.g. "Software\\Quenlar\\Tesmo"
    std::uint32_t reserved2;  // 0
};

// The field order is the original 28-byte record's; pointers are as wide as the platform's.
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(offsetof(UpdateRequest, productName) == 0);
static_assert(offsetof(UpdateRequest, updateUrl) == 4);
static_assert(offsetof(UpdateRequest, version) == 8);
static_assert(offsetof(UpdateRequest, reserved1) == 12);
static_assert(offsetof(UpdateRequest, homeUrl) == 16);
static_assert(offsetof(UpdateRequest, registryKey) == 20);
static_assert(offsetof(UpdateRequest, reserved2) == 24);
static_assert(sizeof(UpdateRequest) == 28);
#else
static_assert(offsetof(UpdateRequest, productName) == 0);
static_assert(offsetof(UpdateRequest, updateUrl) == 8);
static_assert(offsetof(UpdateRequest, version) == 16);
static_assert(offsetof(UpdateRequest, reserved1) == 20);
static_assert(offsetof(UpdateRequest, homeUrl) == 24);
static_assert(offsetof(UpdateRequest, registryKey) == 32);
static_assert(offsetof(UpdateRequest, reserved2) == 40);
static_assert(sizeof(UpdateRequest) == 48);
#endif

// The only flags value: check now and tell the user the outcome in message boxes.
inline constexpr std::int32_t KSTP_FLAG_INTERACTIVE = 1;

// Results of KSTP_CheckUpdate. 0 means the check completed; every other value means it did not.
inline constexpr std::int32_t KSTP_RESULT_CHECKED = 0;  // the user was told "up to date" or "newer"
// A null request, flags other than KSTP_FLAG_INTERACTIVE (nothing is shown for those), or an
// update address that is missing or not http(s).
inline constexpr std::int32_t KSTP_RESULT_INVALID_REQUEST = 1;
// No QApplication, or called from another thread than the application's: nothing was shown.
inline constexpr std::int32_t KSTP_RESULT_NO_APPLICATION = 2;
// The descriptor could not be fetched: offline, refused, HTTP error, timeout, bad redirects.
inline constexpr std::int32_t KSTP_RESULT_FETCH_FAILED = 3;
// The descriptor was fetched but is malformed, too large or for another product.
inline constexpr std::int32_t KSTP_RESULT_MALFORMED = 4;
// The user cancelled the check; nothing more was shown.
inline constexpr std::int32_t KSTP_RESULT_CANCELLED = 5;

// Checks for a newer version and tells the user, synchronously: returns once the user has
// closed the last message box. Never downloads or runs anything; a newer version only offers to
// open its page in the browser. Must be called on the thread of an existing QApplication.
extern "C" KESTRUP_EXPORT std::int32_t KSTP_CheckUpdate(const UpdateRequest* request,
                                                        std::int32_t flags);
