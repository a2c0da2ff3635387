// The store at the game's start (the score table loads, a window's placement is read) and at its
// exit (the score table saves), for a normal store and for the hostile and unusual stores that
// once made start and exit take seconds or minutes. A set-aside store is made again before each
// run (the warning each time goes to stderr).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/registry/Registry.h"
#include "scores/ScoreTable.h"

namespace fs = std::filesystem;

namespace {

enum class Shape { Normal, DeepKey, ManyValues, SomeValues, ManyScores, Sparse };

// The game's store lives here while the benchmarks run; the directory goes with the program.
class ScratchConfig {
public:
    ScratchConfig()
        : dir(fs::temp_directory_path() / ("tesmo-bench-" + std::to_string(getpid()))) {
        fs::create_directories(dir);
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    ~ScratchConfig() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    fs::path Store() const { return Registry::DefaultPath(); }

private:
    fs::path dir;
};

const ScratchConfig& Config() {
    static const ScratchConfig config;
    return config;
}

constexpr std::string_view GameKey = "HKEY_CURRENT_USER\\Software\\Quenlar\\Tesmo";

std::string ScoreSection(int entries) {
    std::string text = "\n[" + std::string(GameKey) +
                       "\\Score]\n\"Count\"=dword:" + std::to_string(entries) + "\n";
    for (int i = 0; i < entries; ++i) {
        const std::string index = std::to_string(i);
        text += "\"Name" + index + "\"=\"Player " + index + "\"\n\"Score" + index +
                "\"=dword:00001000\n";
    }
    return text;
}

std::string StoreText(Shape shape) {
    std::string text = "Windows Registry Editor Version 5.00\n";
    text += "\n[" + std::string(GameKey) +
            "\\Forms\\TMainWin]\n\"Left\"=dword:00000064\n\"Top\"=dword:00000064\n"
            "\"ShowCmd\"=dword:00000001\n\"PixelsPerInch\"=dword:00000060\n";
    switch (shape) {
        case Shape::Normal:
        case Shape::Sparse:
            return text + ScoreSection(10);
        case Shape::ManyScores:
            return text + ScoreSection(10000);
        case Shape::DeepKey: {
            text += ScoreSection(10) + "\n[" + std::string(GameKey);
            for (int level = 0; level < 100000; ++level) {
                text += "\\k";
            }
            return text + "]\n";
        }
        case Shape::ManyValues:
        case Shape::SomeValues: {
            text += ScoreSection(10) + "\n[" + std::string(GameKey) + "\\Many]\n";
            const int count = shape == Shape::ManyValues ? 100000 : 20000;
            for (int i = 0; i < count; ++i) {
                text += "\"Value" + std::to_string(i) + "\"=dword:00000001\n";
            }
            return text;
        }
    }
    return text;
}

// Writes the store afresh, and takes away what earlier runs set aside.
void MakeStore(Shape shape, const std::string& text) {
    const fs::path file = Config().Store();
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    if (shape == Shape::Sparse) {
        fs::resize_file(file, std::uintmax_t{2} << 30);
    }
}

void StoreStart(benchmark::State& state, Shape shape) {
    const std::string text = StoreText(shape);
    std::optional<ScoreTable> table;
    for (auto _ : state) {
        state.PauseTiming();
        table.reset();
        MakeStore(shape, text);
        state.ResumeTiming();
        table.emplace();
        Registry placement;
        benchmark::DoNotOptimize(
            placement.OpenKey("Software\\Quenlar\\Tesmo\\Forms\\TMainWin", false));
        benchmark::DoNotOptimize(placement.ReadValue("Left"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void StoreExit(benchmark::State& state, Shape shape) {
    const std::string text = StoreText(shape);
    std::optional<ScoreTable> table;
    for (auto _ : state) {
        state.PauseTiming();
        MakeStore(shape, text);
        table.emplace();
        state.ResumeTiming();
        table.reset();
    }
}

#define STORE_CASE(name, shape)                                                \
    BENCHMARK_CAPTURE(StoreStart, name, shape)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(StoreExit, name, shape)->Unit(benchmark::kMillisecond)

STORE_CASE(normal_store, Shape::Normal);
STORE_CASE(one_key_100000_levels_deep, Shape::DeepKey);
STORE_CASE(100000_values_in_one_key, Shape::ManyValues);
STORE_CASE(20000_values_in_one_key, Shape::SomeValues);
STORE_CASE(10000_score_entries, Shape::ManyScores);
STORE_CASE(sparse_2_GiB_file, Shape::Sparse);

}  // namespace
