# Checks my_layouts.lms (see run_script.sh): the refused layout left the list screen with a
# message, both plays are custom levels of the player's layout, and only the confirmed delete
# removed a file.
set -eu
profiles="$SHARED/profiles"
check wide-refused.json '.screen == "jigsawlevels" and .dialogOpen == true'
check jigsaw-cross.json '.screen == "game" and .custom == true and (.level | endswith("Cross.layout"))'
# Asked again after "No": the layout was still listed and selected.
check asked-again.json '.screen == "fillinlevels" and .dialogOpen == true'
check fillin-cross.json '.screen == "game" and .custom == true and (.level | endswith("Cross.layout"))'
test -f "$profiles/Cross.layout" || { echo "FAIL Cross.layout is gone" >&2; exit 1; }
test "$(ls "$profiles" | grep -c '\.layout$')" = 1 || { echo "FAIL $(ls "$profiles")" >&2; exit 1; }
test ! -e "$profiles/Wide.layout" || { echo "FAIL Wide.layout was not deleted" >&2; exit 1; }
