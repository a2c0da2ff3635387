#pragma once

// Lays out VS_VERSIONINFO blocks: used by the build-time generator of the executable's block and by
// tests that need crafted ones. Not linked into the program.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/version/VersionResource.h"

// One node of a block: header, key, value, then its children, each part on a 32-bit boundary.
struct VersionNode {
    std::string key;  // UTF-8, stored as UTF-16LE
    bool text = false;
    // Stored as is. A text node holds UTF-16LE characters with a terminating zero, and its stored
    // value length counts characters instead of bytes.
    std::vector<std::uint8_t> value{};
    std::vector<VersionNode> children{};
};

// The strings of one language and code page, in the order they are stored.
struct VersionStringTable {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::vector<std::pair<std::string, std::string>> strings{};
};

// A "String" node whose value is text, UTF-8 in, UTF-16LE stored.
VersionNode MakeStringNode(std::string_view key, std::string_view text);

// "StringFileInfo" with one table per entry, each named by its language and code page as eight
// upper-case hexadecimal digits ("041004E4").
VersionNode MakeStringFileInfo(const std::vector<VersionStringTable>& tables);

// "VarFileInfo" with a "Translation" holding exactly the given bytes.
VersionNode MakeVarFileInfo(std::vector<std::uint8_t> translation);

// The Translation value listing the tables' languages and code pages, in their order.
std::vector<std::uint8_t> TranslationValue(const std::vector<VersionStringTable>& tables);

// The root "VS_VERSION_INFO" node holding the fixed file information.
VersionNode MakeVersionRoot(const FixedFileInfo& fixed, std::vector<VersionNode> children);

// A complete resource: fixed information, the string tables and the translation list for them.
VersionNode MakeVersionInfo(const FixedFileInfo& fixed,
                            const std::vector<VersionStringTable>& tables);

// The node's bytes, children laid out in order. Throws std::length_error when a node's length
// does not fit its 16-bit field.
std::vector<std::uint8_t> SerializeVersionNode(const VersionNode& node);

// "1.1.1.32" as four 16-bit parts; missing trailing parts are 0 ("1.2" is 1.2.0.0). Nullopt for
// anything but one to four dot-separated decimal numbers up to 65535.
std::optional<std::array<std::uint16_t, 4>> ParseDottedVersion(std::string_view text);
