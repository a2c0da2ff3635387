#pragma once

#include <cstdint>

#include "kestrup/Kestrup.h"
#include "kestrup/UpdateFetcher.h"

namespace kestrup {

// KSTP_CheckUpdate with the fetch limits as a parameter, so that tests can make them short.
std::int32_t RunUpdateCheck(const UpdateRequest* request, std::int32_t flags,
                            const FetchLimits& limits);

}  // namespace kestrup
