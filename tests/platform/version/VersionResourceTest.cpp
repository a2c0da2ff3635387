#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>

#include "platform/version/VersionBlockWriter.h"
#include "platform/version/VersionResource.h"
#include "tests/support/ElfImage.h"
#include "tests/support/TestDirs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// An ASCII text as UTF-16LE with its terminating zero.
Bytes Utf16(std::string_view ascii) {
    Bytes bytes;
    for (const char c : ascii) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

Bytes Dwords(std::initializer_list<std::uint32_t> dwords) {
    Bytes bytes;
    for (const std::uint32_t dword : dwords) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(dword >> shift));
        }
    }
    return bytes;
}

FixedFileInfo FileVersion(std::uint32_t ms, std::uint32_t ls) {
    FixedFileInfo fixed;
    fixed.fileVersionMS = ms;
    fixed.fileVersionLS = ls;
    fixed.productVersionMS = 0x00010000;
    return fixed;
}

const std::vector<VersionStringTable> TesmoStrings = {{
    .language = 0x0410,
    .codePage = 0x04E4,
    .strings = {{"CompanyName", "Quenlar"},
                {"FileDescription", "Tesmo, a falling-block puzzle on hexagons"},
                {"FileVersion", "1.1.1.32"},
                {"InternalName", ""},
                {"LegalCopyright", "(C) 2026 Quenlar"},
                {"LegalTrademarks", ""},
                {"OriginalFilename", "tesmo"},
                {"ProductName", "Tesmo"},
                {"ProductVersion", "1.0.0.0"},
                {"Comments", ""}},
}};

Bytes TesmoBlock() {
    return SerializeVersionNode(
        MakeVersionInfo(FileVersion(0x00010001, 0x00010020), TesmoStrings));
}

// Where the node with this key starts: six bytes before its key.
std::size_t NodeOffset(const Bytes& block, std::string_view key) {
    const Bytes pattern = Utf16(key);
    const auto found = std::search(block.begin(), block.end(), pattern.begin(), pattern.end());
    EXPECT_NE(found, block.end()) << key;
    return static_cast<std::size_t>(found - block.begin()) - 6;
}

void SetWord(Bytes& block, std::size_t offset, std::uint16_t word) {
    block[offset] = static_cast<std::uint8_t>(word & 0xFF);
    block[offset + 1] = static_cast<std::uint8_t>(word >> 8);
}

constexpr std::string_view ProductName = "\\StringFileInfo\\041004E4\\ProductName";
constexpr std::string_view TranslationPath = "\\VarFileInfo\\Translation";

// ---- Layout ----

TEST(VersionBlockLayout, MatchesTheWindowsLayoutByteForByte) {
    // Each node: wLength, wValueLength, wType, key, padding to 32 bits, value, children.
    const Bytes stringFileInfo = Concat({
        // StringFileInfo: 78 bytes, text, no value
        {0x4E, 0, 0, 0, 1, 0},
        Utf16("StringFileInfo"),
        // its table: 42 bytes
        {0x2A, 0, 0, 0, 1, 0},
        Utf16("041004E4"),
        // the string: 18 bytes, a value of 3 characters
        {0x12, 0, 3, 0, 1, 0},
        Utf16("A"),
        {0, 0},
        Utf16("xy"),
    });
    const Bytes varFileInfo = Concat({
        // VarFileInfo: 68 bytes, text, no value
        {0x44, 0, 0, 0, 1, 0},
        Utf16("VarFileInfo"),
        {0, 0},
        // Translation: 36 bytes, a binary value of 4 bytes
        {0x24, 0, 4, 0, 0, 0},
        Utf16("Translation"),
        {0, 0},
        {0x10, 0x04, 0xE4, 0x04},
    });
    const Bytes expected = Concat({
        // VS_VERSION_INFO: 240 bytes, a binary value of 52 bytes
        {0xF0, 0, 0x34, 0, 0, 0},
        Utf16("VS_VERSION_INFO"),
        {0, 0},
        Dwords({0xFEEF04BD, 0x00010000, 0x00020003, 0x00040005, 0x00010000, 0, 0x3F, 0, 0x00040004,
                1, 0, 0, 0}),
        stringFileInfo,
        {0, 0},  // the next sibling starts on a 32-bit boundary
        varFileInfo,
    });

    const std::vector<VersionStringTable> tables = {{0x0410, 0x04E4, {{"A", "xy"}}}};
    EXPECT_EQ(SerializeVersionNode(MakeVersionInfo(FileVersion(0x00020003, 0x00040005), tables)),
              expected);
}

TEST(VersionBlockLayout, RefusesANodeLongerThanItsLengthFieldHolds) {
    const VersionNode fits = MakeStringNode("Comments", std::string(32'000, 'x'));
    const VersionNode tooLong = MakeStringNode("Comments", std::string(33'000, 'x'));
    EXPECT_NO_THROW(SerializeVersionNode(fits));
    EXPECT_THROW(SerializeVersionNode(tooLong), std::length_error);
}

TEST(VersionBlockLayout, ParsesDottedVersions) {
    using Parts = std::array<std::uint16_t, 4>;
    const std::vector<std::pair<std::string_view, std::optional<Parts>>> cases = {
        {"1.1.1.32", Parts{1, 1, 1, 32}},
        {"1.2", Parts{1, 2, 0, 0}},
        {"65535.0.0.7", Parts{65535, 0, 0, 7}},
        {"65536.0.0.0", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.", std::nullopt},
        {"v1.2", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, parts] : cases) {
        EXPECT_EQ(ParseDottedVersion(text), parts) << text;
    }
}

// ---- Queries on a block ----

TEST(VersionBlockQuery, FindsFixedInfoTranslationAndStrings) {
    const Bytes block = TesmoBlock();

    const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->fileVersionMS, 0x00010001u);
    EXPECT_EQ(fixed->fileVersionLS, 0x00010020u);
    EXPECT_EQ(fixed->productVersionMS, 0x00010000u);

    const auto translation = QueryVersionValue(block, TranslationPath);
    ASSERT_TRUE(translation);
    EXPECT_EQ(Bytes(translation->begin(), translation->end()), Bytes({0x10, 0x04, 0xE4, 0x04}));

    for (const auto& [name, text] : TesmoStrings[0].strings) {
        EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041004E4\\" + name), text) << name;
    }
}

TEST(VersionBlockQuery, PathsMatchWholeKeysIgnoringAsciiCase) {
    const Bytes block = TesmoBlock();
    const std::vector<std::pair<std::string_view, std::optional<std::string>>> cases = {
        {"\\stringfileinfo\\041004e4\\PRODUCTNAME", "Tesmo"},
        {"\\StringFileInfo\\041004E4\\Product", std::nullopt},
        {"\\StringFileInfo\\041004E4\\ProductNameX", std::nullopt},
        {"\\StringFileInfo\\041004E4\\ProductName\\Deeper", std::nullopt},
        {"\\StringFileInfo\\040904E4\\ProductName", std::nullopt},
        {"\\StringFileInfo\\ProductName", std::nullopt},
        {"\\VarFileInfo\\Translation", std::nullopt},  // binary, not text
    };
    for (const auto& [path, text] : cases) {
        EXPECT_EQ(QueryVersionString(block, path), text) << path;
    }
    const auto root = QueryVersionValue(block, "\\");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->size(), FixedFileInfoSize);
}

TEST(VersionBlockQuery, ConvertsTextToUtf8UpToTheFirstZero) {
    const std::string copyright = "\xC2\xA9 2026 Quenlar \xF0\x9F\x99\x82";
    VersionNode strings = MakeStringFileInfo({{0x0410, 0x04E4, {{"LegalCopyright", copyright}}}});
    std::vector<VersionNode>& table = strings.children.front().children;
    table.push_back({.key = "Comments", .text = true, .value = Concat({Utf16("ab"), Utf16("cd")})});
    table.push_back({.key = "LegalTrademarks", .text = true, .value = {0x00, 0xD8, 'x', 0, 0, 0}});
    const Bytes block = SerializeVersionNode(MakeVersionRoot(FileVersion(0, 0), {strings}));

    EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041004E4\\LegalCopyright"), copyright);
    EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041004E4\\Comments"), "ab");
    // A lone surrogate becomes U+FFFD.
    EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041004E4\\LegalTrademarks"),
              "\xEF\xBF\xBDx");
}

TEST(VersionBlockQuery, TruncatedBlockFindsNothing) {
    const Bytes block = TesmoBlock();
    for (std::size_t size = 0; size < block.size(); ++size) {
        const std::span<const std::uint8_t> cut(block.data(), size);
        EXPECT_FALSE(QueryFixedFileInfo(cut)) << size;
        EXPECT_FALSE(QueryVersionValue(cut, TranslationPath)) << size;
        EXPECT_FALSE(QueryVersionString(cut, ProductName)) << size;
    }
}

TEST(VersionBlockQuery, CorruptedNodesAreNotFound) {
    struct Case {
        std::string_view name;
        std::function<void(Bytes&)> corrupt;
        bool fixedFound;
        bool productNameFound;
    };
    const std::vector<Case> cases = {
        {"root key is not VS_VERSION_INFO", [](Bytes& b) { b[6] = 'X'; }, false, false},
        {"root longer than the block",
         [](Bytes& b) { SetWord(b, 0, static_cast<std::uint16_t>(b.size() + 4)); }, false, false},
        {"root shorter than its header", [](Bytes& b) { SetWord(b, 0, 5); }, false, false},
        {"fixed info with a wrong signature", [](Bytes& b) { b[40] ^= 0xFF; }, false, true},
        {"fixed info shorter than 52 bytes", [](Bytes& b) { SetWord(b, 2, 48); }, false, false},
        {"string longer than its table",
         [](Bytes& b) { SetWord(b, NodeOffset(b, "ProductName"), 0xFFFF); }, true, false},
        {"zero-length string node", [](Bytes& b) { SetWord(b, NodeOffset(b, "ProductName"), 0); },
         true, false},
        {"string value running past its node",
         [](Bytes& b) { SetWord(b, NodeOffset(b, "ProductName") + 2, 200); }, true, false},
        {"key cut off by the node's length",
         [](Bytes& b) { SetWord(b, NodeOffset(b, "ProductName"), 6 + 8); }, true, false},
        {"string table longer than StringFileInfo",
         [](Bytes& b) { SetWord(b, NodeOffset(b, "041004E4"), 0xFFF0); }, true, false},
    };
    for (const Case& c : cases) {
        Bytes block = TesmoBlock();
        c.corrupt(block);
        EXPECT_EQ(QueryFixedFileInfo(block).has_value(), c.fixedFound) << c.name;
        EXPECT_EQ(QueryVersionString(block, ProductName).has_value(), c.productNameFound)
            << c.name;
    }
}

// ---- The section in an ELF image ----

Bytes ImageWithVersion(ElfClass elfClass, const Bytes& block) {
    return MakeElfImage(elfClass, {{".text", {0xC3}},
                                   {".tesmo_versionX", {1, 2, 3}},
                                   {".bss", {}, SHT_NOBITS},
                                   {std::string(VersionSectionName), block}});
}

constexpr std::size_t VersionSectionIndex = 4;
constexpr std::size_t NamesSectionIndex = 5;

std::optional<Bytes> FindVersionBytes(const Bytes& image) {
    const ByteSpanSource source(image);
    const std::optional<FileExtent> section = FindElfSection(source, VersionSectionName);
    if (!section) {
        return std::nullopt;
    }
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(section->offset),
                 image.begin() + static_cast<std::ptrdiff_t>(section->offset + section->size));
}

TEST(ElfSectionSearch, FindsTheSectionByItsWholeNameInBothClasses) {
    const Bytes block = TesmoBlock();
    EXPECT_EQ(FindVersionBytes(ImageWithVersion(ElfClass::Elf64, block)), block);
    EXPECT_EQ(FindVersionBytes(ImageWithVersion(ElfClass::Elf32, block)), block);
    EXPECT_FALSE(FindVersionBytes(MakeElfImage(ElfClass::Elf64, {{".data", block}})));
}

TEST(ElfSectionSearch, FollowsExtendedSectionNumbering) {
    Bytes image = ImageWithVersion(ElfClass::Elf64, TesmoBlock());
    const Elf64_Ehdr header = ReadHeader(image);
    EditSectionHeader(image, 0, [&](Elf64_Shdr& first) {
        first.sh_size = header.e_shnum;
        first.sh_link = header.e_shstrndx;
    });
    EditHeader(image, [](Elf64_Ehdr& h) {
        h.e_shnum = 0;
        h.e_shstrndx = SHN_XINDEX;
    });
    EXPECT_EQ(FindVersionBytes(image), TesmoBlock());
}

TEST(ElfSectionSearch, TruncatedImageFindsNothing) {
    for (const ElfClass elfClass : {ElfClass::Elf32, ElfClass::Elf64}) {
        const Bytes image = ImageWithVersion(elfClass, TesmoBlock());
        for (std::size_t size = 0; size < image.size(); ++size) {
            EXPECT_FALSE(FindVersionBytes(Bytes(image.begin(), image.begin() + size))) << size;
        }
    }
}

TEST(ElfSectionSearch, MalformedImageFindsNothing) {
    constexpr std::uint64_t Huge = std::numeric_limits<std::uint64_t>::max() - 8;
    struct Case {
        std::string_view name;
        std::function<void(Bytes&)> corrupt;
    };
    const auto header = [](auto edit) { return [edit](Bytes& image) { EditHeader(image, edit); }; };
    const auto section = [](std::size_t index, auto edit) {
        return [index, edit](Bytes& image) { EditSectionHeader(image, index, edit); };
    };
    const std::vector<Case> cases = {
        {"no ELF magic", [](Bytes& image) { image[EI_MAG1] = 'e'; }},
        {"big-endian", [](Bytes& image) { image[EI_DATA] = ELFDATA2MSB; }},
        {"unknown class", [](Bytes& image) { image[EI_CLASS] = 3; }},
        {"no section table", header([](Elf64_Ehdr& h) { h.e_shoff = 0; })},
        {"section table past the end", header([](Elf64_Ehdr& h) { h.e_shoff += 8; })},
        {"section table offset overflowing", header([&](Elf64_Ehdr& h) { h.e_shoff = Huge; })},
        {"section headers too small", header([](Elf64_Ehdr& h) { h.e_shentsize -= 1; })},
        {"more sections than the file holds", header([](Elf64_Ehdr& h) { h.e_shnum = 0xFF00; })},
        {"extended numbering without a count", header([](Elf64_Ehdr& h) { h.e_shnum = 0; })},
        {"no name table", header([](Elf64_Ehdr& h) { h.e_shstrndx = SHN_UNDEF; })},
        {"name table index out of range", header([](Elf64_Ehdr& h) { h.e_shstrndx = h.e_shnum; })},
        {"name table past the end",
         section(NamesSectionIndex, [&](Elf64_Shdr& s) { s.sh_offset = Huge; })},
        {"name table size overflowing",
         section(NamesSectionIndex, [&](Elf64_Shdr& s) { s.sh_size = Huge; })},
        {"name offset past the name table",
         section(VersionSectionIndex, [](Elf64_Shdr& s) { s.sh_name = 0x10000; })},
        {"name without its zero inside the table",
         [](Bytes& image) {
             Elf64_Shdr version{};
             EditSectionHeader(image, VersionSectionIndex, [&](Elf64_Shdr& s) { version = s; });
             EditSectionHeader(image, NamesSectionIndex, [&](Elf64_Shdr& s) {
                 s.sh_size = version.sh_name + VersionSectionName.size();
             });
         }},
        {"version section without contents",
         section(VersionSectionIndex, [](Elf64_Shdr& s) { s.sh_type = SHT_NOBITS; })},
        {"version section past the end",
         section(VersionSectionIndex, [](Elf64_Shdr& s) { s.sh_size = 0x100000; })},
        {"version section offset overflowing",
         section(VersionSectionIndex, [&](Elf64_Shdr& s) { s.sh_offset = Huge; })},
    };
    for (const Case& c : cases) {
        Bytes image = ImageWithVersion(ElfClass::Elf64, TesmoBlock());
        c.corrupt(image);
        EXPECT_FALSE(FindVersionBytes(image)) << c.name;
    }
}

// ---- Files ----

TEST(VersionFile, SizeAndReadOfTheBlockInAFile) {
    const std::filesystem::path dir = FreshTestDir();
    const Bytes block = TesmoBlock();
    const auto file = WriteBytesFile(dir / "program", ImageWithVersion(ElfClass::Elf64, block));

    ASSERT_EQ(FileVersionInfoSize(file), block.size());
    Bytes read(block.size());
    ASSERT_TRUE(ReadFileVersionInfo(file, read));
    EXPECT_EQ(read, block);

    // A smaller buffer gets the block's beginning, which is then too short to query.
    Bytes start(block.size() / 2);
    ASSERT_TRUE(ReadFileVersionInfo(file, start));
    EXPECT_TRUE(std::equal(start.begin(), start.end(), block.begin()));
    EXPECT_FALSE(QueryVersionString(start, ProductName));
}

TEST(VersionFile, FilesWithoutAUsableBlockHaveSizeZero) {
    const std::filesystem::path dir = FreshTestDir();
    const std::string text = "#!/bin/sh\necho not an executable\n";
    const std::vector<std::pair<std::string_view, std::filesystem::path>> cases = {
        {"missing file", dir / "missing"},
        {"directory", dir},
        {"empty file", WriteBytesFile(dir / "empty", Bytes{})},
        {"script", WriteBytesFile(dir / "script", Bytes(text.begin(), text.end()))},
        {"no version section",
         WriteBytesFile(dir / "plain", MakeElfImage(ElfClass::Elf64, {{".text", {0xC3}}}))},
        {"empty version section",
         WriteBytesFile(dir / "empty-section", ImageWithVersion(ElfClass::Elf64, {}))},
        {"section too long for a block",
         WriteBytesFile(dir / "long-section",
                        ImageWithVersion(ElfClass::Elf64, Bytes(0x10000, 0)))},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(FileVersionInfoSize(file), 0u) << name;
        Bytes block(16);
        EXPECT_FALSE(ReadFileVersionInfo(file, block)) << name;
    }
    const Bytes longest = ImageWithVersion(ElfClass::Elf64, Bytes(0xFFFF, 0));
    EXPECT_EQ(FileVersionInfoSize(WriteBytesFile(dir / "longest", longest)), 0xFFFFu);
}

}  // namespace
