#!/usr/bin/env bash
# Builds the save-file reader fuzzer in build-fuzz and runs it for a number of
# seconds (default 60), starting from valid saves written by save_seed.
#   scripts/fuzz.sh [seconds]
# A crash leaves its input in build-fuzz/ (crash-*, leak-*, oom-*, timeout-*)
# and makes the script fail. Not needed by CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/setup.sh
if ! command -v clang++ >/dev/null 2>&1; then
  echo "Installing: clang (the fuzzer needs it)"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKYHOP_BUILD_FUZZ=ON -DSKYHOP_BUILD_TESTS=OFF -DSKYHOP_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target save_reader_fuzz save_seed

corpus=build-fuzz/save-corpus
mkdir -p "$corpus"
build-fuzz/fuzz/save_seed "$corpus"

build-fuzz/fuzz/save_reader_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=2048 \
  -dict=fuzz/save.dict -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus"
