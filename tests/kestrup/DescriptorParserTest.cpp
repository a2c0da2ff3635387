/*
 * Checks which descriptor texts ParseDescriptor accepts and which error it gives for the others. A
 * table of whole texts covers lines, keys, encoding and product, while separate tests vary only
 * the version, only the page or only the size inside an otherwise good descriptor, so that the
 * error can have just one cause. Further tests look at the parsed fields, which the table does not
 * compare. The parser is called directly on bytes in memory, with no state kept between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kestrup/DescriptorParser.h"

using kestrup::DescriptorError;
using kestrup::ParseDescriptor;
using namespace std::literals;

namespace {

struct ParseCase {
    const char* name;
    // A view with its own length, because some rows contain zero bytes that would end a C string
    // early.
    std::string_view text;
    // Passed to ParseDescriptor as the product to expect, which need not be the one in the text.
    const char* expectedProduct;
    DescriptorError error;
};

// Makes googletest print the case by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.name;
}

// Also the base that the size test pads, so it must stay valid and well below the size limit.
constexpr std::string_view Good =
    "# Tesmo update descriptor\n"
    "product: Tesmo\n"
    "version: 1.2\n"
    "page: https://updates.example/tesmo/\n";

// Several rows have more than one fault, and they fix which one is reported. A lone malformed line
// gives BadLine although the required keys are missing too, and the PNG header gives NotUtf8
// although it also holds control characters. The sv suffix keeps the zero bytes: without it the
// NulByte text would end after "product: Tes".
const ParseCase parseCases[] = {
    {"Canonical", Good, "Tesmo", DescriptorError::None},
    {"AnyProductWhenNoneExpected", "product: Other\nversion: 1.2\npage: http://a.example/\n", "",
     DescriptorError::None},
    {"CrLfCommentsBlanksTabsNoFinalNewline",
     "\r\n  # comment\r\nproduct:\tTesmo \t\r\n\r\nversion:1.2\r\npage:   https://a.example/x",
     "Tesmo", DescriptorError::None},
    {"UnknownKeyIsIgnored", "notes: soon\nproduct: Tesmo\nversion: 1.2\npage: https://a.example/\n",
     "Tesmo", DescriptorError::None},
    {"ByteOrderMarkIsIgnored",
     "\xEF\xBB\xBFproduct: Tesmo\nversion: 1.2\npage: https://a.example/\n", "Tesmo",
     DescriptorError::None},
    {"UnicodeProduct", "product: T\xC3\xA9smo\nversion: 1.2\npage: https://a.example/\n",
     "T\xC3\xA9smo", DescriptorError::None},

    {"Empty", "", "Tesmo", DescriptorError::MissingKey},
    {"OnlyComments", "# product: Tesmo\n", "Tesmo", DescriptorError::MissingKey},
    {"MissingPage", "product: Tesmo\nversion: 1.2\n", "Tesmo", DescriptorError::MissingKey},
    {"MissingVersion", "product: Tesmo\npage: https://a.example/\n", "Tesmo",
     DescriptorError::MissingKey},
    {"DuplicateVersion", "product: Tesmo\nversion: 1.2\nversion: 1.3\npage: https://a.example/\n",
     "Tesmo", DescriptorError::DuplicateKey},
    {"DuplicateUnknownKey", "x: 1\nx: 1\nproduct: Tesmo\nversion: 1.2\npage: https://a.example/\n",
     "Tesmo", DescriptorError::DuplicateKey},
    {"EmptyValue", "product:\nversion: 1.2\npage: https://a.example/\n", "Tesmo",
     DescriptorError::EmptyValue},
    {"NoColon", "product Tesmo\n", "Tesmo", DescriptorError::BadLine},
    {"NoKey", ": Tesmo\n", "Tesmo", DescriptorError::BadLine},
    {"UpperCaseKey", "Product: Tesmo\n", "Tesmo", DescriptorError::BadLine},
    {"IndentedKey", " product: Tesmo\n", "Tesmo", DescriptorError::BadLine},
    {"BlankInKey", "prod uct: Tesmo\n", "Tesmo", DescriptorError::BadLine},
    {"HtmlErrorPage", "<html><body>Not found</body></html>\n", "Tesmo", DescriptorError::BadLine},
    {"ProductMismatch", "product: Other\nversion: 1.2\npage: https://a.example/\n", "Tesmo",
     DescriptorError::ProductMismatch},
    {"ProductCaseMismatch", "product: tesmo\nversion: 1.2\npage: https://a.example/\n", "Tesmo",
     DescriptorError::ProductMismatch},
    {"NulByte", "product: Tes\0mo\nversion: 1.2\npage: https://a.example/\n"sv, "",
     DescriptorError::ControlCharacter},
    {"LoneCarriageReturn", "product: Tesmo\rversion: 1.2\npage: https://a.example/\n", "",
     DescriptorError::ControlCharacter},
    {"Escape", "product: \x1b[31mTesmo\nversion: 1.2\npage: https://a.example/\n", "",
     DescriptorError::ControlCharacter},
    {"C1Control", "product: Tesmo\xC2\x85\nversion: 1.2\npage: https://a.example/\n", "",
     DescriptorError::ControlCharacter},
    {"InvalidUtf8", "product: Tesmo\xFF\nversion: 1.2\npage: https://a.example/\n", "",
     DescriptorError::NotUtf8},
    {"TruncatedUtf8", "product: T\xC3", "", DescriptorError::NotUtf8},
    {"PngHeader", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv, "", DescriptorError::NotUtf8},
};

// Empty, as it serves only to carry the parameter for TEST_P.
class ParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, GivesExpectedError) {
    const ParseCase& c = GetParam();
    // The length is passed along so that bytes after an embedded zero reach the parser.
    const auto parsed = ParseDescriptor(QByteArrayView(c.text.data(), c.text.size()),
                                        QString::fromUtf8(c.expectedProduct));
    // Only the error is compared, so a row marked None says nothing about the parsed values.
    EXPECT_EQ(parsed.error, c.error);
}

// The row's name ends the test's name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Descriptors, ParseTable, testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DescriptorParser, CanonicalDescriptorGivesItsFields) {
    const auto parsed = ParseDescriptor(QByteArrayView(Good.data(), Good.size()), u"Tesmo");
    ASSERT_EQ(parsed.error, DescriptorError::None);
    EXPECT_EQ(parsed.descriptor.product, "Tesmo");
    // The extra parentheses are needed because the macro would otherwise take the comma inside the
    // braces as the start of another argument.
    EXPECT_EQ(parsed.descriptor.version, (kestrup::ProductVersion{1, 2}));
    EXPECT_EQ(parsed.descriptor.page, QUrl("https://updates.example/tesmo/"));
}

TEST(DescriptorParser, ValuesLoseSurroundingBlanks) {
    const auto parsed = ParseDescriptor(
        "product:  Tesmo Deluxe\t\nversion: 3.4 \npage: http://a.example/p \n", u"");
    ASSERT_EQ(parsed.error, DescriptorError::None);
    // The blank between the two words stays; only the ones around the value go.
    EXPECT_EQ(parsed.descriptor.product, "Tesmo Deluxe");
    EXPECT_EQ(parsed.descriptor.page, QUrl("http://a.example/p"));
}

struct VersionCase {
    const char* text;
    bool valid;
    // Both numbers are read only when valid is true, so the zeros in the refused rows are mere
    // fillers.
    std::uint16_t major;
    std::uint16_t minor;
};

// Each part must fit 16 bits and is refused rather than wrapped: 65536 would otherwise turn into
// 0. The row 99999999999.0 goes past 32 bits as well, so an overflow on the way must not yield a
// valid number either. Signs, leading zeros and digits outside ASCII are refused too.
TEST(DescriptorParser, VersionsAreTwoPlainDecimalsUpTo65535) {
    const VersionCase cases[] = {
        {"0.0", true, 0, 0},         {"1.2", true, 1, 2},      {"65535.65535", true, 65535, 65535},
        {"10.20", true, 10, 20},     {"1", false, 0, 0},       {"1.2.3", false, 0, 0},
        {"1.65536", false, 0, 0},    {"65536.0", false, 0, 0}, {"99999999999.0", false, 0, 0},
        {"-1.2", false, 0, 0},       {"+1.2", false, 0, 0},    {"01.2", false, 0, 0},
        {"1.02", false, 0, 0},       {"1.x", false, 0, 0},     {"1 . 2", false, 0, 0},
        {"1.", false, 0, 0},         {".2", false, 0, 0},      {"1,2", false, 0, 0},
        {"\xD9\xA1.2", false, 0, 0},  // ARABIC-INDIC DIGIT ONE
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The other two keys are present and good, so BadVersion can come only from the text under
        // test.
        const QByteArray text =
            QByteArray("product: Tesmo\npage: https://a.example/\nversion: ") + c.text + "\n";
        const auto parsed = ParseDescriptor(text, u"Tesmo");
        if (c.valid) {
            // A failure here ends the whole test, so the rows after it are not tried.
            ASSERT_EQ(parsed.error, DescriptorError::None);
            EXPECT_EQ(parsed.descriptor.version, (kestrup::ProductVersion{c.major, c.minor}));
        } else {
            EXPECT_EQ(parsed.error, DescriptorError::BadVersion);
        }
    }
}

TEST(DescriptorParser, PagesAreAbsoluteHttpOrHttpsWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"https://updates.example/tesmo/", true},
        {"http://updates.example:8080/tesmo?x=1", true},
        {"HTTPS://updates.example/", true},
        {"ftp://updates.example/tesmo", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,hi", false},
        {"https://", false},
        {"/tesmo/", false},
        {"updates.example/tesmo", false},
        {"https://updates.example/a b", false},
    };
    for (const auto& [page, valid] : cases) {
        SCOPED_TRACE(page);
        const QByteArray text = QByteArray("product: Tesmo\nversion: 1.2\npage: ") + page + "\n";
        EXPECT_EQ(ParseDescriptor(text, u"Tesmo").error,
                  valid ? DescriptorError::None : DescriptorError::BadPage);
    }
}

TEST(DescriptorParser, SizeLimitIsInclusive) {
    std::string text(Good);
    text += "# ";
    // Pads inside a comment line, which adds bytes but no key. Good has 91 bytes and "# " makes
    // 93, so the limit less 94 filler bytes are added, and the final line break brings the text
    // exactly to the limit.
    text += std::string(kestrup::MaxDescriptorBytes - text.size() - 1, 'x');
    text += '\n';
    ASSERT_EQ(text.size(), static_cast<std::size_t>(kestrup::MaxDescriptorBytes));
    EXPECT_EQ(ParseDescriptor(QByteArrayView(text.data(), text.size()), u"Tesmo").error,
              DescriptorError::None);
    // An extra empty line is harmless in itself, so only the one byte over the limit can cause the
    // error.
    text += '\n';
    EXPECT_EQ(ParseDescriptor(QByteArrayView(text.data(), text.size()), u"Tesmo").error,
              DescriptorError::TooLong);
}

}  // namespace
