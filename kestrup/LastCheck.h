#pragma once

// The time of the last completed check, kept in the store under the caller's key.

#include <QDateTime>
#include <string_view>

class Registry;

namespace kestrup {

inline constexpr std::string_view LastCheckSubkey = "Kestrup";
inline constexpr std::string_view LastCheckValue = "LastCheck";

// The caller's key must stay inside the caller's part of the store: a relative path of
// backslash-separated names, none of them empty, "." or "..", and no control characters.
bool IsAcceptableRegistryKey(std::string_view key);

// Writes when, as ISO-8601 UTC text (REG_SZ), to value LastCheck of key <registryKey>\Kestrup.
// False when the key is not acceptable (nothing is written then) or the store failed.
[[nodiscard]] bool StoreLastCheck(Registry& store, std::string_view registryKey,
                                  const QDateTime& when);

}  // namespace kestrup
