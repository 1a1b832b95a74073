#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest (Qt headless); then builds
# the same tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan (clang,
# with the fuzz targets), runs them all there, and runs each fuzz target for a few seconds.
# Any failure or sanitizer finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")

# Unoptimised, with line tables only for the reports: the quickest to build, and Qt's own
# assertions in its headers are on.
source scripts/lanceur.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" \
    -DCMAKE_CXX_COMPILER=clang++ -DBOLVANE_FUZZ=ON "${lanceur[@]}"
cmake --build build-asan -j "$(nproc)"
source scripts/sanitizers.sh
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
./scripts/fuzz.sh 5
