#!/usr/bin/env bash
# Crash recovery of the settings: a run that changes a setting and then ends without the clean
# exit leads, at the next start, to the default settings with the player kept.
# Usage: crash_recovery_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"

play change <<EOS
$FIRST_RUN
keydown LALT
key ENTER
keyup LALT
wait 500
press options
wait 1200
press showtimer
wait 200
state @RUN@/changed.json
crash
EOS
expect_status change 3
check "$RUNDIR/changed.json" '.player == "Ann" and .fullScreen == true and .showTimer == false'
[ "$(ini_value "$INI" "FULL SCREEN")" = 1 ] || fail "the change was not saved at once"
[ -f "$SHARED/inichanged.dat" ] || fail "no changed marker after a settings change"
[ ! -f "$SHARED/goodexit.dat" ] || fail "a good-exit marker after a crash"

play recover <<EOS
wait 1500
expect-screen title
state @RUN@/recovered.json
quit
EOS
expect_status recover 0
grep -q "Default ini file restored!" "$RUNDIR/recover.err" || fail "no restore message"
check "$RUNDIR/recovered.json" '.player == "Ann" and .dialogOpen == false and .fullScreen == false'
# The game's own options are not part of the recovery: they were saved when changed.
check "$RUNDIR/recovered.json" '.showTimer == false'
[ "$(ini_value "$INI" "PROFILE NAME")" = Ann ] || fail "player name lost: $(cat "$INI")"
[ "$(ini_value "$INI" "FULL SCREEN")" = 0 ] || fail "full screen not back to its default"
[ "$(grep -c = "$INI")" = 23 ] || fail "settings file has $(grep -c = "$INI") keys"
[ ! -f "$SHARED/inichanged.dat" ] || fail "changed marker kept"

# A crash without a settings change restores nothing.
play quiet_crash <<EOS
wait 1500
crash
EOS
expect_status quiet_crash 3
play after_quiet_crash <<EOS
wait 1500
state @RUN@/after-quiet-crash.json
quit
EOS
expect_status after_quiet_crash 0
! grep -q "Default ini file restored" "$RUNDIR/after_quiet_crash.err" || fail "restored without a change"
check "$RUNDIR/after-quiet-crash.json" '.player == "Ann"'
echo "crash recovery restores the defaults and keeps the player"
