#!/usr/bin/env bash
# How hard is Skyhop? Plays seeded autopilot runs for each skill and prints,
# per skill, the share of platforms landed per tier and the landings per run,
# and for the novice the share of seeds whose first platform is landed within
# 1, 2 and 3 tries. Writes the raw rows (CSV), the table and a chart (PNG)
# to build/balance/.
#   bash scripts/balance.sh [runs per skill]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-200}
case "$runs" in ''|*[!0-9]*) echo "usage: scripts/balance.sh [runs per skill]" >&2; exit 2 ;; esac

bash scripts/setup.sh
command -v gnuplot >/dev/null || {
  echo "Installing: gnuplot-nox"
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq --no-install-recommends gnuplot-nox >/dev/null
  else sudo apt-get install -y -qq --no-install-recommends gnuplot-nox >/dev/null; fi
}
bash scripts/build.sh release >/dev/null
binary="$PWD/build/release/skyhop"
out="$PWD/build/balance"
rm -rf "$out" && mkdir -p "$out/runs"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# A novice gets three tries (runs) per seed; the others play one run each.
play() {
  local skill=$1 seed=$2 tries=1
  [ "$skill" = novice ] && tries=3
  timeout --signal=KILL 300 "$binary" --headless --seed "$seed" --scene Game --autopilot "$skill" --runs "$tries" \
    --frames 108000 --data-dir "$out/runs/$skill-$seed" --report "$out/runs/$skill-$seed.json" >/dev/null 2>&1 || true
}
export -f play
export binary out
for skill in novice good expert; do seq 1 "$runs" | sed "s/^/$skill /"; done |
  xargs -P "$(nproc)" -L1 bash -c 'play "$0" "$1"'

python3 - "$out" "$runs" <<'PY'
import collections, csv, json, os, sys
out, runs = sys.argv[1], int(sys.argv[2])
skills = ["novice", "good", "expert"]
rows = []
first_within = collections.Counter()
runs_played = collections.Counter()
for skill in skills:
    for seed in range(1, runs + 1):
        try:
            pilot = json.load(open(os.path.join(out, "runs", f"{skill}-{seed}.json")))["autopilot"]
        except (OSError, ValueError, KeyError):
            continue
        runs_played[skill] += max(pilot["runs"], 1)
        firsts = {}
        for p in pilot["platforms"]:
            rows.append([skill, seed, p["run"], p["tier"], round(p["distance"], 2), int(p["landed"]), p["grade"],
                         round(p["seconds"], 2), round(p["fuelUsed"], 3), p["cause"]])
            firsts.setdefault(p["run"], p["landed"])
        if skill == "novice":
            for tries in (1, 2, 3):
                if any(firsts.get(r, False) for r in range(1, tries + 1)): first_within[tries] += 1
with open(os.path.join(out, "platforms.csv"), "w", newline="") as f:
    w = csv.writer(f)
    w.writerow(["skill", "seed", "run", "tier", "distance", "landed", "grade", "seconds", "fuel_used", "cause"])
    w.writerows(rows)
tiers = sorted({r[3] for r in rows}) or [1]
lines = [f"Balance over {runs} seeds per skill", "",
         "skill   " + "".join(f"  tier {t:<2}      " for t in tiers) + "  landings/run"]
chart = []
for skill in skills:
    cells = []
    for t in tiers:
        tried = [r for r in rows if r[0] == skill and r[3] == t]
        share = sum(r[5] for r in tried) / len(tried) if tried else None
        cells.append(f"  {share * 100:5.1f}% of {len(tried):<4}" if tried else "  -             ")
        chart.append((skill, t, share if share is not None else 0))
    landed = sum(r[5] for r in rows if r[0] == skill)
    per_run = landed / runs_played[skill] if runs_played[skill] else 0
    lines.append(f"{skill:<8}" + "".join(cells) + f"  {per_run:6.2f}")
lines.append("")
lines.append("novice, first platform landed within: " +
             ", ".join(f"{t} {'try' if t == 1 else 'tries'} {first_within[t] / runs * 100:.1f}%" for t in (1, 2, 3)) +
             " of seeds")
table = "\n".join(lines)
print(table)
open(os.path.join(out, "table.txt"), "w").write(table + "\n")
with open(os.path.join(out, "chart.dat"), "w") as f:
    f.write("tier " + " ".join(skills) + "\n")
    for t in tiers:
        f.write(f"{t} " + " ".join(f"{s * 100:.1f}" for _, tier, s in chart if tier == t) + "\n")
PY

gnuplot <<PLOT
set terminal pngcairo size 900,560 font "DejaVu Sans,12"
set output "$out/landing_share.png"
set title "Share of platforms landed per tier"
set ylabel "landed (%)"
set xlabel "tier"
set yrange [0:100]
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set key top right
plot "$out/chart.dat" using 2:xtic(1) title "novice", "" using 3 title "good", "" using 4 title "expert"
PLOT
echo "Rows: $out/platforms.csv  Table: $out/table.txt  Chart: $out/landing_share.png"
