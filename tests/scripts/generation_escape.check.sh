# Checks the states of generation_escape.lms (see run_script.sh).
set -eu
check escaped-start.json '.screen == "cipherlevels" and .dialogOpen == false'
check started.json '.screen == "game" and .gameType == 4 and (.words | length) > 0'
check escaped-shuffle.json '.screen == "game" and .dialogOpen == false and .menuOpen == true'
[ "$(jq -c .words escaped-shuffle.json)" = "$(jq -c .words started.json)" ] ||
    { echo "FAIL: the cancelled reshuffle changed the puzzle" >&2; exit 1; }
[ "$(jq -c .words shuffled.json)" != "$(jq -c .words started.json)" ] ||
    { echo "FAIL: the reshuffle that ran to the end kept the old puzzle" >&2; exit 1; }
