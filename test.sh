#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# with the fuzz targets (clang, build-fuzz/) over their corpus and the optimized host (build/),
# which the determinism test replays the same runs on. Line tables only (-g1): enough for
# sanitizer reports, and a fraction of the disk and link memory of full debug information. The
# engine and the game are shared libraries here, so no test program carries a copy of the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# Worktrees and clean clones share one compiler cache: paths are hashed relative to the checkout.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# QV_NO_FUZZ=1 leaves the fuzz targets out, for a quicker run by hand.
fuzz=ON
if [ "${QV_NO_FUZZ:-0}" = 1 ]; then fuzz=OFF; else tools/fuzz.sh build; fi
cmake -S . -B build-test -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQV_SANITIZE=ON -DQV_SHARED_LIBS=ON -DQV_BUILD_TESTS=ON -DQV_BUILD_BENCH=ON \
  -DQV_FUZZ_TESTS=$fuzz >/dev/null
cmake --build build-test -j "${QV_JOBS:-$(nproc)}"
# The optimized host, which the determinism test replays the test build's runs on.
cmake -S . -B build -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "${QV_JOBS:-$(nproc)}" --target qvsquad
export QV_RELEASE_HOST="$PWD/build/qvsquad"
ctest --test-dir build-test -j "${QV_JOBS:-$(nproc)}" --output-on-failure --timeout 300
