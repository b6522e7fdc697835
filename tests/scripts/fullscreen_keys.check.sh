# Checks the states of fullscreen_keys.lms (see run_script.sh).
set -eu
start=$(jq .fullScreen title.json)
check title-f11.json ".fullScreen == ($start | not) and .screen == \"title\""
check title-f11-twice.json ".fullScreen == $start"
check game-f11.json ".fullScreen == ($start | not) and .screen == \"game\" and .paused == false and .menuOpen == false"
[ "$(jq -c .grid game-f11.json)" = "$(jq -c .grid game.json)" ] ||
    { echo "FAIL: F11 changed the puzzle" >&2; exit 1; }
# The last choice (full screen when the game started in a window) is what the settings keep.
want=$([ "$start" = false ] && echo 1 || echo 0)
grep -q $'^FULL SCREEN='"$want"$'\r$' "$SHARED/lattice-marquee.ini" ||
    { echo "FAIL: settings keep $(grep '^FULL SCREEN=' "$SHARED/lattice-marquee.ini")" >&2; exit 1; }
