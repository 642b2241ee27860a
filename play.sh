#!/usr/bin/env bash
# Builds the game (optimized) and plays it headless on the demo content.
# Extra arguments go to the host (see ./build/qvsquad --help); the default is 20 seconds of play.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# Worktrees and clean clones share one compiler cache: paths are hashed relative to the checkout.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build build -j "${QV_JOBS:-$(nproc)}"
if [ $# -eq 0 ]; then set -- --seconds 20; fi
exec ./build/qvsquad --assets assets --save-dir build/save "$@"
