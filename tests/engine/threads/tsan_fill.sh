#!/usr/bin/env bash
# Builds the word-fill engine and concurrent_fill_driver.cpp with ThreadSanitizer (the main test
# tree uses AddressSanitizer, which cannot be combined with it) and fills layouts on several
# threads at once. Fails on any sanitizer report or unfilled board.
#   tsan_fill.sh SOURCE_DIR WORK_DIR [COMPILER]
set -euo pipefail
source_dir=$1
work=$2
compiler=${3:-c++}
mkdir -p "$work"
launcher=""
command -v ccache >/dev/null && launcher=ccache
driver="$work/concurrent_fill_driver"
# -O1 keeps the engine quick enough under the sanitizer; only engine/ is compiled.
$launcher "$compiler" -std=c++20 -O1 -g -fsanitize=thread -Wall -Wextra -I"$source_dir" \
    "$source_dir"/engine/*.cpp "$source_dir/tests/engine/threads/concurrent_fill_driver.cpp" \
    -o "$driver" -pthread
# A layout whose across word is missing from the list: its fill adds the word to the dictionary
# while the other threads read it.
{
    printf 'Lattice Marquee Layout\r\n-\r\n'
    printf 'bamet\r\n #   \r\n     \r\n'
} >"$work/added-word.layout"
layouts=("$source_dir"/tests/layouts/0{2,4,5,8}-*.layout "$work/added-word.layout"
    "$source_dir"/tests/layouts/09-dense-grid.layout)
TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1" \
    "$driver" "$source_dir/data/resources/words.txt" "${layouts[@]}"
