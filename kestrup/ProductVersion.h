#pragma once

#include <QString>
#include <compare>
#include <cstdint>

namespace kestrup {

// A product version as the update check sees it: major and minor, 0..65535 each, ordered as the
// pair (major, minor).
struct ProductVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;

    // The request's packed form: major in the high 16 bits, minor in the low 16 bits.
    static ProductVersion FromPacked(std::uint32_t packed);
    QString ToString() const;  // "1.2"

    friend auto operator<=>(const ProductVersion&, const ProductVersion&) = default;
};

}  // namespace kestrup
