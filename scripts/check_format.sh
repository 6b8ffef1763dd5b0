#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; prints each file that
# does not and exits 1 if any. `--fix` formats them in place instead.
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || bash scripts/setup.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^third_party/')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "format: $f differs from .clang-format (bash scripts/check_format.sh --fix)"
    bad=$((bad + 1))
  fi
done
[ "$bad" -eq 0 ] && echo "format: ok" || { echo "format: $bad file(s) to format"; exit 1; }
