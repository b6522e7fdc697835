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
layers=(platform engine toolkit shell puzzle modes screens app)

declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done

allowed() { # allowed FROM TO
    local from=$1 to=$2
    case $from in
    platform | engine) [ "$to" = "$from" ] ;;
    *) [ "${rank[$to]}" -le "${rank[$from]}" ] ;;
    esac
}

bad=0
for from in "${layers[@]}"; do
    [ -d "$root/$from" ] || continue
    while IFS=: read -r file line text; do
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
        folder=${target%%/*}
        [ "$folder" != "$target" ] || continue # no folder: a generated header
        if [ -z "${rank[$folder]+set}" ]; then
            echo "$file:$line: includes \"$target\" from outside the source folders"
            bad=1
        elif ! allowed "$from" "$folder"; then
            echo "$file:$line: $from/ includes \"$target\" from $folder/, a layer above or beside it"
            bad=1
        fi
    done < <(cd "$root" && grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
        "$from"/*.h "$from"/*.cpp 2>/dev/null || true)
done
if [ "$bad" -ne 0 ]; then
    echo "Layer order, bottom to top: ${layers[*]} (see the README's layout table)." >&2
fi
exit "$bad"
