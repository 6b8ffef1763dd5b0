#!/usr/bin/env bash
# The browser version: installs what is missing, builds it into build/web
# (the page in build/web/site) and serves it on 127.0.0.1.
#   bash scripts/web.sh            set up, build and serve (port: SKYHOP_WEB_PORT, default 8080)
#   bash scripts/web.sh build      set up and build only
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh web
bash scripts/web-deps.sh
prefix="${SKYHOP_WEB_CACHE:-$PWD/build/web-deps}/prefix"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSKYHOP_BUILD_TESTS=OFF -DSKYHOP_BUILD_BENCH=OFF -DSKYHOP_ASSET_DIR=/assets \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  "-DCMAKE_CXX_FLAGS=-fexceptions -Wno-deprecated-experimental-coroutine" -DCMAKE_EXE_LINKER_FLAGS=-fexceptions >/dev/null
cmake --build build/web -j"${SKYHOP_WEB_JOBS:-4}"

[ "${1:-}" = build ] && exit 0
port="${SKYHOP_WEB_PORT:-8080}"
echo "Skyhop is at http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site >/dev/null 2>&1
