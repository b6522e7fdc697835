# Checks the states and files of players.lms (see run_script.sh).
set -eu
players() { ls "$SHARED/profiles" | grep '\.dat$' | tr '\n' ' '; }
check ann.json '.player == "Ann" and .dialogOpen == false'
check created.json '.player == "Cid"'
check switched-ann.json '.player == "Ann" and .dialogOpen == false'
check switched-bob.json '.player == "Bob"'
check bob-deleted.json '.player == "Ann" and .dialogOpen == false'
check cid-deleted.json '.player == "Ann" and .dialogOpen == false'
[ "$(players)" = "Ann.dat " ] || { echo "FAIL: players left: $(players)" >&2; exit 1; }
grep -q $'^PROFILE NAME=Ann\r$' "$SHARED/lattice-marquee.ini" || { echo "FAIL: last player not saved" >&2; exit 1; }
