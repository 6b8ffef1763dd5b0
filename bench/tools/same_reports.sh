#!/bin/sh
# Runs the game headless on a few seeds and timelines and writes each run's
# report into DIR, so that two builds can be compared with `diff -r`:
#   bench/tools/same_reports.sh OLD_BINARY /tmp/old
#   bench/tools/same_reports.sh build/release/skyhop /tmp/new && diff -r /tmp/old /tmp/new
# A change meant only for speed must leave every report the same.
set -eu
bin=$1
out=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
run() { # name, then the game's options
    name=$1
    shift
    data=/tmp/skyhop-same-reports # one fixed path: the report names the save file
    rm -rf "$data"
    mkdir -p "$data"
    ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        "$bin" --headless --data-dir "$data" --report "$out/$name.json" "$@" >/dev/null 2>&1
    rm -rf "$data"
}
run landing-seed4 --seed 4 --scene Game --frames 880 --input "$root/tests/world/data/first_landing_seed4.json"
for seed in 1 2 3 9 17; do
    run idle-seed$seed --seed $seed --scene Game --frames 900
    run landing-timeline-seed$seed --seed $seed --scene Game --frames 880 \
        --input "$root/tests/world/data/first_landing_seed4.json"
done
run menu-seed5 --seed 5 --scene Menu --frames 240
echo "reports in $out"
