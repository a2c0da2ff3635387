#pragma once

// Helpers for tests that work on a store file of their own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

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

inline void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
