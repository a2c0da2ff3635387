#include "platform/version/VersionBlockWriter.h"

#include <cstdio>
#include <stdexcept>

namespace {

void AppendWord(std::vector<std::uint8_t>& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

void AppendDword(std::vector<std::uint8_t>& out, std::uint32_t dword) {
    AppendWord(out, static_cast<std::uint16_t>(dword & 0xFFFF));
    AppendWord(out, static_cast<std::uint16_t>(dword >> 16));
}

void WriteWord(std::vector<std::uint8_t>& out, std::size_t offset, std::size_t word) {
    if (word > 0xFFFF) {
        throw std::length_error("version block node longer than 65535 bytes");
    }
    out[offset] = static_cast<std::uint8_t>(word & 0xFF);
    out[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

// Offsets count from the block's start, which is the start of out.
void PadTo32Bits(std::vector<std::uint8_t>& out) {
    out.resize((out.size() + 3) & ~std::size_t{3}, 0);
}

// UTF-16LE characters of a UTF-8 text, without a terminating zero.
std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || length > text.size() - i) {
            throw std::invalid_argument("not UTF-8: " + std::string(text));
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                throw std::invalid_argument("not UTF-8: " + std::string(text));
            }
            c = (c << 6) | (next & 0x3F);
        }
        constexpr std::array<char32_t, 5> SmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
        if (c < SmallestOfLength[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            throw std::invalid_argument("not UTF-8: " + std::string(text));
        }
        if (c >= 0x10000) {
            AppendWord(out, static_cast<std::uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            AppendWord(out, static_cast<std::uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            AppendWord(out, static_cast<std::uint16_t>(c));
        }
        i += length;
    }
    return out;
}

std::string TableKey(std::uint16_t language, std::uint16_t codePage) {
    std::array<char, 9> key{};
    std::snprintf(key.data(), key.size(), "%04X%04X", language, codePage);
    return key.data();
}

void AppendNode(const VersionNode& node, std::vector<std::uint8_t>& out) {
    if (node.text && node.value.size() % 2 != 0) {
        throw std::invalid_argument("text value of odd length in " + node.key);
    }
    const std::size_t begin = out.size();
    out.resize(begin + 6, 0);  // wLength, wValueLength and wType, written last
    const std::vector<std::uint8_t> key = Utf8ToUtf16Le(node.key);
    out.insert(out.end(), key.begin(), key.end());
    AppendWord(out, 0);
    if (!node.value.empty() || !node.children.empty()) {
        PadTo32Bits(out);
    }
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const VersionNode& child : node.children) {
        PadTo32Bits(out);
        AppendNode(child, out);
    }
    WriteWord(out, begin, out.size() - begin);
    WriteWord(out, begin + 2, node.text ? node.value.size() / 2 : node.value.size());
    WriteWord(out, begin + 4, node.text ? 1 : 0);
}

}  // namespace

VersionNode MakeStringNode(std::string_view key, std::string_view text) {
    std::vector<std::uint8_t> value = Utf8ToUtf16Le(text);
    AppendWord(value, 0);
    return VersionNode{.key = std::string(key), .text = true, .value = std::move(value)};
}

VersionNode MakeStringFileInfo(const std::vector<VersionStringTable>& tables) {
    VersionNode info{.key = "StringFileInfo", .text = true};
    for (const VersionStringTable& table : tables) {
        VersionNode& node = info.children.emplace_back(
            VersionNode{.key = TableKey(table.language, table.codePage), .text = true});
        for (const auto& [name, text] : table.strings) {
            node.children.push_back(MakeStringNode(name, text));
        }
    }
    return info;
}

VersionNode MakeVarFileInfo(std::vector<std::uint8_t> translation) {
    return VersionNode{
        .key = "VarFileInfo",
        .text = true,
        .children = {VersionNode{.key = "Translation", .value = std::move(translation)}},
    };
}

std::vector<std::uint8_t> TranslationValue(const std::vector<VersionStringTable>& tables) {
    std::vector<std::uint8_t> value;
    for (const VersionStringTable& table : tables) {
        AppendWord(value, table.language);
        AppendWord(value, table.codePage);
    }
    return value;
}

VersionNode MakeVersionRoot(const FixedFileInfo& fixed, std::vector<VersionNode> children) {
    std::vector<std::uint8_t> value;
    for (const auto word : FixedFileInfoWords) {
        AppendDword(value, fixed.*word);
    }
    return VersionNode{
        .key = "VS_VERSION_INFO", .value = std::move(value), .children = std::move(children)};
}

VersionNode MakeVersionInfo(const FixedFileInfo& fixed,
                            const std::vector<VersionStringTable>& tables) {
    return MakeVersionRoot(fixed,
                           {MakeStringFileInfo(tables), MakeVarFileInfo(TranslationValue(tables))});
}

std::vector<std::uint8_t> SerializeVersionNode(const VersionNode& node) {
    std::vector<std::uint8_t> out;
    AppendNode(node, out);
    return out;
}

std::optional<std::array<std::uint16_t, 4>> ParseDottedVersion(std::string_view text) {
    std::array<std::uint16_t, 4> parts{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (true) {
        if (count == parts.size() || i == text.size() || text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        std::uint32_t part = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            part = part * 10 + static_cast<std::uint32_t>(text[i] - '0');
            if (part > 0xFFFF) {
                return std::nullopt;
            }
            ++i;
        }
        parts[count++] = static_cast<std::uint16_t>(part);
        if (i == text.size()) {
            return parts;
        }
        if (text[i] != '.') {
            return std::nullopt;
        }
        ++i;
    }
}
