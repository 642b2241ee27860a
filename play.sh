#!/usr/bin/env bash
# Builds the game (optimized) and plays it headless on the demo content.
# Extra arguments go to the host (see ./build/qvsquad --help). Without any, it plays what a new
# player sees on a fresh save folder (build/newplayer): the tutorial chapter, back to the main
# page, chapter 1 launched from the chapter page and won, the shop, the hero screen, and chapter 1
# again lost, each with its input script.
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
if [ $# -gt 0 ]; then
  exec ./build/qvsquad --assets assets --save-dir build/save "$@"
fi
rm -rf build/newplayer
exec ./build/qvsquad --assets assets --save-dir build/newplayer --seed 1 --calendar-start 1767225600 \
  --seconds 600 --input assets/Input/Tutorial.json --input assets/Input/NewPlayer.json \
  --input assets/Input/Chapter1Win.json --input assets/Input/RoadShop.json \
  --input assets/Input/RoadHero.json --input assets/Input/RoadLoss.json
