# Shared set-up of the reliability runs: a fresh private run folder, headless environment, and
# small helpers to start the game on a script and check what it left behind.
# Sourced by the *_test.sh scripts with GAME and RUNDIR set.
set -u
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$RUNDIR"
mkdir -p "$RUNDIR/data" "$RUNDIR/run"
chmod 700 "$RUNDIR/run"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$RUNDIR/data" XDG_RUNTIME_DIR="$RUNDIR/run"
GAME_DIR=$(dirname "$GAME")
SHARED="$RUNDIR/data/Quorvanta Games/Lattice Marquee"
INI="$SHARED/lattice-marquee.ini"

# play NAME: runs the script read from standard input ("@RUN@" = RUNDIR) in the game folder;
# sets STATUS and keeps standard error in RUNDIR/NAME.err.
play() {
    local name=$1
    sed "s|@RUN@|$RUNDIR|g" > "$RUNDIR/$name.lms"
    # PLAY_AS may name a command that runs the game as another user.
    (cd "${PLAY_DIR:-$GAME_DIR}" && ${PLAY_AS:-} "${PLAY_GAME:-$GAME}" --script "$RUNDIR/$name.lms" \
        2> "$RUNDIR/$name.err")
    STATUS=$?
}

# expect_status NAME WANTED: the last run ended with WANTED and no sanitizer report.
expect_status() {
    [ "$STATUS" -eq "$2" ] || fail "$1 ended with status $STATUS, not $2: $(tail -5 "$RUNDIR/$1.err")"
    if grep -q "Sanitizer\|runtime error:" "$RUNDIR/$1.err"; then
        fail "$1: sanitizer report: $(grep -m3 "Sanitizer\|runtime error:" "$RUNDIR/$1.err")"
    fi
}

# check FILE JQ-EXPRESSION: the JSON state in FILE satisfies the expression.
check() {
    jq -e "$2" "$1" > /dev/null || fail "$(basename "$1"): '$2' does not hold in $(jq -c . "$1")"
}

# ini_value FILE KEY: the value of KEY in a settings file.
ini_value() {
    grep -a "^$2=" "$1" | head -1 | cut -d= -f2- | tr -d '\r'
}

# The first-run steps every run needs: the name prompt answered with Ann.
FIRST_RUN='wait 1500
type Ann
key ENTER
wait 800'
