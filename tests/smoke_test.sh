#!/usr/bin/env bash
# End-to-end checks of a headless run: the scripted start-up writes a 1024 x 768 screenshot and
# leaves the good-exit marker; a bad script stops with status 2; a second copy ends at once.
# Usage: smoke_test.sh GAME SOURCE_DIR RUNDIR
set -u
game=$1 src=$2 rundir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$rundir"; mkdir -p "$rundir/data" "$rundir/run"; chmod 700 "$rundir/run"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$rundir/data" XDG_RUNTIME_DIR="$rundir/run"
cd "$(dirname "$game")"
shared="$rundir/data/Quorvanta Games/Lattice Marquee"

cat > "$rundir/ok.lms" <<EOS
wait 1000
shot $rundir/out.png
quit
EOS
"$game" --script "$rundir/ok.lms" || fail "scripted run exited with $?"
[ -f "$rundir/out.png" ] || fail "no screenshot"
png_number() { od -An -tu1 -j "$2" -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}'; }
size="$(png_number "$rundir/out.png" 16) $(png_number "$rundir/out.png" 20)"
[ "$size" = "1024 768" ] || fail "screenshot is $size"
[ -f "$shared/goodexit.dat" ] || fail "no goodexit.dat"
[ "$(stat -c %a "$shared")" = 700 ] || fail "shared folder is not private"

printf 'wait 10\nfly away\n' > "$rundir/bad.lms"
"$game" --script "$rundir/bad.lms" 2> "$rundir/bad.err"
status=$?
[ $status -eq 2 ] || fail "bad script exited with $status"
grep -q "line 2" "$rundir/bad.err" || fail "bad script message: $(cat "$rundir/bad.err")"

"$game" --script "$rundir/missing.lms" 2> /dev/null
[ $? -eq 2 ] || fail "missing script did not exit with 2"

# A second copy ends at once while the first one holds the lock.
printf 'wait 600000\nquit\n' > "$rundir/long.lms"
"$game" --script "$rundir/long.lms" & first=$!
sleep 2
timeout 20 "$game" --script "$rundir/ok.lms"
second=$?
kill $first 2>/dev/null; wait $first 2>/dev/null
[ $second -eq 0 ] || fail "second copy exited with $second"

# No display at all: a clear message and status 1.
SDL_VIDEODRIVER=none-such "$game" --script "$rundir/ok.lms" 2> "$rundir/nodisplay.err"
status=$?
[ $status -eq 1 ] || fail "without a display the game exited with $status"
# A real window under Xvfb uses the OpenGL renderer.
if command -v xvfb-run > /dev/null; then
    # The system's GL and D-Bus libraries keep allocations until exit: leaks there are not ours.
    out=$(ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 LATTICE_MARQUEE_DEBUG=1 timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$game" --script "$rundir/ok.lms" 2>&1)
    status=$?
    [ $status -eq 0 ] || fail "under Xvfb the game exited with $status: $out"
    echo "$out" | grep -q "renderer: opengl" || fail "under Xvfb the renderer was: $(echo "$out" | grep renderer:)"
fi
echo "smoke test passed"
