#!/usr/bin/env bash
# A damaged saved game (twelve bytes in the profile folder) chosen from the level screen is
# refused with a message: the game stays on the level screen and records nothing, neither a
# best time nor a completed level.
# Usage: damaged_save_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"

play first <<EOS
$FIRST_RUN
quit
EOS
expect_status first 0
printf 'Lattice Marq' > "$SHARED/profiles/broken.fsave"
before=$(cd "$SHARED/profiles" && md5sum -- * | sort)

play load_broken <<EOS
wait 1500
press PLAY
wait 1200
press FILLIN
wait 1200
press LOADSAVEGAME
wait 800
click 480 236
wait 300
press LOAD
wait 3000
expect-screen fillinlevels
state @RUN@/refused.json
shot @RUN@/refused.png
press OK
wait 800
state @RUN@/after.json
quit
EOS
expect_status load_broken 0
check "$RUNDIR/refused.json" '.screen == "fillinlevels" and .dialogOpen == true'
check "$RUNDIR/after.json" '.screen == "fillinlevels" and .dialogOpen == false'
after=$(cd "$SHARED/profiles" && md5sum -- * | sort)
[ "$before" = "$after" ] || fail "the profile folder changed (best times, completed levels): $(diff <(echo "$before") <(echo "$after"))"
echo "a damaged saved game is refused"
