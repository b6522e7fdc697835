# Checks the states of focus.lms (see run_script.sh).
set -eu
check windowed.json '.fullScreen == false and .suspended == false and .paused == false and .musicOn == true'
check away.json '.suspended == true and .paused == false and .musicOn == false'
check away-later.json '.suspended == true'
[ "$(ms away.json)" = "$(ms away-later.json)" ] || { echo "FAIL: the timer ran while suspended" >&2; exit 1; }
check back.json '.suspended == false and .paused == false and .musicOn == true'
gain=$(( $(ms back.json) - $(ms away-later.json) ))
[ "$gain" -gt 0 ] && [ "$gain" -le 1100 ] || { echo "FAIL: timer gained $gain ms in the 1 s after the focus came back" >&2; exit 1; }
check full-screen.json '.fullScreen == true and .paused == false'
check full-screen-away.json '.suspended == true and .paused == true and .musicOn == false'
check full-screen-back.json '.suspended == false and .paused == true and .musicOn == false'
[ "$(ms full-screen-away.json)" = "$(ms full-screen-back.json)" ] || { echo "FAIL: the timer ran while paused" >&2; exit 1; }
check full-screen-playing.json '.paused == false and .musicOn == true'
