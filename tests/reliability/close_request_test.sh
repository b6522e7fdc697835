#!/usr/bin/env bash
# A close request (the window's close button, or SIGTERM at logout) ends the game in every state:
# while paused, while in the background, during a screen's fade-in, and by a real SIGTERM while
# paused. Each run ends by itself with status 0 and the good-exit marker; a run the close did not
# end reaches its "crash" line and fails with status 3.
# Usage: close_request_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"

play first <<EOS
$FIRST_RUN
quit
EOS
expect_status first 0

# close_ends NAME: the script from standard input ends through its close request. (The game
# removes the good-exit marker at start, so a marker after the run is this run's.)
close_ends() {
    play "$1"
    expect_status "$1" 0
    [ -f "$SHARED/goodexit.dat" ] || fail "$1: no good-exit marker"
    ! grep -q "Default ini file restored" "$RUNDIR/$1.err" || fail "$1: settings restored"
}

# Past the first five seconds, when a pause stops the screens.
close_ends paused <<EOS
wait 1500
key P
wait 6000
state @RUN@/paused.json
close
wait 3000
crash
EOS
check "$RUNDIR/paused.json" '.paused == true'

close_ends background <<EOS
wait 1500
focus lost
wait 6000
state @RUN@/background.json
close
wait 3000
crash
EOS
check "$RUNDIR/background.json" '.suspended == true'

# The play screen fades in after the title has faded out.
close_ends fade_in <<EOS
wait 6000
press PLAY
wait 700
state @RUN@/fading-in.json
close
wait 3000
crash
EOS
check "$RUNDIR/fading-in.json" '.screen == "play" and .fading == true'

# A real SIGTERM while paused.
rm -f "$RUNDIR/sigterm-paused.json"
sed "s|@RUN@|$RUNDIR|g" > "$RUNDIR/sigterm.lms" <<EOS
wait 1500
key P
wait 6000
state @RUN@/sigterm-paused.json
wait 600000
crash
EOS
(cd "$GAME_DIR" && exec "$GAME" --script "$RUNDIR/sigterm.lms" 2> "$RUNDIR/sigterm.err") &
pid=$!
for _ in $(seq 600); do
    [ -s "$RUNDIR/sigterm-paused.json" ] && break
    sleep 0.1
done
[ -s "$RUNDIR/sigterm-paused.json" ] || { kill -KILL $pid; fail "sigterm: the game never paused"; }
kill -TERM $pid
wait $pid
STATUS=$?
expect_status sigterm 0
[ -f "$SHARED/goodexit.dat" ] || fail "sigterm: no good-exit marker"
echo "a close request ends the game in every state"
