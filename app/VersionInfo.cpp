#include "app/VersionInfo.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <optional>

#include "platform/version/VersionResource.h"

namespace {

constexpr std::size_t ExecutablePathRoom = 1024;
constexpr std::string_view DefaultTranslation = "040904E4";
constexpr std::uint16_t DefaultLanguage = 0x0409;

std::optional<std::filesystem::path> RunningExecutable() {
    std::array<char, ExecutablePathRoom> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // A path that fills the room may have been cut short and could name some other file.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        return std::nullopt;
    }
    return std::filesystem::path(std::string(path.data(), static_cast<std::size_t>(length)));
}

std::string TranslationKey(std::uint16_t language, std::uint16_t codePage) {
    std::array<char, 9> key{};
    std::snprintf(key.data(), key.size(), "%.4X%.4X", language, codePage);
    return key.data();
}

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

}  // namespace

VersionInfo::VersionInfo() {
    if (const std::optional<std::filesystem::path> executable = RunningExecutable()) {
        Read(*executable);
    }
}

VersionInfo::VersionInfo(const std::filesystem::path& executable) {
    Read(executable);
}

void VersionInfo::Read(const std::filesystem::path& executable) {
    const std::uint32_t size = FileVersionInfoSize(executable);
    if (size == 0) {
        return;
    }
    std::vector<std::uint8_t> block(size);
    if (!ReadFileVersionInfo(executable, block)) {
        return;
    }
    if (const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block)) {
        major = static_cast<std::int32_t>(fixed->fileVersionMS >> 16);
        minor = static_cast<std::int32_t>(fixed->fileVersionMS & 0xFFFF);
        release = static_cast<std::int32_t>(fixed->fileVersionLS >> 16);
        build = static_cast<std::int32_t>(fixed->fileVersionLS & 0xFFFF);
    }
    const auto translation = QueryVersionValue(block, "\\VarFileInfo\\Translation");
    if (translation && translation->size() >= 4) {
        for (std::size_t offset = 0; offset + 4 <= translation->size(); offset += 4) {
            translations.push_back(
                TranslationKey(WordAt(*translation, offset), WordAt(*translation, offset + 2)));
        }
    } else if (translation && !translation->empty()) {
        // Too short for an entry: its first word is the code page. A one-byte value holds only
        // the word's low half; the byte after it is not part of the value.
        const std::uint16_t codePage =
            translation->size() >= 2 ? WordAt(*translation, 0) : (*translation)[0];
        translations.push_back(TranslationKey(DefaultLanguage, codePage));
    }
    copyright = QueryString(block, "LegalCopyright");
    productName = QueryString(block, "ProductName");
}

std::string VersionInfo::QueryString(std::span<const std::uint8_t> block,
                                     std::string_view name) const {
    const std::string key =
        translations.empty() ? std::string(DefaultTranslation) : translations.front();
    const std::string path = "\\StringFileInfo\\" + key + "\\" + std::string(name);
    return QueryVersionString(block, path).value_or(std::string());
}
