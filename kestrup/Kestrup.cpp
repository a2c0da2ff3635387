#include "kestrup/Kestrup.h"

#include "kestrup/UpdateCheck.h"

extern "C" KESTRUP_EXPORT std::int32_t KSTP_CheckUpdate(const UpdateRequest* request,
                                                        std::int32_t flags) {
    return kestrup::RunUpdateCheck(request, flags, kestrup::FetchLimits{});
}
