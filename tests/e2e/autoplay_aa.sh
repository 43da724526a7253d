#!/usr/bin/env bash
# The built-in pilot plays every anti-aircraft level, 1 to 5: track the aircraft
# and hold the fire control on target (see lib/autoplay.bash).
set -u
source "$2/lib/autoplay.bash"
autoplay_mode "$1" autoplay_aa IsAALevel selectedAALevel HighestAALevelCleared AALevel 5
