#!/usr/bin/env bash
# Options and the player survive a restart after a clean exit.
# Usage: options_restart_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"

play change <<EOS
$FIRST_RUN
press options
wait 1200
expect-screen options
press showtimer
wait 200
press showjigsawhighlight
wait 200
press backgroundcycle
wait 200
press backgroundcycle
wait 200
press fullscreen
wait 500
state @RUN@/changed.json
press ok
wait 1200
expect-screen title
quit
EOS
expect_status change 0
check "$RUNDIR/changed.json" '.showTimer == false and .jigsawHighlight == false and .backgroundType == 2 and .fullScreen == true'
[ -f "$SHARED/goodexit.dat" ] || fail "no good-exit marker after a clean exit"

play restart <<EOS
wait 1500
expect-screen title
state @RUN@/restarted.json
quit
EOS
expect_status restart 0
check "$RUNDIR/restarted.json" '.player == "Ann" and .dialogOpen == false'
check "$RUNDIR/restarted.json" '.showTimer == false and .jigsawHighlight == false and .backgroundType == 2 and .fullScreen == true'
! grep -q "Default ini file restored" "$RUNDIR/restart.err" || fail "settings were restored after a clean exit"
[ ! -f "$SHARED/inichanged.dat" ] || fail "the changed marker outlived a clean start"
echo "options kept across a restart"
