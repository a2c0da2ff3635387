#pragma once

// Directories and files of a test's own: every test that writes files works in a fresh directory
// that no other test shares, and a test of the store points the user's store there.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An empty directory for the running test, under the configuration directory that ctest gives
// the test program (or the system's temporary directory when run by hand). Taken once, as tests
// point XDG_CONFIG_HOME elsewhere.
inline std::filesystem::path FreshTestDir() {
    static const std::filesystem::path base = [] {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        return config != nullptr && config[0] == '/' ? std::filesystem::path(config)
                                                     : std::filesystem::path(testing::TempDir());
    }();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    const std::filesystem::path dir = base / "tests" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Points the user's store at an empty directory of the running test's own, before anything that
// reads it (a score table, a window with a placement) is made.
inline void UseFreshStore() {
    setenv("XDG_CONFIG_HOME", FreshTestDir().c_str(), 1);
}

inline std::filesystem::path WriteBytesFile(const std::filesystem::path& file,
                                            std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return file;
}

inline void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    WriteBytesFile(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

inline std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of dir that the store set aside as damaged.
inline std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}
