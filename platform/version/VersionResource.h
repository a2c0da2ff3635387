#pragma once

// The executable's version resource: a VS_VERSIONINFO block exactly as Windows lays it out
// (little-endian words, UTF-16LE keys and texts, every node on a 32-bit boundary counted from the
// block's start), kept in an ELF section of its own. Plain C++, no Qt.
//
// Files and blocks are outside input: every length and offset is checked, and whatever is
// truncated or malformed counts as "not found".

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view VersionSectionName = ".tesmo_version";

inline constexpr std::uint32_t FixedFileInfoSignature = 0xFEEF04BD;
inline constexpr std::size_t FixedFileInfoSize = 52;

// VS_FIXEDFILEINFO, the value of the block's root: thirteen little-endian 32-bit words in this
// order. The defaults describe an application for 32-bit Windows NT with no flags set.
struct FixedFileInfo {
    std::uint32_t signature = FixedFileInfoSignature;
    std::uint32_t structVersion = 0x00010000;
    std::uint32_t fileVersionMS = 0;  // major << 16 | minor
    std::uint32_t fileVersionLS = 0;  // release << 16 | build
    std::uint32_t productVersionMS = 0;
    std::uint32_t productVersionLS = 0;
    std::uint32_t fileFlagsMask = 0x3F;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOS = 0x00040004;
    std::uint32_t fileType = 1;
    std::uint32_t fileSubtype = 0;
    std::uint32_t fileDateMS = 0;
    std::uint32_t fileDateLS = 0;
};

// The words of VS_FIXEDFILEINFO in the order the block holds them.
inline constexpr std::array<std::uint32_t FixedFileInfo::*, 13> FixedFileInfoWords = {
    &FixedFileInfo::signature,        &FixedFileInfo::structVersion,
    &FixedFileInfo::fileVersionMS,    &FixedFileInfo::fileVersionLS,
    &FixedFileInfo::productVersionMS, &FixedFileInfo::productVersionLS,
    &FixedFileInfo::fileFlagsMask,    &FixedFileInfo::fileFlags,
    &FixedFileInfo::fileOS,           &FixedFileInfo::fileType,
    &FixedFileInfo::fileSubtype,      &FixedFileInfo::fileDateMS,
    &FixedFileInfo::fileDateLS,
};
static_assert(FixedFileInfoWords.size() * 4 == FixedFileInfoSize);

// Random access to the bytes of an ELF image, a file or a buffer.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills out from offset; false, with out undefined, unless all of it lies inside the image.
    virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

class ByteSpanSource : public ByteSource {
public:
    explicit ByteSpanSource(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    std::uint64_t Size() const override { return bytes.size(); }
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::span<const std::uint8_t> bytes;
};

struct FileExtent {
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The first section called name that has contents (not SHT_NOBITS) lying wholly inside the image.
// Little-endian ELF32 and ELF64, extended section numbering included; anything else is nullopt.
std::optional<FileExtent> FindElfSection(const ByteSource& image, std::string_view name);

// Size in bytes of the version block of an executable file; 0 when the file cannot be read, is not
// a little-endian ELF file, is malformed, or has no version section of at most 65535 bytes (the
// most a block's 16-bit length can describe).
std::uint32_t FileVersionInfoSize(const std::filesystem::path& file);

// Copies the file's version block into block, as much of it as fits; false when the file has no
// block or cannot be read.
bool ReadFileVersionInfo(const std::filesystem::path& file, std::span<std::uint8_t> block);

// Looks a value up in a block the way VerQueryValue does. The path is a backslash-separated list of
// keys from the root, compared case-insensitively in ASCII: "\" is the root,
// "\VarFileInfo\Translation" the translation list, "\StringFileInfo\041004E4\ProductName" a string.
// Gives the value's bytes as stored, a view into block; for a text value these are its UTF-16LE
// characters, terminating zero included.
std::optional<std::span<const std::uint8_t>> QueryVersionValue(std::span<const std::uint8_t> block,
                                                               std::string_view path);

// A text value (node type 1) converted to UTF-8, up to its first zero character.
std::optional<std::string> QueryVersionString(std::span<const std::uint8_t> block,
                                              std::string_view path);

// The root's value when it is a VS_FIXEDFILEINFO: at least 52 bytes with the right signature.
std::optional<FixedFileInfo> QueryFixedFileInfo(std::span<const std::uint8_t> block);
