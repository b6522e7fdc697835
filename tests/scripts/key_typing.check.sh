# Checks the name keyed in by key_typing.lms (see run_script.sh).
set -eu
check named.json '.player == "ADa7" and .dialogOpen == false'
