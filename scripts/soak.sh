#!/usr/bin/env bash
# Plays many seeded autopilot runs in parallel and sums them up: crashes
# (signals), sanitizer reports, hangs, platforms landed, deaths by cause.
#   bash scripts/soak.sh [runs] [--sanitize]
# Exits 1 when any run crashed, hung or drew a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=100
preset=release
for a in "$@"; do
  case "$a" in
    --sanitize) preset=sanitize ;;
    ''|*[!0-9]*) echo "usage: scripts/soak.sh [runs] [--sanitize]" >&2; exit 2 ;;
    *) runs=$a ;;
  esac
done

bash scripts/setup.sh
bash scripts/build.sh "$preset" >/dev/null
binary="$PWD/build/$preset/skyhop"
out=$(mktemp -d "${TMPDIR:-/tmp}/skyhop-soak.XXXXXX")
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Each run plays up to two runs of the game (about four minutes of game time
# at most), from the menu, with the skills taken in turn.
frames=$([ "$preset" = sanitize ] && echo 7200 || echo 14400)
limit=$([ "$preset" = sanitize ] && echo 600 || echo 120)

play() {
  local seed=$1 skills=(novice good expert)
  local skill=${skills[$((seed % 3))]} dir="$out/$seed"
  mkdir -p "$dir"
  set +e
  timeout --signal=KILL "$limit" "$binary" --headless --seed "$seed" --autopilot "$skill" --runs 2 \
    --frames "$frames" --data-dir "$dir/data" --report "$dir/report.json" >"$dir/stdout" 2>"$dir/stderr"
  echo $? >"$dir/exit"
}
export -f play
export out binary frames limit
seq 1 "$runs" | xargs -P "$(nproc)" -I{} bash -c 'play {}'

python3 - "$out" "$runs" "$preset" <<'PY'
import collections, json, os, sys
out, runs, preset = sys.argv[1], int(sys.argv[2]), sys.argv[3]
crashes, hangs, reports, landed, games = [], [], [], 0, 0
causes = collections.Counter()
for seed in range(1, runs + 1):
    d = os.path.join(out, str(seed))
    code = int(open(os.path.join(d, "exit")).read().strip() or 0)
    err = open(os.path.join(d, "stderr"), errors="replace").read()
    if "ERROR: AddressSanitizer" in err or "ERROR: LeakSanitizer" in err or "runtime error:" in err:
        reports.append(seed)
    if code == 137:
        hangs.append(seed)
    elif code >= 128 or code < 0:
        crashes.append(seed)
    try:
        pilot = json.load(open(os.path.join(d, "report.json")))["autopilot"]
    except (OSError, ValueError, KeyError):
        if code == 0: crashes.append(seed)
        continue
    landed += pilot["landed"]
    games += len(pilot["deaths"])
    causes.update(d["cause"] for d in pilot["deaths"])
print(f"soak ({preset}): {runs} runs, {games} games over, {landed} platforms landed")
print(f"  crashes: {len(crashes)} {crashes[:10] if crashes else ''}")
print(f"  sanitizer reports: {len(reports)} {reports[:10] if reports else ''}")
print(f"  hangs: {len(hangs)} {hangs[:10] if hangs else ''}")
print("  deaths by cause: " + (", ".join(f"{c} {n}" for c, n in causes.most_common()) or "none"))
print(f"  runs kept in {out}")
sys.exit(1 if crashes or reports or hangs else 0)
PY
