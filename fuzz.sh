#!/usr/bin/env bash
# Fuzzes every reader of the game's files with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer).
#   ./fuzz.sh [SECONDS] [TARGET...]     each target for SECONDS (default 60)
#   ./fuzz.sh --runs N [TARGET...]      each target for N executions (1000000 for a release check)
#   ./fuzz.sh --runs N SECONDS [TARGET...]   N executions, but stop a target after SECONDS
#   ./fuzz.sh --fork P ...              each target in P processes at once (libFuzzer's fork mode);
#                                       --runs then counts the executions of all of them
# Targets run one at a time (-jobs=1 -workers=1 unless --fork); then one summary line per target
# is printed.
# Targets: layout template savegame settings gametext archive bitmapfont highscore wordlist
# (default: all). Crashing inputs are kept in build-fuzz/crashes/<target>/, the grown corpora in
# build-fuzz/corpus/<target>/, the logs in build-fuzz/logs/<target>/. Exit status 1 when any target crashed.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
seconds=60
runs=""
forks=""
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=${2:?"--runs needs a number"} ;;
    --fork) forks=${2:?"--fork needs a number of processes"} ;;
    *) break ;;
    esac
    shift 2
done
if [ -n "${1:-}" ] && [ "${1//[0-9]/}" = "" ]; then
    seconds=$1
    shift
elif [ -n "$runs" ]; then
    seconds=0 # no time limit
fi
all_targets=(layout template savegame settings gametext archive bitmapfont highscore wordlist)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
build=$root/build-fuzz

packages=(clang libclang-rt-dev cmake pkg-config libsdl2-dev libopenal-dev libpng-dev libjpeg-dev
    libfreetype-dev zlib1g-dev libogg-dev libvorbis-dev)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

max_len_of() {
    case "$1" in
    savegame) echo 40000 ;;
    gametext | wordlist) echo 8192 ;;
    *) echo 4096 ;;
    esac
}

# Seeds: small valid files from the repository's data, plus the ones fuzz_make_seeds writes.
make_seeds() {
    local seeds=$build/seeds
    rm -rf "$seeds"
    mkdir -p "$seeds"/{layout,template,settings,gametext,wordlist,bitmapfont}
    local some_layout=""
    for f in tests/layouts/*.layout layouts/normal/00[1-5].layout layouts/jigsaw/00[1-3].layout; do
        [ -f "$f" ] || continue
        cp "$f" "$seeds/layout/$(echo "$f" | tr / _)"
        [ -n "$some_layout" ] || some_layout=$f
    done
    for f in layouts/templates/*.layout; do
        [ -f "$f" ] && cp "$f" "$seeds/template/"
    done
    # The saved-game seeds are played on a shipped level: its grid has many words and letters.
    [ -f layouts/normal/001.layout ] && some_layout=layouts/normal/001.layout
    "$build/fuzz_make_seeds" "$seeds" "$some_layout"
    cp data/default.ini "$seeds/settings/"
    printf 'Sound Volume=75\nfade\nPROFILE NAME=Ann\n' >"$seeds/settings/edited.ini"
    cp data/text/gametext.txt "$seeds/gametext/"
    head -c 4000 data/text/gametext.txt >"$seeds/gametext/start.txt"
    head -n 400 data/resources/words.txt >"$seeds/wordlist/start.txt"
    sed -n '20000,20400p' data/resources/words.txt >"$seeds/wordlist/middle.txt"
    for f in build*/game/data/resources/font13.fnt; do
        [ -f "$f" ] && cp "$f" "$seeds/bitmapfont/font13.fnt" && break
    done
    return 0
}

install_missing "${packages[@]}"
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang >/dev/null
cmake --build "$build" -j 2
make_seeds

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=4
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

limit=(-max_total_time="$seconds")
[ -n "$runs" ] && limit+=(-runs="$runs")
# One process (its log is fuzz-0.log) or a fork-mode parent (its own output is the log).
processes=(-jobs=1 -workers=1 -reload=0)
[ -n "$forks" ] && processes=(-fork="$forks")

summary=()
failed=0
for t in "${targets[@]}"; do
    corpus=$build/corpus/$t
    crashes=$build/crashes/$t
    # With -jobs the fuzzing runs in a child process that writes fuzz-0.log in the working folder.
    work=$build/logs/$t
    rm -rf "$work"
    mkdir -p "$corpus" "$crashes" "$work"
    echo "== $t (${limit[*]})"
    start=$(date +%s)
    set +e
    (cd "$work" && "$build/fuzz_$t" "$corpus" "$build/seeds/$t" "${limit[@]}" "${processes[@]}" \
        -max_len="$(max_len_of "$t")" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
        -print_final_stats=1 -artifact_prefix="$crashes/" >driver.log 2>&1)
    rc=$?
    set -e
    log=$work/fuzz-0.log
    [ -f "$log" ] || log=$work/driver.log
    elapsed=$(($(date +%s) - start))
    executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    if [ -n "$forks" ]; then # the parent's progress lines count every process's executions
        executions=$(grep -o '^#[0-9]*:' "$log" | tail -1 | tr -d '#:' || true)
    elif [ -z "$executions" ]; then # stopped by a crash: the last progress line
        executions=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
    fi
    artifacts=$(find "$crashes" -type f | wc -l)
    if [ $rc -ne 0 ] || [ "$artifacts" -ne 0 ]; then
        failed=1
        grep -m1 -E 'ERROR:|fuzz check failed' "$log" || true
    fi
    summary+=("$(printf '%-11s executions %9d  crashes %d  exit %d  (%ds, %d corpus files)' \
        "$t" "${executions:-0}" "$artifacts" "$rc" "$elapsed" "$(find "$corpus" -type f | wc -l)")")
done

echo
echo "Fuzz summary (logs in ${build#$root/}/logs)"
printf '%s\n' "${summary[@]}"
exit $failed
