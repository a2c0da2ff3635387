// Several processes on one store file. The children are forked and leave with _exit, so that
// nothing of the test framework runs twice.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"
#include "tests/support/TestDirs.h"

namespace fs = std::filesystem;

namespace {

pid_t Spawn(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    return child;
}

// The child's exit code, or -1 when it did not exit by itself.
int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint32_t DwordOf(const RegValue& value) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < value.data.size() && i < 4; ++i) {
        number |= static_cast<std::uint32_t>(value.data[i]) << (8 * i);
    }
    return number;
}

class RegistryProcessTest : public testing::Test {
protected:
    const fs::path dir = FreshTestDir();
    const fs::path file = dir / "Quenlar" / "registry.reg";
};

TEST_F(RegistryProcessTest, TwoProcessesWritingAtOnceLoseNothing) {
    constexpr int CommitsEach = 50;
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    const auto startWriter = [&](std::string prefix) {
        return Spawn([&, prefix] {
            close(gate[1]);
            char ignored;
            // Both start when the parent closes its end of the gate.
            (void)!read(gate[0], &ignored, 1);
            for (int i = 0; i < CommitsEach; ++i) {
                Registry store(file);
                if (store.OpenKey("Software\\Race", true) != OpenResult::Opened) {
                    return 1;
                }
                if (!store.WriteDword(prefix + std::to_string(i), static_cast<std::uint32_t>(i)) ||
                    !store.CloseKey()) {
                    return 2;
                }
            }
            return 0;
        });
    };
    const pid_t first = startWriter("A");
    const pid_t second = startWriter("B");
    close(gate[0]);
    close(gate[1]);
    EXPECT_EQ(Wait(first), 0);
    EXPECT_EQ(Wait(second), 0);

    Registry store(file);
    ASSERT_EQ(store.OpenKey("Software\\Race", false), OpenResult::Opened);
    EXPECT_EQ(store.ValueNames().size(), 2u * CommitsEach);
    for (const char* prefix : {"A", "B"}) {
        for (int i = 0; i < CommitsEach; ++i) {
            const std::optional<RegValue> value = store.ReadValue(prefix + std::to_string(i));
            ASSERT_TRUE(value) << prefix << i;
            EXPECT_EQ(DwordOf(*value), static_cast<std::uint32_t>(i));
        }
    }
}

// Each process adds to one counter, reading and writing it in one transaction: no increment of
// the other falls between a read and its write.
TEST_F(RegistryProcessTest, TransactionsOfTwoProcessesLoseNoIncrement) {
    constexpr int IncrementsEach = 150;
    const auto increment = [&] {
        for (int i = 0; i < IncrementsEach; ++i) {
            Registry store(file);
            const WriteResult result = store.Transact("Software\\Counter", [](Registry& key) {
                const std::optional<std::int32_t> count = key.ReadInteger("Count");
                return key.WriteDword("Count", static_cast<std::uint32_t>(count.value_or(0) + 1));
            });
            if (result.status != WriteStatus::Written) {
                return 1;
            }
        }
        return 0;
    };
    const pid_t first = Spawn(increment);
    const pid_t second = Spawn(increment);
    EXPECT_EQ(Wait(first), 0);
    EXPECT_EQ(Wait(second), 0);

    Registry store(file);
    ASSERT_EQ(store.OpenKey("Software\\Counter", false), OpenResult::Opened);
    EXPECT_EQ(store.ReadInteger("Count"), 2 * IncrementsEach);
}

// The writer counts up, committing a counter, a large padding that repeats its low byte and a
// mirror of it together, and reports each commit that CloseKey confirmed. Killed at a random
// moment, it must leave a file that parses and holds the last confirmed commit or the one after,
// whole.
TEST_F(RegistryProcessTest, WriterKilledAtAnyMomentLeavesTheOldOrTheNewCommit) {
    constexpr int Rounds = 30;
    constexpr std::size_t PaddingBytes = 32 * 1024;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delayUs(1000, 80000);
    std::uint32_t confirmed = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t writer = Spawn([&] {
            close(report[0]);
            for (;;) {
                Registry store(file);
                if (store.OpenKey("Software\\Killed", true) != OpenResult::Opened) {
                    return 1;
                }
                const std::optional<RegValue> counter = store.ReadValue("Counter");
                const std::uint32_t next = (counter ? DwordOf(*counter) : 0) + 1;
                if (!store.WriteDword("Counter", next) ||
                    !store.WriteValue(
                        "Padding", RegType::Binary,
                        std::vector<std::uint8_t>(PaddingBytes, static_cast<std::uint8_t>(next))) ||
                    !store.WriteDword("Mirror", next) || !store.CloseKey()) {
                    return 2;
                }
                (void)!write(report[1], &next, sizeof next);
            }
        });
        close(report[1]);
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(writer, SIGKILL);
        EXPECT_EQ(Wait(writer), -1) << "the writer gave up on its own";
        for (std::uint32_t reported;
             read(report[0], &reported, sizeof reported) == sizeof reported;) {
            confirmed = reported;
        }
        close(report[0]);

        const RegParseResult parsed = ParseRegFile(ReadTextFile(file));
        ASSERT_TRUE(parsed.tree) << parsed.error;
        const RegKey* key = parsed.tree->Find("HKEY_CURRENT_USER\\Software\\Killed");
        const RegValue* counter = key ? key->Find("Counter") : nullptr;
        if (counter == nullptr) {
            EXPECT_EQ(confirmed, 0u);
            continue;
        }
        const std::uint32_t stored = DwordOf(*counter);
        EXPECT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "stored " << stored << ", confirmed " << confirmed;
        ASSERT_NE(key->Find("Mirror"), nullptr);
        EXPECT_EQ(DwordOf(*key->Find("Mirror")), stored);
        ASSERT_NE(key->Find("Padding"), nullptr);
        EXPECT_EQ(key->Find("Padding")->data,
                  std::vector<std::uint8_t>(PaddingBytes, static_cast<std::uint8_t>(stored)));
        confirmed = stored;
    }
    EXPECT_GT(confirmed, 0u);
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
            << entry.path();
    }
}

}  // namespace
