# Checks the states of cipher_typing.lms (see run_script.sh).
set -eu
check before.json '.screen == "game" and .gameType == 4 and (.cipherLetters | contains("P")) and .ciphers[21] == ""'
check typed.json '.paused == false and .ciphers[21] == "P"'
check paused.json '.paused == true and .ciphers[21] == "P"'
