#!/usr/bin/env bash
# Runs one script against the real game, headless, with a fresh private data folder.
# Usage: run_script.sh GAME SCRIPT RUNDIR
#
# "@RUN@" in the script stands for RUNDIR, so state files and pictures can be kept with the run
# ("state @RUN@/paused.json"). When a checker SCRIPT without ".lms" + ".check.sh" exists, it runs
# after a clean end of the game, in RUNDIR, with RUN (the run folder) and SHARED (the game's
# shared data folder) set and the helpers of script_checks.sh loaded; it fails the test by
# exiting non-zero.
set -eu
game=$1 script=$2 rundir=$3
helpers="$(cd "$(dirname "$0")" && pwd)/script_checks.sh"
rm -rf "$rundir"
mkdir -p "$rundir/data" "$rundir/run"
chmod 700 "$rundir/run"
sed "s|@RUN@|$rundir|g" "$script" > "$rundir/script.lms"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$rundir/data" XDG_RUNTIME_DIR="$rundir/run" LM_RUN_DIR="$rundir"
checker="${script%.lms}.check.sh"
if [ ! -f "$checker" ]; then
    cd "$(dirname "$game")"
    exec "$game" --script "$rundir/script.lms"
fi
(cd "$(dirname "$game")" && "$game" --script "$rundir/script.lms")
cd "$rundir"
RUN="$rundir" SHARED="$rundir/data/Quorvanta Games/Lattice Marquee" \
    bash -c 'set -eu; . "$1"; . "$2"' checker "$helpers" "$checker"
