#include "kestrup/ProductVersion.h"

namespace kestrup {

ProductVersion ProductVersion::FromPacked(std::uint32_t packed) {
    return {static_cast<std::uint16_t>(packed >> 16), static_cast<std::uint16_t>(packed & 0xFFFFu)};
}

QString ProductVersion::ToString() const {
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

}  // namespace kestrup
