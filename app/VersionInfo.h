#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The version, product name and copyright line of an executable, read once from its version
// resource. Whatever cannot be read leaves the numbers 0 and the texts empty.
class VersionInfo {
public:
    // Reads the running executable.
    VersionInfo();
    explicit VersionInfo(const std::filesystem::path& executable);

    // The string value name of the first translation (of 040904E4 when there is none) in a version
    // block; empty when it is missing.
    std::string QueryString(std::span<const std::uint8_t> block, std::string_view name) const;

    std::int32_t major = 0;  // the file version is major.minor.release.build
    std::int32_t minor = 0;
    std::int32_t release = 0;
    std::int32_t build = 0;
    std::string copyright;
    std::string productName;
    std::vector<std::string> translations;  // language and code page, "041004E4"

private:
    void Read(const std::filesystem::path& executable);
};

// The program's own version, read before main runs and never changed.
extern const VersionInfo ProgramVersion;
