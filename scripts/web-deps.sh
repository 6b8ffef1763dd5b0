#!/usr/bin/env bash
# Builds the static WebAssembly libraries the web build links (SDL2, Box2D,
# FreeType, SDL2_ttf) from Debian's source packages, once: the result is kept
# in build/web-deps (SKYHOP_WEB_CACHE moves it) and rebuilt only when this
# script or a package version changes. Inside the build directory, a fresh
# clone (and so CI) always proves that they still build. Prints nothing but
# progress; the prefix is $cache/prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
cache="${SKYHOP_WEB_CACHE:-$PWD/build/web-deps}"
jobs="${SKYHOP_WEB_JOBS:-4}"
prefix="$cache/prefix"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

sources=(libsdl2 box2d freetype libsdl2-ttf)
# Bump when the way the libraries are built changes: the cache is then rebuilt.
recipe=1
stamp_key() {
  echo "recipe $recipe"
  for s in "${sources[@]}"; do apt-cache showsrc "$s" 2>/dev/null | awk '/^Version:/ {print $2; exit}'; done
}

# apt-get source needs deb-src lines: the same archives as the deb ones.
ensure_deb_src() {
  if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then return; fi
  local src=/etc/apt/sources.list.d/debian.sources
  [ -f "$src" ] || { echo "web-deps: no $src to mirror for deb-src" >&2; exit 1; }
  sed 's/^Types: deb$/Types: deb-src/' "$src" | ${SUDO:-} tee /etc/apt/sources.list.d/skyhop-deb-src.sources >/dev/null
  ${SUDO:-} apt-get update -qq
}

ensure_deb_src
key="$(stamp_key | tr '\n' ' ')"
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$key" ]; then exit 0; fi

rm -rf "$cache/src" "$cache/build" "$prefix"
mkdir -p "$cache/src" "$cache/build" "$prefix"
(cd "$cache/src" && apt-get source -qq "${sources[@]}" >/dev/null 2>&1 || apt-get source "${sources[@]}")

srcdir() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n1; }

build() { # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  echo "web-deps: building $name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log" >&2; exit 1; }
  cmake --build "$cache/build/$name" -j"$jobs" >>"$cache/build/$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
    { tail -30 "$cache/build/$name.log" >&2; exit 1; }
}

build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_FREETYPE=ON -DSDL2TTF_INSTALL=ON

# nlohmann-json is header-only: the Debian package's headers and CMake files.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

echo "$key" >"$prefix/.stamp"
echo "web-deps: libraries ready in $prefix"
