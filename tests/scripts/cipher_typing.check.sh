# Checks the states of cipher_typing.lms (see run_script.sh).
set -eu
check() { jq -e "$2" "$1" > /dev/null || { echo "FAIL $1: $2 in $(jq -c 'del(.grid,.words)' "$1")" >&2; exit 1; }; }
check before.json '.screen == "game" and .gameType == 4 and (.cipherLetters | contains("P")) and .ciphers[13] == ""'
check typed.json '.paused == false and .ciphers[13] == "P"'
check paused.json '.paused == true and .ciphers[13] == "P"'
