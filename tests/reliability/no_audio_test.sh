#!/usr/bin/env bash
# No audio device: OpenAL finds no output, and the game still plays a puzzle to the end, silent.
# Usage: no_audio_test.sh GAME RUNDIR
GAME=$1 RUNDIR=$2
. "$(dirname "$0")/common.sh"
export ALSOFT_DRIVERS=no-such-driver SDL_AUDIODRIVER=no-such-driver

play silent <<EOS
$FIRST_RUN
state @RUN@/title.json
press options
wait 1200
press showtimer
wait 300
press ok
wait 1200
press PLAY
wait 1200
press FILLIN
wait 1200
press PLAYSMALL
wait 3000
expect-screen game
press HINT
wait 300
solve
wait 1500
state @RUN@/solved.json
quit
EOS
expect_status silent 0
check "$RUNDIR/title.json" '.audioDevice == false and .musicOn == true and .soundOn == true'
check "$RUNDIR/solved.json" '.finished == true and .audioDevice == false'
echo "the game plays without an audio device"
