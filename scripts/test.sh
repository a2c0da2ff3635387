#!/usr/bin/env bash
# Installs what is needed, builds Tesmo three ways and runs every test:
#   build/       the normal build: the whole ctest suite, end-to-end tests under Xvfb included;
#   build-fuzz/  clang with libFuzzer: each fuzz target for a bounded time;
#   build-asan/  clang with AddressSanitizer and UndefinedBehaviorSanitizer: the whole suite again.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

fuzz_seconds=${TESMO_FUZZ_SECONDS:-45}
jobs=$(nproc)

# The play script shares build/ with the tests off: turn them on again.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTESMO_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMO_FUZZ=ON -DTESMO_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target tesmo_fuzzers
# Each line of fuzzers.txt: a fuzz target and the folder of its seed inputs.
while read -r fuzzer seeds; do
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  cp -r "$seeds/." "$corpus/"
  echo "== $name for ${fuzz_seconds}s"
  "$fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" </dev/null 2>&1 | tail -n 12
  rm -rf "$corpus"
done < build-fuzz/fuzzers.txt

cmake -S . -B build-asan -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug -DTESMO_SANITIZE=ON -DTESMO_BENCH=OFF
cmake --build build-asan -j "$jobs"
# tests/lsan.supp names the system libraries' functions, which a leak report shows only when it is
# symbolized: by clang's own llvm-symbolizer, which install-deps.sh installs.
symbolizer=$(clang -print-prog-name=llvm-symbolizer)
[ -x "$symbolizer" ] || { echo "test.sh: clang finds no llvm-symbolizer" >&2; exit 1; }
ASAN_SYMBOLIZER_PATH=$symbolizer \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
