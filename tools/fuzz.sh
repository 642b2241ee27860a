#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (installing clang when missing).
#   tools/fuzz.sh build           configure and build only
#   tools/fuzz.sh run TARGET [N]  run TARGET over its corpus, then N new inputs from a fixed seed
# A run that finds a crash, a sanitizer report or a time-out fails and leaves the input in
# build-fuzz/findings/. Longer time-boxed runs by hand: build-fuzz/tests/fuzz/fuzz_TARGET
# -max_total_time=2400 tests/fuzz/corpus/TARGET
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
build)
  missing=()
  for p in clang libclang-rt-14-dev; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON \
    -DQV_BUILD_TESTS=OFF -DQV_BUILD_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "${QV_JOBS:-$(nproc)}"
  ;;
run)
  target=$2
  runs=${3:-20000}
  work=build-fuzz/work/$target
  rm -rf "$work"
  mkdir -p "$work" build-fuzz/findings
  # New inputs go to the first folder, so the committed corpus stays as it is.
  exec build-fuzz/tests/fuzz/fuzz_"$target" -seed=1 -runs="$runs" -max_total_time=240 -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/"$target"- "$work" tests/fuzz/corpus/"$target"
  ;;
*)
  echo "usage: tools/fuzz.sh build | run TARGET [RUNS]" >&2
  exit 2
  ;;
esac
