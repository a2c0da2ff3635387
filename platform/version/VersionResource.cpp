#include "platform/version/VersionResource.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

// Little-endian integer at offset; the caller has checked that it lies inside bytes.
template <typename T>
T ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<T>(bytes[offset + i]) << (8 * i);
    }
    return value;
}

// ---- ELF ----

// A regular file read with pread; one that cannot be opened reads as empty.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(const std::filesystem::path& file)
        : fd(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status {};
        if (fd >= 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
            size = static_cast<std::uint64_t>(status.st_size);
        }
    }
    ~FileByteSource() override {
        if (fd >= 0) {
            close(fd);
        }
    }
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    std::uint64_t Size() const override { return size; }

    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
        if (offset > size || out.size() > size - offset) {
            return false;
        }
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t got =
                pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;  // an error, or the file shrank under us
            }
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int fd;
    std::uint64_t size = 0;
};

// The fields of the ELF header and section headers that the search needs, the same for both
// classes once read.
struct ElfLayout {
    bool is64 = false;
    std::uint64_t sectionTableOffset = 0;
    std::uint64_t sectionHeaderSize = 0;
    std::uint64_t sectionCount = 0;
    std::uint64_t namesIndex = 0;
};

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

std::optional<SectionHeader> ReadSectionHeader(const ByteSource& image, const ElfLayout& layout,
                                               std::uint64_t index) {
    const std::uint64_t offset = layout.sectionTableOffset + index * layout.sectionHeaderSize;
    if (layout.is64) {
        std::array<std::uint8_t, sizeof(Elf64_Shdr)> raw{};
        if (!image.ReadAt(offset, raw)) {
            return std::nullopt;
        }
        return SectionHeader{
            .name = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf64_Shdr, sh_name)),
            .type = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf64_Shdr, sh_type)),
            .offset = ReadLittleEndian<std::uint64_t>(raw, offsetof(Elf64_Shdr, sh_offset)),
            .size = ReadLittleEndian<std::uint64_t>(raw, offsetof(Elf64_Shdr, sh_size)),
            .link = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf64_Shdr, sh_link)),
        };
    }
    std::array<std::uint8_t, sizeof(Elf32_Shdr)> raw{};
    if (!image.ReadAt(offset, raw)) {
        return std::nullopt;
    }
    return SectionHeader{
        .name = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf32_Shdr, sh_name)),
        .type = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf32_Shdr, sh_type)),
        .offset = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf32_Shdr, sh_offset)),
        .size = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf32_Shdr, sh_size)),
        .link = ReadLittleEndian<std::uint32_t>(raw, offsetof(Elf32_Shdr, sh_link)),
    };
}

// Header fields as stored, before extended numbering is resolved.
std::optional<ElfLayout> ReadElfHeader(const ByteSource& image) {
    std::array<std::uint8_t, sizeof(Elf64_Ehdr)> raw{};
    std::span<const std::uint8_t> header(raw);
    if (!image.ReadAt(0, std::span(raw).first(EI_NIDENT))) {
        return std::nullopt;
    }
    if (raw[EI_MAG0] != ELFMAG0 || raw[EI_MAG1] != ELFMAG1 || raw[EI_MAG2] != ELFMAG2 ||
        raw[EI_MAG3] != ELFMAG3 || raw[EI_DATA] != ELFDATA2LSB) {
        return std::nullopt;
    }
    ElfLayout layout;
    if (raw[EI_CLASS] == ELFCLASS64) {
        if (!image.ReadAt(0, raw)) {
            return std::nullopt;
        }
        layout.is64 = true;
        layout.sectionTableOffset =
            ReadLittleEndian<std::uint64_t>(header, offsetof(Elf64_Ehdr, e_shoff));
        layout.sectionHeaderSize =
            ReadLittleEndian<std::uint16_t>(header, offsetof(Elf64_Ehdr, e_shentsize));
        layout.sectionCount =
            ReadLittleEndian<std::uint16_t>(header, offsetof(Elf64_Ehdr, e_shnum));
        layout.namesIndex =
            ReadLittleEndian<std::uint16_t>(header, offsetof(Elf64_Ehdr, e_shstrndx));
    } else if (raw[EI_CLASS] == ELFCLASS32) {
        if (!image.ReadAt(0, std::span(raw).first(sizeof(Elf32_Ehdr)))) {
            return std::nullopt;
        }
        layout.sectionTableOffset =
            ReadLittleEndian<std::uint32_t>(header, offsetof(Elf32_Ehdr, e_shoff));
        layout.sectionHeaderSize =
            ReadLittleEndian<std::uint16_t>(header, offsetof(Elf32_Ehdr, e_shentsize));
        layout.sectionCount =
            ReadLittleEndian<std::uint16_t>(header, offsetof(Elf32_Ehdr, e_shnum));
        layout.namesIndex =
            ReadLittleEndian<std::uint16_t>(header, offsetof(Elf32_Ehdr, e_shstrndx));
    } else {
        return std::nullopt;
    }
    const std::uint64_t minimumHeaderSize = layout.is64 ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr);
    if (layout.sectionTableOffset == 0 || layout.sectionHeaderSize < minimumHeaderSize) {
        return std::nullopt;
    }
    return layout;
}

// The layout with extended numbering resolved and the whole section table inside the image, so
// that the number of headers read is bounded by the image's size.
std::optional<ElfLayout> ReadElfLayout(const ByteSource& image) {
    std::optional<ElfLayout> layout = ReadElfHeader(image);
    if (!layout) {
        return std::nullopt;
    }
    // More than 0xff00 sections: the header holds 0 and SHN_XINDEX, section 0 the real values.
    if (layout->sectionCount == 0 || layout->namesIndex == SHN_XINDEX) {
        const std::optional<SectionHeader> first = ReadSectionHeader(image, *layout, 0);
        if (!first) {
            return std::nullopt;
        }
        if (layout->sectionCount == 0) {
            layout->sectionCount = first->size;
        }
        if (layout->namesIndex == SHN_XINDEX) {
            layout->namesIndex = first->link;
        }
    }
    const std::uint64_t size = image.Size();
    if (layout->sectionTableOffset > size ||
        layout->sectionCount > (size - layout->sectionTableOffset) / layout->sectionHeaderSize ||
        layout->namesIndex == SHN_UNDEF || layout->namesIndex >= layout->sectionCount) {
        return std::nullopt;
    }
    return layout;
}

bool HasContentsInside(const SectionHeader& section, std::uint64_t imageSize) {
    return section.type != SHT_NOBITS && section.offset <= imageSize &&
           section.size <= imageSize - section.offset;
}

bool SectionNameIs(const ByteSource& image, const SectionHeader& names, std::uint32_t nameOffset,
                   std::string_view name) {
    const std::uint64_t needed = name.size() + 1;  // with its terminating zero
    if (nameOffset > names.size || needed > names.size - nameOffset) {
        return false;
    }
    std::vector<std::uint8_t> stored(needed);
    if (!image.ReadAt(names.offset + nameOffset, stored)) {
        return false;
    }
    return stored.back() == 0 && std::equal(name.begin(), name.end(), stored.begin());
}

std::optional<FileExtent> FindVersionSection(const ByteSource& image) {
    std::optional<FileExtent> section = FindElfSection(image, VersionSectionName);
    if (!section || section->size == 0 ||
        section->size > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    return section;
}

// ---- VS_VERSIONINFO ----

constexpr std::size_t NodeHeaderSize = 6;  // wLength, wValueLength, wType
constexpr std::uint16_t TextNode = 1;

std::size_t AlignTo32Bits(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// One node of the block, as offsets into it. Every range lies inside its parent's.
struct Node {
    std::size_t end = 0;  // wLength past the node's start
    std::uint16_t type = 0;
    std::size_t keyBegin = 0;
    std::size_t keyEnd = 0;  // the terminating zero character
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
    std::size_t childrenBegin = 0;
};

std::optional<Node> ReadNode(std::span<const std::uint8_t> block, std::size_t begin,
                             std::size_t limit) {
    if (begin > limit || limit - begin < NodeHeaderSize) {
        return std::nullopt;
    }
    const std::uint16_t length = ReadLittleEndian<std::uint16_t>(block, begin);
    const std::uint16_t valueLength = ReadLittleEndian<std::uint16_t>(block, begin + 2);
    Node node;
    node.type = ReadLittleEndian<std::uint16_t>(block, begin + 4);
    if (length < NodeHeaderSize || length > limit - begin) {
        return std::nullopt;
    }
    node.end = begin + length;
    node.keyBegin = begin + NodeHeaderSize;
    node.keyEnd = node.keyBegin;
    while (node.keyEnd + 2 <= node.end &&
           ReadLittleEndian<std::uint16_t>(block, node.keyEnd) != 0) {
        node.keyEnd += 2;
    }
    if (node.keyEnd + 2 > node.end) {
        return std::nullopt;
    }
    // A text value's length counts UTF-16 characters, a binary value's bytes.
    const std::size_t valueBytes =
        node.type == TextNode ? valueLength * std::size_t{2} : valueLength;
    node.valueBegin = std::min(AlignTo32Bits(node.keyEnd + 2), node.end);
    if (valueBytes > node.end - node.valueBegin) {
        return std::nullopt;
    }
    node.valueEnd = node.valueBegin + valueBytes;
    node.childrenBegin = AlignTo32Bits(node.valueEnd);
    return node;
}

std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    constexpr char32_t Replacement = 0xFFFD;
    std::string text;
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t c = ReadLittleEndian<std::uint16_t>(bytes, 2 * i);
        if (c == 0) {
            break;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
            const char32_t low = ReadLittleEndian<std::uint16_t>(bytes, 2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;  // a surrogate without its other half
        }
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool KeyIs(std::span<const std::uint8_t> block, const Node& node, std::string_view key) {
    const std::string stored =
        Utf16LeToUtf8(block.subspan(node.keyBegin, node.keyEnd - node.keyBegin));
    return std::equal(stored.begin(), stored.end(), key.begin(), key.end(),
                      [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

std::optional<Node> FindChild(std::span<const std::uint8_t> block, const Node& parent,
                              std::string_view key) {
    std::size_t offset = parent.childrenBegin;
    while (offset < parent.end) {
        const std::optional<Node> child = ReadNode(block, offset, parent.end);
        if (!child) {
            return std::nullopt;
        }
        if (KeyIs(block, *child, key)) {
            return child;
        }
        offset = AlignTo32Bits(child->end);
    }
    return std::nullopt;
}

std::optional<Node> FindNode(std::span<const std::uint8_t> block, std::string_view path) {
    std::optional<Node> node = ReadNode(block, 0, block.size());
    if (!node || !KeyIs(block, *node, "VS_VERSION_INFO")) {
        return std::nullopt;
    }
    while (node && !path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view key = path.substr(0, separator);
        path =
            separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
        if (!key.empty()) {
            node = FindChild(block, *node, key);
        }
    }
    return node;
}

}  // namespace

bool ByteSpanSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (offset > bytes.size() || out.size() > bytes.size() - offset) {
        return false;
    }
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
}

std::optional<FileExtent> FindElfSection(const ByteSource& image, std::string_view name) {
    const std::optional<ElfLayout> layout = ReadElfLayout(image);
    if (!layout) {
        return std::nullopt;
    }
    const std::optional<SectionHeader> names =
        ReadSectionHeader(image, *layout, layout->namesIndex);
    if (!names || !HasContentsInside(*names, image.Size())) {
        return std::nullopt;
    }
    for (std::uint64_t index = 0; index < layout->sectionCount; ++index) {
        const std::optional<SectionHeader> section = ReadSectionHeader(image, *layout, index);
        if (!section) {
            return std::nullopt;
        }
        if (HasContentsInside(*section, image.Size()) &&
            SectionNameIs(image, *names, section->name, name)) {
            return FileExtent{.offset = section->offset, .size = section->size};
        }
    }
    return std::nullopt;
}

std::uint32_t FileVersionInfoSize(const std::filesystem::path& file) {
    const std::optional<FileExtent> section = FindVersionSection(FileByteSource(file));
    return section ? static_cast<std::uint32_t>(section->size) : 0;
}

bool ReadFileVersionInfo(const std::filesystem::path& file, std::span<std::uint8_t> block) {
    const FileByteSource image(file);
    const std::optional<FileExtent> section = FindVersionSection(image);
    if (!section) {
        return false;
    }
    const std::size_t count = std::min<std::uint64_t>(section->size, block.size());
    return image.ReadAt(section->offset, block.first(count));
}

std::optional<std::span<const std::uint8_t>> QueryVersionValue(std::span<const std::uint8_t> block,
                                                               std::string_view path) {
    const std::optional<Node> node = FindNode(block, path);
    if (!node) {
        return std::nullopt;
    }
    return block.subspan(node->valueBegin, node->valueEnd - node->valueBegin);
}

std::optional<std::string> QueryVersionString(std::span<const std::uint8_t> block,
                                              std::string_view path) {
    const std::optional<Node> node = FindNode(block, path);
    if (!node || node->type != TextNode) {
        return std::nullopt;
    }
    return Utf16LeToUtf8(block.subspan(node->valueBegin, node->valueEnd - node->valueBegin));
}

std::optional<FixedFileInfo> QueryFixedFileInfo(std::span<const std::uint8_t> block) {
    const std::optional<std::span<const std::uint8_t>> value = QueryVersionValue(block, "\\");
    if (!value || value->size() < FixedFileInfoSize) {
        return std::nullopt;
    }
    FixedFileInfo info;
    for (std::size_t i = 0; i < FixedFileInfoWords.size(); ++i) {
        info.*FixedFileInfoWords[i] = ReadLittleEndian<std::uint32_t>(*value, 4 * i);
    }
    if (info.signature != FixedFileInfoSignature) {
        return std::nullopt;
    }
    return info;
}
