#!/usr/bin/env bash
# The built-in pilot drives every driving level, 1 to 10, one after the other
# (see lib/autoplay.bash).
set -u
source "$2/lib/autoplay.bash"
autoplay_mode "$1" autoplay_driving IsJeepLevel selectedJeepLevel HighestJeepLevelCleared JeepLevel 10
