#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>

#include "app/VersionInfo.h"
#include "platform/version/VersionBlockWriter.h"
#include "platform/version/VersionResource.h"
#include "tests/support/ElfImage.h"
#include "tests/support/TestDirs.h"

extern char** environ;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path ThisExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Bytes ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs objcopy with these arguments, no shell involved; true when it succeeded.
bool RunObjcopy(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), TESMO_OBJCOPY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Expected {
    std::array<std::int32_t, 4> version{};
    std::vector<std::string> translations;
    std::string copyright;
    std::string productName;
};

void ExpectVersionInfo(const VersionInfo& info, const Expected& expected) {
    EXPECT_EQ((std::array{info.major, info.minor, info.release, info.build}), expected.version);
    EXPECT_EQ(info.translations, expected.translations);
    EXPECT_EQ(info.copyright, expected.copyright);
    EXPECT_EQ(info.productName, expected.productName);
}

const Expected TesmoVersion = {{1, 1, 1, 32}, {"041004E4"}, "(C) 2026 Quenlar", "Tesmo"};
const Expected NoVersion = {};

// ---- This test program carries the real block, generated at build time ----

TEST(ProgramVersion, ReadsTheRunningExecutableBeforeMain) {
    ExpectVersionInfo(ProgramVersion, TesmoVersion);
    ExpectVersionInfo(VersionInfo(), TesmoVersion);
    ExpectVersionInfo(VersionInfo(ThisExecutable()), TesmoVersion);
}

TEST(ProgramVersion, SectionHoldsExactlyTheGeneratedBlock) {
    const std::filesystem::path dir = FreshTestDir();
    const std::filesystem::path dumped = dir / "section.bin";
    ASSERT_TRUE(
        RunObjcopy({"-O", "binary", "--only-section=.tesmo_version", ThisExecutable(), dumped}));
    const Bytes generated = ReadWholeFile(TESMO_VERSION_BLOCK_FILE);
    EXPECT_EQ(ReadWholeFile(dumped), generated);

    Bytes block(FileVersionInfoSize(ThisExecutable()));
    ASSERT_TRUE(ReadFileVersionInfo(ThisExecutable(), block));
    EXPECT_EQ(block, generated);
    ASSERT_GE(block.size(), 2u);
    EXPECT_EQ(block[0] | block[1] << 8, static_cast<int>(block.size()));  // the root's wLength

    // The strings that VersionInfo does not read, as the strings file gives them.
    const std::vector<std::pair<std::string, std::string>> otherStrings = {
        {"CompanyName", "Quenlar"},
        {"FileVersion", "1.1.1.32"},
        {"InternalName", ""},
        {"LegalTrademarks", ""},
        {"OriginalFilename", "tesmo"},
        {"ProductVersion", "1.0.0.0"},
        {"Comments", ""}};
    for (const auto& [name, text] : otherStrings) {
        EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041004E4\\" + name), text) << name;
    }
    const std::optional<FixedFileInfo> fixed = QueryFixedFileInfo(block);
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->productVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->productVersionLS, 0u);
}

TEST(VersionInfoFile, WithoutAVersionBlockNumbersAreZeroAndTextsEmpty) {
    const std::filesystem::path dir = FreshTestDir();
    const std::filesystem::path stripped = dir / "stripped";
    ASSERT_TRUE(RunObjcopy({"--remove-section=.tesmo_version", ThisExecutable(), stripped}));
    ExpectVersionInfo(VersionInfo(stripped), NoVersion);

    const std::string text = "not an executable\n";
    ExpectVersionInfo(VersionInfo(WriteBytesFile(dir / "text", Bytes(text.begin(), text.end()))),
                      NoVersion);
    ExpectVersionInfo(VersionInfo(dir / "missing"), NoVersion);
}

// ---- Crafted blocks ----

FixedFileInfo FileVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                          std::uint16_t build) {
    FixedFileInfo fixed;
    fixed.fileVersionMS = std::uint32_t{major} << 16 | minor;
    fixed.fileVersionLS = std::uint32_t{release} << 16 | build;
    return fixed;
}

VersionStringTable Table(std::uint16_t language, std::uint16_t codePage, std::string copyright,
                         std::string productName) {
    return {language, codePage, {{"LegalCopyright", copyright}, {"ProductName", productName}}};
}

TEST(VersionInfoFile, ReadsCraftedBlocks) {
    const FixedFileInfo v1 = FileVersion(1, 1, 1, 32);
    const VersionStringTable italian = Table(0x0410, 0x04E4, "(C) Italian", "Tesmo IT");
    const VersionStringTable english = Table(0x0409, 0x04B0, "(C) English", "Tesmo EN");
    const VersionStringTable fallback = Table(0x0409, 0x04E4, "(C) Fallback", "Tesmo US");
    const VersionStringTable shortKey = Table(0x0409, 0x0410, "(C) Short", "Tesmo short");
    const auto withTranslation = [&](Bytes translation) {
        return MakeVersionRoot(v1, {MakeStringFileInfo({italian, fallback, shortKey}),
                                    MakeVarFileInfo(std::move(translation))});
    };
    FixedFileInfo badSignature = v1;
    badSignature.signature = 0xFEEF04BC;
    const auto cut = [](Bytes block, std::size_t size) {
        block.resize(size);
        return block;
    };

    struct Case {
        std::string_view name;
        Bytes block;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"file version 2.3.0.0",
         SerializeVersionNode(MakeVersionInfo(FileVersion(2, 3, 0, 0), {italian})),
         {{2, 3, 0, 0}, {"041004E4"}, "(C) Italian", "Tesmo IT"}},
        {"two translations: strings of the first",
         SerializeVersionNode(MakeVersionInfo(v1, {english, italian})),
         {{1, 1, 1, 32}, {"040904B0", "041004E4"}, "(C) English", "Tesmo EN"}},
        {"two-byte translation: the default language with that code page",
         SerializeVersionNode(withTranslation({0x10, 0x04})),
         {{1, 1, 1, 32}, {"04090410"}, "(C) Short", "Tesmo short"}},
        {"one-byte translation: only the low half of the word",
         SerializeVersionNode(withTranslation({0x10})),
         {{1, 1, 1, 32}, {"04090010"}, "", ""}},
        {"six-byte translation: one whole entry",
         SerializeVersionNode(withTranslation({0x10, 0x04, 0xE4, 0x04, 0x09, 0x04})),
         {{1, 1, 1, 32}, {"041004E4"}, "(C) Italian", "Tesmo IT"}},
        {"empty translation: the default key",
         SerializeVersionNode(withTranslation({})),
         {{1, 1, 1, 32}, {}, "(C) Fallback", "Tesmo US"}},
        {"no VarFileInfo: the default key",
         SerializeVersionNode(MakeVersionRoot(v1, {MakeStringFileInfo({italian, fallback})})),
         {{1, 1, 1, 32}, {}, "(C) Fallback", "Tesmo US"}},
        {"missing strings are empty",
         SerializeVersionNode(
             MakeVersionInfo(v1, {{0x0410, 0x04E4, {{"CompanyName", "Quenlar"}}}})),
         {{1, 1, 1, 32}, {"041004E4"}, "", ""}},
        {"empty product name",
         SerializeVersionNode(MakeVersionInfo(v1, {Table(0x0410, 0x04E4, "(C) Italian", "")})),
         {{1, 1, 1, 32}, {"041004E4"}, "(C) Italian", ""}},
        {"fixed info with a wrong signature keeps the strings",
         SerializeVersionNode(MakeVersionInfo(badSignature, {italian})),
         {{0, 0, 0, 0}, {"041004E4"}, "(C) Italian", "Tesmo IT"}},
        {"truncated block", cut(SerializeVersionNode(MakeVersionInfo(v1, {italian})), 100),
         NoVersion},
    };

    const std::filesystem::path dir = FreshTestDir();
    int number = 0;
    for (const Case& c : cases) {
        const std::filesystem::path file =
            WriteBytesFile(dir / ("case" + std::to_string(++number)),
                      MakeElfImage(ElfClass::Elf64, {{std::string(VersionSectionName), c.block}}));
        SCOPED_TRACE(c.name);
        ExpectVersionInfo(VersionInfo(file), c.expected);
    }
}

}  // namespace
