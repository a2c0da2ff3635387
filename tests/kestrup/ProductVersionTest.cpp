/*
 * Checks that a version packed into 32 bits is split, printed and ordered correctly. Both tests
 * build their values through FromPacked, so the order is tested on unpacked versions, as two
 * separate numbers.
 */
#include <gtest/gtest.h>

#include "kestrup/ProductVersion.h"

using kestrup::ProductVersion;

namespace {

TEST(ProductVersion, PackedFormHoldsMajorHighAndMinorLow) {
    // The upper 16 bits are the major number and the lower 16 the minor: 0x00010002 gives 1 and 2.
    EXPECT_EQ(ProductVersion::FromPacked(0x00010002), (ProductVersion{1, 2}));
    EXPECT_EQ(ProductVersion::FromPacked(0xFFFF0000), (ProductVersion{65535, 0}));
    EXPECT_EQ(ProductVersion::FromPacked(0x0000FFFF), (ProductVersion{0, 65535}));
    EXPECT_EQ(ProductVersion::FromPacked(0x00010001).ToString(), "1.1");
}

TEST(ProductVersion, ComparesMajorFirstThenMinor) {
    struct Case {
        std::uint32_t installed;
        std::uint32_t offered;
        std::strong_ordering expected;
    };
    // The rows with a minor of 0xFFFF show that no minor number, however large, outweighs a higher
    // major one.
    const Case cases[] = {
        {0x00010001, 0x00010002, std::strong_ordering::less},     // 1.1 < 1.2
        {0x0001FFFF, 0x00020000, std::strong_ordering::less},     // 1.65535 < 2.0
        {0x00020000, 0x00010009, std::strong_ordering::greater},  // 2.0 > 1.9
        {0x00010001, 0x00010001, std::strong_ordering::equal},
        {0x00000000, 0x00000001, std::strong_ordering::less},     // 0.0 < 0.1
        {0xFFFF0000, 0x0001FFFF, std::strong_ordering::greater},  // 65535.0 > 1.65535
        {0x00010010, 0x00010009, std::strong_ordering::greater},  // 1.16 > 1.9, not a decimal
    };
    for (const Case& c : cases) {
        const ProductVersion installed = ProductVersion::FromPacked(c.installed);
        const ProductVersion offered = ProductVersion::FromPacked(c.offered);
        // Names the pair in a failure, as the loop runs all rows in one test.
        SCOPED_TRACE(installed.ToString().toStdString() + " vs " +
                     offered.ToString().toStdString());
        EXPECT_EQ(installed <=> offered, c.expected);
    }
}

}  // namespace
