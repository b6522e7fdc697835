#!/usr/bin/env bash
# A crash, by a fatal signal or by abort (a failed check, std::terminate), leaves the error log
# every report leaves: "Date:", "Time:" and the exception's name, three CR LF lines.
# Usage: crash_log_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"
log="$SHARED/ErrorLog.txt"

play first <<EOS
$FIRST_RUN
quit
EOS
expect_status first 0

for way in abort segfault; do
    rm -f "$log"
    before=$(LC_ALL=C date "+%d %b %Y")
    play "$way" <<EOS
wait 1500
crash $way
EOS
    after=$(LC_ALL=C date "+%d %b %Y")
    [ "$STATUS" -ne 3 ] || fail "$way: the crash did not happen"
    [ -f "$log" ] || fail "$way: no ErrorLog.txt"
    [ "$(wc -l < "$log")" = 3 ] || fail "$way: ErrorLog.txt is not three lines: $(cat -A "$log")"
    date_line=$(head -1 "$log" | tr -d '\r')
    [ "$date_line" = "Date: $before" ] || [ "$date_line" = "Date: $after" ] ||
        fail "$way: date line '$date_line', today is $before"
    sed -n 2p "$log" | grep -qE '^Time: [0-2][0-9]:[0-5][0-9]:[0-5][0-9]'$'\r''$' ||
        fail "$way: time line $(sed -n 2p "$log")"
    sed -n 3p "$log" | grep -qE '^EXCEPTION_[A-Z_]+'$'\r''$' || fail "$way: $(sed -n 3p "$log")"
    [ ! -f "$SHARED/goodexit.dat" ] || fail "$way: a good-exit marker after a crash"
done
grep -q EXCEPTION_ACCESS_VIOLATION "$log" || fail "segfault named $(sed -n 3p "$log")"
echo "crashes write the three-line error log"
