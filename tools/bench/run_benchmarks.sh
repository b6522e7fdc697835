#!/usr/bin/env bash
# Every benchmark the README reports, on the Release tree (./lm.sh build makes it):
#   1. lm-fill --bench over the 200 shipped layouts (20 seeds each);
#   2. start-up time to the first title frame with the splash off, and median / p95 / worst frame
#      time (logic + draw, software renderer, headless) on every screen of the screen tour;
#   3. peak memory of that run;
#   4. the cost of one undo snapshot (lm-game-bench).
# Usage: tools/bench/run_benchmarks.sh [SEEDS]
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$repo"
seeds=${1:-20}
./lm.sh build >/dev/null
game="$repo/build/game/lattice-marquee"
tools="$repo/build/tools"
install_time() {
    command -v /usr/bin/time >/dev/null && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y --no-install-recommends time >/dev/null
}
install_time

echo "== word fill: lm-fill --bench --seeds $seeds over layouts/normal and layouts/jigsaw"
"$tools/lm-fill" --bench --seeds "$seeds" layouts/normal/*.layout layouts/jigsaw/*.layout | tail -1

echo "== undo snapshot as play takes it, and the whole grid copy (largest level)"
(cd "$repo/build/game" && "$tools/lm-game-bench" --benchmark_filter='UndoSnapshot|GridClone' 2>/dev/null |
    grep BM_)

echo "== start-up, frame times and peak memory (screen tour, software renderer, splash off)"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
folder="$run/data/Quorvanta Games/Lattice Marquee"
mkdir -p "$folder" "$run/run"
chmod -R 700 "$run"
sed 's/^FADE=.*/FADE=0/' data/default.ini >"$folder/lattice-marquee.ini"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$run/data" XDG_RUNTIME_DIR="$run/run" LM_RUN_DIR="$run"
export LATTICE_MARQUEE_FRAME_STATS="$run/frames.txt"
(cd "$repo/build/game" &&
    /usr/bin/time -f "peak_memory_kb %M" "$game" --script "$repo/tests/scripts/tour.lms" \
        >/dev/null 2>"$run/time.txt") || true
cat "$run/frames.txt"
tail -1 "$run/time.txt"
