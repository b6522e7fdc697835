#!/usr/bin/env bash
# The source folders are layers, bottom to top:
#
#   platform  engine  toolkit  shell  puzzle  modes  screens  app
#
# A file may include its own folder and the folders below it, never one above. Two exceptions keep
# the bottom clean: platform/ includes only platform/, and engine/ includes only engine/ (the
# word-fill engine depends on nothing else of the game). Includes without a folder (the generated
# lm_version.h) and system headers (<...>) are not looked at.
#
# Usage: check_layers.sh [SOURCE_ROOT]   (default: the folder above this script's folder)
# Prints every include that goes the wrong way and exits 1 when there is one.
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
layers="platform engine toolkit shell puzzle modes screens app"

cd "$root"
files=()
for folder in $layers; do
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -f "$file" ] && files+=("$file")
    done
done
[ ${#files[@]} -gt 0 ] || exit 0

awk -v layers="$layers" '
BEGIN {
    count = split(layers, names, " ")
    for (i = 1; i <= count; ++i) rank[names[i]] = i
}
match($0, /^[ \t]*#[ \t]*include[ \t]*"[^"]*"/) {
    target = substr($0, RSTART, RLENGTH)
    sub(/^[^"]*"/, "", target)
    sub(/"$/, "", target)
    slash = index(target, "/")
    if (slash == 0) next # no folder: a generated header
    to = substr(target, 1, slash - 1)
    from = substr(FILENAME, 1, index(FILENAME, "/") - 1)
    where = FILENAME ":" FNR ": "
    if (!(to in rank)) {
        print where "includes \"" target "\" from outside the source folders"
        bad = 1
    } else if ((from == "platform" || from == "engine") ? to != from : rank[to] > rank[from]) {
        print where from "/ includes \"" target "\" from " to "/, a layer above or beside it"
        bad = 1
    }
}
END {
    if (bad) print "Layer order, bottom to top: " layers " (see the README'"'"'s layout table)." > "/dev/stderr"
    exit bad
}' "${files[@]}"
