#!/usr/bin/env bash
# A shared data folder the game may not write: a clear fatal message and status 1, no crash and
# no sanitizer report; first when the folder cannot be created, then when it exists read-only.
# Usage: readonly_data_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"
owner=$(id -u)
if [ "$owner" -eq 0 ]; then
    # Root writes anywhere: play the runs as an unprivileged user instead.
    owner=65534
    PLAY_AS="setpriv --reuid=$owner --regid=$owner --clear-groups"
    $PLAY_AS true 2> /dev/null || { echo "cannot run as an unprivileged user: skipped"; exit 77; }
    $PLAY_AS test -x "$GAME" || { echo "the game is not reachable for user $owner: skipped"; exit 77; }
    chown "$owner:$owner" "$RUNDIR/run"
fi
chmod 755 "$RUNDIR"
start="$FIRST_RUN
quit"

# The data home is read-only: the shared folder cannot be made.
chmod 555 "$RUNDIR/data"
play cannot_create <<< "$start"
expect_status cannot_create 1
grep -qF "Cannot create shared data folder $SHARED/" "$RUNDIR/cannot_create.err" ||
    fail "message: $(cat "$RUNDIR/cannot_create.err")"

# A good first run, then the shared folder and its files become read-only.
chmod 755 "$RUNDIR/data"
[ -z "${PLAY_AS:-}" ] || chown "$owner:$owner" "$RUNDIR/data"
play first <<< "$start"
expect_status first 0
cp "$INI" "$RUNDIR/settings-before"
chmod -R a-w "$SHARED"
play read_only <<< "$start"
expect_status read_only 1
grep -qF "Failed to save file utf8::$INI" "$RUNDIR/read_only.err" ||
    fail "message: $(cat "$RUNDIR/read_only.err")"
cmp -s "$INI" "$RUNDIR/settings-before" || fail "the settings file changed"
chmod -R u+w "$SHARED"
echo "a read-only data folder is reported"
