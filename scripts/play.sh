#!/usr/bin/env bash
# Installs what is needed, builds Tesmo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESMO_BENCH=OFF -DBUILD_TESTING=OFF
cmake --build build -j "$(nproc)" --target tesmo
exec ./build/bin/tesmo
