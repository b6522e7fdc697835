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

# The folder becomes read-only while the game runs (or the disk fills up): the close request's
# exit cannot save the settings. It says so once and ends normally with status 1, not through
# std::terminate after a second exit.
rm -f "$RUNDIR/run/running.json" # a folder the game's user may write
sed "s|@RUN@|$RUNDIR|g" > "$RUNDIR/exit_fails.lms" <<EOS
wait 1500
state @RUN@/run/running.json
wait 600000
crash
EOS
(cd "$GAME_DIR" && exec ${PLAY_AS:-} "$GAME" --script "$RUNDIR/exit_fails.lms" \
    2> "$RUNDIR/exit_fails.err") &
pid=$!
for _ in $(seq 600); do
    [ -s "$RUNDIR/run/running.json" ] && break
    sleep 0.1
done
[ -s "$RUNDIR/run/running.json" ] || { kill -KILL $pid; fail "exit_fails: the game never started"; }
chmod -R a-w "$SHARED"
kill -TERM $pid
wait $pid
STATUS=$?
chmod -R u+w "$SHARED"
expect_status exit_fails 1
reports=$(grep -c "Failed to save" "$RUNDIR/exit_fails.err")
[ "$reports" = 1 ] || fail "exit_fails: $reports reports: $(cat "$RUNDIR/exit_fails.err")"
! grep -q "terminate\|Aborted\|EXCEPTION" "$RUNDIR/exit_fails.err" ||
    fail "exit_fails: $(cat "$RUNDIR/exit_fails.err")"
echo "a read-only data folder is reported"
