#!/usr/bin/env bash
# Our word-fill engine beside the qxw filler (Debian package qxw, run as a separate program in its
# batch mode) on the same layouts with the same words, in one table.
#   tools/bench/compare_fillers.sh [--words FILE] [--seeds N] [LAYOUT...]
# Defaults: data/resources/words.txt, 3 seeds, tools/bench/hard/*.layout. Our side is
# lm-fill --bench from the Release tree (./lm.sh build, or LM_FILL=path); qxw gets each layout
# as a list of runs (layout_to_qxw.py), the word list without its "#" lines, and as long as our
# engine's give-up bound (6 attempts of 3 s). qxw has no seed: it runs once per layout.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$repo"
words=data/resources/words.txt
seeds=3
layouts=()
while [ $# -gt 0 ]; do
    case "$1" in
    --words) words=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    *) layouts+=("$1"); shift ;;
    esac
done
[ ${#layouts[@]} -gt 0 ] || layouts=(tools/bench/hard/*.layout)
fill=${LM_FILL:-$repo/build/tools/lm-fill}
qxw=${QXW:-/usr/games/qxw}
[ -x "$fill" ] || { echo "no $fill: build the Release tree first (./lm.sh build)" >&2; exit 2; }
[ -x "$qxw" ] || { echo "no $qxw: apt-get install qxw" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$words" >"$work/words.txt"

printf '%-22s %-8s %9s %9s %9s | %-6s %9s\n' layout ours median_ms max_ms restarts qxw ms
ours_filled=0 ours_calls=0 qxw_filled=0 ours_max=0 qxw_max=0
for layout in "${layouts[@]}"; do
    line=$("$fill" --bench --seeds "$seeds" --words "$words" "$layout" | grep -F "$layout:" || true)
    filled=$(sed -n 's/.*filled \([0-9]*\)\/.*/\1/p' <<<"$line")
    restarts=$(sed -n 's/.*restarts \([0-9]*\).*/\1/p' <<<"$line")
    median=$(sed -n 's/.*median_ms \([0-9.]*\).*/\1/p' <<<"$line")
    max=$(sed -n 's/.*max_ms \([0-9.]*\).*/\1/p' <<<"$line")
    python3 "$repo/tools/bench/layout_to_qxw.py" "$layout" >"$work/deck"
    start=$(date +%s%N)
    if timeout 18 "$qxw" -b -d "$work/words.txt" "$work/deck" >"$work/qxw.out" 2>&1; then
        qxw_ok=yes
        qxw_filled=$((qxw_filled + 1))
    else
        qxw_ok=no
    fi
    qxw_ms=$(( ($(date +%s%N) - start) / 1000000 ))
    ours_filled=$((ours_filled + ${filled:-0}))
    ours_calls=$((ours_calls + seeds))
    ours_max=$(python3 -c "print(max($ours_max, ${max:-0}))")
    [ "$qxw_ms" -gt "$qxw_max" ] && qxw_max=$qxw_ms
    printf '%-22s %-8s %9s %9s %9s | %-6s %9s\n' "$(basename "$layout")" "${filled:-0}/$seeds" \
        "${median:--}" "${max:--}" "${restarts:--}" "$qxw_ok" "$qxw_ms"
done
printf 'ours: filled %d/%d slowest_ms %s | qxw: filled %d/%d slowest_ms %d\n' "$ours_filled" \
    "$ours_calls" "$ours_max" "$qxw_filled" "${#layouts[@]}" "$qxw_max"
