#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium (web/browser-test.mjs).
# SKYHOP_SHOTS=dir keeps screenshots of the menu, a run and the game over.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh build
cd web
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --loglevel=error
node browser-test.mjs
