#!/usr/bin/env bash
# The process killed (kill -9) again and again while it saves its settings: every time the
# settings files are whole, and the next start reads them.
# Usage: kill_during_save_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"
CONFIG="$SHARED/config.ini"

play first <<EOS
$FIRST_RUN
quit
EOS
expect_status first 0

# Options toggled as fast as the screen takes clicks: each one rewrites config.ini.
{
    printf 'wait 1000\npress options\nwait 1200\n'
    for i in $(seq 400); do printf 'press showtimer\nwait 20\n'; done
    printf 'quit\n'
} | sed "s|@RUN@|$RUNDIR|g" > "$RUNDIR/toggle.lms"

whole() { # FILE KEYS: KEYS lines of NAME=value, each ending in CR LF
    [ "$(grep -c $'^[A-Z][A-Z0-9 -]*=[^\r]*\r$' "$1")" = "$2" ] && [ "$(wc -l < "$1")" = "$2" ]
}
for round in $(seq 10); do
    (cd "$GAME_DIR" && exec "$GAME" --script "$RUNDIR/toggle.lms" 2> "$RUNDIR/toggle.err") &
    pid=$!
    sleep "$(( 1 + RANDOM % 6 )).$(( RANDOM % 10 ))"
    kill -9 $pid 2> /dev/null
    wait $pid 2> /dev/null
    whole "$CONFIG" 5 || fail "round $round: config.ini damaged: $(cat -A "$CONFIG")"
    whole "$INI" 23 || fail "round $round: settings file damaged: $(cat -A "$INI")"
done
shown=$(ini_value "$CONFIG" SHOWTIMER)

# A game saved under one name again and again, a hint between saves.
SAVE="$SHARED/profiles/Keep.fsave"
{
    printf 'wait 1000\npress PLAY\nwait 1200\npress FILLIN\nwait 1200\npress PLAYSMALL\nwait 3000\n'
    for i in $(seq 100); do
        printf 'press HINT\nwait 100\nkey ESC\nwait 500\npress SAVEGAME\nwait 500\n'
        printf 'type keep\npress OK\nwait 500\npress RESUME\nwait 400\n'
    done
    printf 'quit\n'
} > "$RUNDIR/save.lms"
for round in $(seq 5); do
    (cd "$GAME_DIR" && exec "$GAME" --script "$RUNDIR/save.lms" 2> "$RUNDIR/save.err") &
    pid=$!
    sleep "$(( 10 + RANDOM % 10 )).$(( RANDOM % 10 ))"
    kill -9 $pid 2> /dev/null
    wait $pid 2> /dev/null
    [ -s "$SAVE" ] || fail "round $round: no saved game"
    cp "$SAVE" "$RUNDIR/save-$round.fsave"
done

play after <<EOS
wait 1500
expect-screen title
state @RUN@/after.json
quit
EOS
expect_status after 0
# The clean run wrote the settings again, which clears what the killed writers left behind.
leftovers=$(ls "$CONFIG".tmp* "$INI".tmp* 2> /dev/null || true)
[ -z "$leftovers" ] || fail "temporary files left beside the settings: $leftovers"
check "$RUNDIR/after.json" ".player == \"Ann\" and .showTimer == $([ "$shown" = 1 ] && echo true || echo false)"

# The saved game the last kill left behind loads.
play load <<EOS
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
expect-screen game
state @RUN@/loaded.json
quit
EOS
expect_status load 0
check "$RUNDIR/loaded.json" '.gameType == 2 and ([.grid[] | test("[A-Z]")] | any)'
echo "settings survive kills while saving"
