#!/usr/bin/env bash
# A missing asset in a copy of the game folder: a clear fatal message, status 1, no crash, and
# "ErrorLog.txt" in the shared data folder holding the report.
# Usage: missing_asset_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"
copy="$RUNDIR/game"
mkdir -p "$copy"
cp -r "$GAME_DIR/data" "$GAME_DIR/layouts" "$GAME" "$copy/"
PLAY_DIR=$copy PLAY_GAME="$copy/$(basename "$GAME")"
log="$SHARED/ErrorLog.txt"

# expect_report NAME TEXT: the run failed with TEXT on standard error and as the log's last line.
expect_report() {
    expect_status "$1" 1
    grep -qF "$2" "$RUNDIR/$1.err" || fail "$1: message '$2' not shown: $(cat "$RUNDIR/$1.err")"
    [ -f "$log" ] || fail "$1: no ErrorLog.txt"
    [ "$(wc -l < "$log")" = 3 ] || fail "$1: ErrorLog.txt is not three lines: $(cat "$log")"
    head -1 "$log" | grep -qE '^Date: [0-9]{2} [A-Z][a-z]{2} [0-9]{4}'$'\r''$' || fail "$1: date line: $(head -1 "$log")"
    sed -n 2p "$log" | grep -qE '^Time: [0-9]{2}:[0-9]{2}:[0-9]{2}'$'\r''$' || fail "$1: time line"
    sed -n 3p "$log" | grep -qF "$2" || fail "$1: log holds $(sed -n 3p "$log")"
    rm -f "$log"
}

start='wait 3000
quit'

pak_text=$(grep -A1 -x "Data Pak Error" "$GAME_DIR/data/text/gametext.txt" | tail -1 | tr -d '\r')
mv "$copy/data/resources/data.pak" "$copy/data.pak.away"
play no_pak <<< "$start"
expect_report no_pak "$pak_text"
mv "$copy/data.pak.away" "$copy/data/resources/data.pak"

# Started from another working folder no data path leads anywhere: the data check speaks first
# (not the first sound that failed to load), in the words of the table beside the program.
mkdir -p "$RUNDIR/elsewhere"
PLAY_DIR="$RUNDIR/elsewhere" play elsewhere <<< "$start"
expect_report elsewhere "$pak_text"
! grep -q "Error loading" "$RUNDIR/elsewhere.err" || fail "elsewhere: $(cat "$RUNDIR/elsewhere.err")"
[ ! -e "$RUNDIR/elsewhere/.ini" ] || fail "elsewhere: settings written as .ini"

mv "$copy/data/graphics/paused.png" "$copy/paused.png.away"
play no_image <<< "$start"
expect_report no_image "Error loading bitmap data/graphics/paused.png"
mv "$copy/paused.png.away" "$copy/data/graphics/paused.png"

mv "$copy/data/resources/words.txt" "$copy/words.txt.away"
play no_words <<< "$start"
expect_status no_words 1
[ -f "$log" ] || fail "no_words: no ErrorLog.txt"
mv "$copy/words.txt.away" "$copy/data/resources/words.txt"

# Whole again, the copy starts and ends cleanly.
play whole <<< "$start"
expect_status whole 0
echo "missing assets are reported"
