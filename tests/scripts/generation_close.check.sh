# Checks generation_close.lms (see run_script.sh): it ended with status 0 before its last line.
set -eu
[ -f "$SHARED/goodexit.dat" ] || { echo "FAIL: no good-exit marker after the close request" >&2; exit 1; }
