/*
 * Checks which registry keys are accepted for the last-check time and how that time is written.
 * The key rules run through a table of good and bad keys. The store tests use a Registry backed by
 * a file in a temporary directory, which does not exist until something is stored, so its absence
 * shows that nothing was written.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimeZone>
#include <string>

#include "kestrup/LastCheck.h"
#include "platform/registry/Registry.h"

using kestrup::IsAcceptableRegistryKey;
using kestrup::StoreLastCheck;

namespace {

TEST(LastCheck, AcceptsOnlyRelativeKeysWithinTheCallersPart) {
    // The last key is built with an explicit length of 15, counting its embedded NUL; without it
    // the text would end at "Te".
    const std::pair<std::string_view, bool> cases[] = {
        {"Software\\Quenlar\\Tesmo", true},
        {"Software", true},
        {"Software\\...\\Tesmo", true},  // an odd but harmless name
        {"", false},
        {"\\Software\\Quenlar", false},
        {"Software\\Quenlar\\", false},
        {"Software\\\\Quenlar", false},
        {"..", false},
        {"Software\\..\\..\\Elsewhere", false},
        {".\\Software", false},
        {"Software\\Te\nsmo", false},
        {"Software\\Te\x7Fsmo", false},
        {std::string_view("Software\\Te\0smo", 15), false},
    };
    for (const auto& [key, acceptable] : cases) {
        SCOPED_TRACE(std::string(key));
        EXPECT_EQ(IsAcceptableRegistryKey(key), acceptable);
    }
}

class LastCheckStore : public testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, because its initializer reads dir.path().
    std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "registry.reg";
    const QDateTime when = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), QTimeZone::utc());
};

TEST_F(LastCheckStore, WritesIsoUtcTextUnderTheKestrupSubkey) {
    Registry store(file);
    // The same moment at +02:00 reads 09:08:09, so the stored text must be turned back to
    // 07:08:09Z.
    ASSERT_TRUE(StoreLastCheck(store, "Software\\Quenlar\\Tesmo", when.toOffsetFromUtc(7200)));

    // A second Registry on the same file shows that the value reached the disk.
    Registry reader(file);
    ASSERT_EQ(reader.OpenKey("Software\\Quenlar\\Tesmo\\Kestrup", false), OpenResult::Opened);
    const auto value = reader.ReadValue("LastCheck");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, RegType::Sz);
    EXPECT_EQ(std::string(value->data.begin(), value->data.end()), "2024-05-06T07:08:09Z");
}

TEST_F(LastCheckStore, RejectedKeyWritesNothing) {
    Registry store(file);
    EXPECT_FALSE(StoreLastCheck(store, "Software\\..\\Elsewhere", when));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
