# Helpers every script checker (tests/scripts/NAME.check.sh) has; run_script.sh loads them first.
# check FILE JQ: the state file FILE satisfies the jq expression, else the test fails and shows
# the state (without the long grid, word and cipher lists).
check() {
    jq -e "$2" "$1" > /dev/null || {
        echo "FAIL $1: $2 in $(jq -c 'del(.grid?,.words?,.ciphers?,.cipherNumbers?)' "$1")" >&2
        exit 1
    }
}
# ms FILE: the puzzle time kept in a state file, in milliseconds.
ms() { jq .puzzleMs "$1"; }
