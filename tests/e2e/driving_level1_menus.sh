#!/usr/bin/env bash
# Driving level 1 from a fresh store, through the menus: the script taps its way
# from the main menu to driving level 1's play button; in the gameplay scene the
# first-run tutorial is up, the intro plays and is skipped, and the built-in pilot
# drives the checkpoint route to the finish. The finish camera takes over, then
# the clear panel, and the store holds the win.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "driving_level1_menus: $*"; exit 1; }

cat >"$tmp/play.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
wait-active Canvas/MainMenuPanel/PlayButton 5
click Canvas/MainMenuPanel/PlayButton
wait-active Canvas/ModeSelectPanel/JeepModeButton 5
click Canvas/ModeSelectPanel/JeepModeButton
wait-active Canvas/JeepModePanel/Scroll/Content/Level1 5
click Canvas/JeepModePanel/Scroll/Content/Level1
wait-active Canvas/LevelSelectPanel/PlayButton 5
click Canvas/LevelSelectPanel/PlayButton
wait-scene Gameplay 30
expect-active Levels/JeepLevel1
expect-active Levels/JeepLevel1/CheckPoints/CheckPoint1
expect-inactive Levels/JeepLevel1/CheckPoints/CheckPoint2
# the intro plays with its skip control (the pilot taps it), the tutorial is up
wait-active IntroCanvas/SkipButton 5
expect-active TutorialCanvas/TutorialPanel
# the route: the first checkpoint goes once it is passed, the next shows
wait-active Levels/JeepLevel1/CheckPoints/CheckPoint2 60
wait-active Levels/JeepLevel1/Route/FinishZone/CompleteCam 200
expect-active Levels/JeepLevel1/Route/FinishZone/SalutingSoldier
expect-inactive Canvas/DrivingHUD/VehicleControls
expect-inactive Canvas/ClearPanel
wait-active Canvas/ClearPanel 10
expect-pref HighestJeepLevelCleared 2
expect-pref LevelCleared 1
expect-pref FirstStart 1
quit
SCRIPT
"$exe" --headless --offline --autoplay --save "$tmp/prefs.db" --script "$tmp/play.txt" --seconds 600 2>"$tmp/err" ||
  { grep -E "^script |autopilot:|refused" "$tmp/err" | tail -15; fail "level 1 was not played through to its win"; }
coins="$("$exe" --headless --scene MainMenu --save "$tmp/prefs.db" --frames 1 --dump-prefs 2>/dev/null |
  python3 -c 'import json,sys; print(json.load(sys.stdin).get("Coins",{}).get("value",0))')"
[ "$coins" -ge 1000 ] || fail "the win paid no coins (Coins $coins)"
echo ok
