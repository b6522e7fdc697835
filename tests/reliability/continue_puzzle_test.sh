#!/usr/bin/env bash
# A Fill-in puzzle left unsolved is never lost: the window's close request keeps it, the next
# start offers "Continue" on the Fill-in level screen and resumes the same level with the move
# made; "Quit to Menu" keeps it too; solving drops it, and "Continue" is gone.
# Usage: continue_puzzle_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"
KEPT="$SHARED/profiles/Annf.kept"

# same_play A B: the two states show the same level, grid and placed words.
same_play() {
    jq -e --slurpfile b "$2" '.level == $b[0].level and .grid == $b[0].grid and .words == $b[0].words
        and .gameType == $b[0].gameType and .finished == false' "$1" > /dev/null ||
        fail "$(basename "$2") was not resumed: $(jq -c '{level, grid}' "$1") vs $(jq -c '{level, grid}' "$2")"
}

play leave <<EOS
$FIRST_RUN
press PLAY
wait 1200
press FILLIN
wait 1200
expect-screen fillinlevels
state @RUN@/no-continue.json
press PLAYSMALL
wait 3000
expect-screen game
press HINT
wait 2000
state @RUN@/left.json
close
wait 3000
crash
EOS
expect_status leave 0
[ -s "$KEPT" ] || fail "the close request kept no puzzle"
check "$RUNDIR/left.json" '.screen == "game" and .finished == false and ([.words[] | select(.properlyPlaced)] | length) > 0'

play resume <<EOS
wait 1500
press PLAY
wait 1200
press FILLIN
wait 1200
expect-screen fillinlevels
shot @RUN@/levels-continue.png
press CONTINUE
wait 3000
expect-screen game
state @RUN@/continued.json
press HINT
wait 2000
state @RUN@/second-move.json
key ESC
wait 800
press BACKTOMENU
wait 800
press YES
wait 1500
expect-screen fillinlevels
press CONTINUE
wait 3000
expect-screen game
state @RUN@/after-menu.json
solve
wait 1500
press OK
wait 800
state @RUN@/solved.json
press BACKTOMENU
wait 800
press YES
wait 1500
expect-screen fillinlevels
quit
EOS
expect_status resume 0
same_play "$RUNDIR/continued.json" "$RUNDIR/left.json"
jq -e --slurpfile b "$RUNDIR/left.json" '.puzzleMs >= $b[0].puzzleMs' "$RUNDIR/continued.json" > /dev/null ||
    fail "the time played was not kept"
same_play "$RUNDIR/after-menu.json" "$RUNDIR/second-move.json"
check "$RUNDIR/solved.json" '.finished == true'
[ ! -e "$KEPT" ] || fail "the solved puzzle is still kept"

# Nothing kept: the level screen has no "Continue" to press (the script fails on that line).
play gone <<EOS
wait 1500
press PLAY
wait 1200
press FILLIN
wait 1200
expect-screen fillinlevels
press CONTINUE
quit
EOS
expect_status gone 2
grep -q "CONTINUE" "$RUNDIR/gone.err" || fail "gone: $(tail -3 "$RUNDIR/gone.err")"
echo "a puzzle in progress is kept and continued"
