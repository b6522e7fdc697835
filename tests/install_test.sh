#!/usr/bin/env bash
# Installs the built game under a temporary prefix and starts it through the installed launcher
# from an unrelated working folder, with a relative script path: the title screen must come up.
# Usage: install_test.sh BUILD_DIR RUNDIR
set -eu
build=$1 rundir=$2
rm -rf "$rundir"
mkdir -p "$rundir/prefix" "$rundir/work" "$rundir/data" "$rundir/run"
chmod 700 "$rundir/run"
cmake --install "$build" --prefix "$rundir/prefix" >/dev/null
for f in bin/lattice-marquee share/applications/lattice-marquee.desktop \
    share/icons/hicolor/256x256/apps/lattice-marquee.png lib/lattice-marquee/lattice-marquee \
    lib/lattice-marquee/data/text/gametext.txt lib/lattice-marquee/layouts/normal/001.layout; do
    [ -e "$rundir/prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
printf 'wait 1000\nexpect-screen title\nshot %s\nquit\n' "$rundir/work/title.png" >"$rundir/work/title.lms"
cd "$rundir/work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$rundir/data" XDG_RUNTIME_DIR="$rundir/run"
ASAN_OPTIONS=detect_leaks=0 "$rundir/prefix/bin/lattice-marquee" --script title.lms
[ -s "$rundir/work/title.png" ] || { echo "no screenshot from the installed game" >&2; exit 1; }
echo "installed game started from $(pwd)"
