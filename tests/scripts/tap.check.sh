# Checks the states of tap.lms (see run_script.sh).
set -eu
check second-level.json '.level | endswith("002.layout")'
check picked.json '.heldWord != ""'
check third-level.json '.level | endswith("003.layout")'
