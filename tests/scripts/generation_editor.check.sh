# Checks the states of generation_editor.lms (see run_script.sh).
set -eu
check escaped.json '.screen == "game" and .dialogOpen == false'
check checked.json '.screen == "game" and .dialogOpen == true'
