# Checks kept_on_close.lms (see run_script.sh): the game ended cleanly and kept the puzzle.
set -eu
[ -f "$SHARED/goodexit.dat" ] || { echo "FAIL: no good-exit marker after the close request" >&2; exit 1; }
[ -n "$(find "$SHARED" -name 'Ada*.kept')" ] ||
    { echo "FAIL: the puzzle behind the help screen was not kept on close" >&2; exit 1; }
