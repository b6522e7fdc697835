# Checks the states of menu_visits.lms (see run_script.sh).
set -eu
check menu.json '.menuOpen == true and .puzzleMs > 0'
[ "$(ms menu.json)" = "$(ms menu-later.json)" ] || { echo "FAIL: the timer ran with the menu open" >&2; exit 1; }
# Back in the game after 1 s of fade-in: the time from before the visit plus at most that second.
for pair in "menu.json after-help.json" "menu-again.json after-options.json"; do
    set -- $pair
    check "$2" '.screen == "game" and .menuOpen == false'
    gain=$(( $(ms "$2") - $(ms "$1") ))
    [ "$gain" -ge 0 ] && [ "$gain" -le 1100 ] || { echo "FAIL: $2 is $gain ms past $1" >&2; exit 1; }
done
check after-options.json '.showTimer == false'
