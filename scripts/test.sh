#!/usr/bin/env bash
# Sets up what is missing, builds and runs the test suite.
# `scripts/test.sh sanitize` runs it under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/setup.sh
bash scripts/build.sh "$preset"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)"
