#!/usr/bin/env bash
# Runs one script against the real game, headless, with a fresh private data folder.
# Usage: run_script.sh GAME SCRIPT RUNDIR
set -eu
game=$1 script=$2 rundir=$3
rm -rf "$rundir"
mkdir -p "$rundir/data" "$rundir/run"
chmod 700 "$rundir/run"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$rundir/data" XDG_RUNTIME_DIR="$rundir/run" LM_RUN_DIR="$rundir"
cd "$(dirname "$game")"
exec "$game" --script "$script"
