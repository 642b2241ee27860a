#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# with the fuzz targets (clang, build-fuzz/) over their corpus. Line tables only (-g1): enough for
# sanitizer reports, and a fraction of the disk and link memory of full debug information. The
# engine and the game are shared libraries here, so no test program carries a copy of the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# QV_NO_FUZZ=1 leaves the fuzz targets out, for a quicker run by hand.
fuzz=ON
if [ "${QV_NO_FUZZ:-0}" = 1 ]; then fuzz=OFF; else tools/fuzz.sh build; fi
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQV_SANITIZE=ON -DQV_SHARED_LIBS=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON \
  -DQV_FUZZ_TESTS=$fuzz >/dev/null
cmake --build build-test -j "${QV_JOBS:-$(nproc)}"
ctest --test-dir build-test -j "${QV_JOBS:-$(nproc)}" --output-on-failure --timeout 300
