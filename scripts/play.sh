#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game. Extra arguments go to skyhop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
exec ./build/release/skyhop "$@"
