# Checks the states of pause_key.lms (see run_script.sh).
set -eu
check running.json '.screen == "game" and .paused == false and .menuOpen == false'
check paused.json '.paused == true'
check paused-later.json '.paused == true'
[ "$(ms paused.json)" = "$(ms paused-later.json)" ] || { echo "FAIL: the timer ran while paused" >&2; exit 1; }
check clicked.json '.paused == false and .menuOpen == false'
[ "$(jq -c .grid clicked.json)" = "$(jq -c .grid paused-later.json)" ] ||
    { echo "FAIL: the unpausing click reached the hint button" >&2; exit 1; }
# The timer runs again, without the three paused seconds.
gain=$(( $(ms running-again.json) - $(ms paused-later.json) ))
[ "$gain" -ge 1000 ] && [ "$gain" -lt 2000 ] || { echo "FAIL: timer gained $gain ms over 1.3 s" >&2; exit 1; }
[ "$(jq -c .grid hinted.json)" != "$(jq -c .grid running-again.json)" ] ||
    { echo "FAIL: the hint button did nothing when not paused" >&2; exit 1; }
check paused-again.json '.paused == true'
check escaped.json '.screen == "game" and .paused == false and .menuOpen == false'
