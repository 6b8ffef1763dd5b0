#!/usr/bin/env bash
# Checks the layering of the sources; prints each slip and exits 1 if any.
#  - the engine layer (src/platform) includes no game header, and its modules
#    include only modules below them;
#  - no game folder (nor the scenes) includes SDL, Box2D or OpenAL: only the
#    engine layer and the program (src/app) do.
set -uo pipefail
cd "$(dirname "$0")/.."

# Engine modules from the bottom up; a module may include only those before it
# in this order, or of the same rank (the words on one line).
ranks=(
  "math"
  "input"
  "core"
  "tween storage physics audio"
  "render services"
  "fx ui"
)
declare -A rank
for i in "${!ranks[@]}"; do
  for m in ${ranks[$i]}; do rank[$m]=$i; done
done

slips=0
slip() { echo "layers: $1"; slips=$((slips + 1)); }

for dir in src/platform/*/; do
  module=$(basename "$dir")
  [ -n "${rank[$module]:-}" ] || { slip "$dir is not in the module order of scripts/check_layers.sh"; continue; }
  while IFS=: read -r file line text; do
    target=$(sed -nE 's|.*#include "([^"]+)".*|\1|p' <<<"$text")
    case "$target" in
      platform/*)
        used=$(cut -d/ -f2 <<<"$target")
        if [ -z "${rank[$used]:-}" ]; then
          slip "$file:$line includes $target, an unknown engine module"
        elif [ "${rank[$used]}" -gt "${rank[$module]}" ]; then
          slip "$file:$line: $module includes $used, which sits above it"
        fi
        ;;
      *) slip "$file:$line: the engine layer includes \"$target\" (only platform/ headers)" ;;
    esac
  done < <(grep -rnE '^\s*#\s*include\s+"' "$dir" --include='*.h' --include='*.cpp')
done

third_party='^\s*#\s*include\s*[<"](SDL2?/|SDL[_.a-z]*\.h|box2d/|AL/|al\.h|alc\.h)'
for dir in src/*/; do
  case "$dir" in src/platform/|src/app/) continue ;; esac
  while IFS= read -r hit; do
    slip "$hit: game code includes a library the engine layer wraps"
  done < <(grep -rnE "$third_party" "$dir" --include='*.h' --include='*.cpp')
done

if [ "$slips" -gt 0 ]; then
  echo "layers: $slips slip(s)"
  exit 1
fi
echo "layers: ok"
