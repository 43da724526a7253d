#!/usr/bin/env bash
# The built-in pilot plays every tank level, 1 to 10: drive to the firing point,
# aim, fire (see lib/autoplay.bash).
set -u
source "$2/lib/autoplay.bash"
autoplay_mode "$1" autoplay_tank IsTankLevel selectedTankLevel HighestTankLevelCleared TankLevel 10
