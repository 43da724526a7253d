#!/usr/bin/env bash
# From a fresh store through the real menu: the splash hands over to the menu, the
# player takes driving, level 1 and play, and the gameplay scene starts with the
# menu's hand-over in the store ("IsJeepLevel" 1, "selectedJeepLevel" 1, the other
# modes' flags 0). A locked level of the list does not react to a press.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "menu_play: $*"; exit 1; }

cat >"$tmp/play.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
# first run: the daily reward and the header wait until the first drive is done
expect-active Canvas/MainMenuPanel/TutorialHint
expect-inactive "Daily Rewards Landscape"
click Canvas/MainMenuPanel/PlayButton
wait-active Canvas/ModeSelectPanel/JeepModeButton 5
click Canvas/ModeSelectPanel/JeepModeButton
wait-active Canvas/JeepModePanel/Scroll/Content/Level1 5
# level 2 is locked on a fresh install: pressing it opens nothing
click Canvas/JeepModePanel/Scroll/Content/Level2
expect-inactive Canvas/LevelSelectPanel
click Canvas/JeepModePanel/Scroll/Content/Level1
wait-active Canvas/LevelSelectPanel/PlayButton 5
expect-text Canvas/LevelSelectPanel/Card/Title "DRIVING - LEVEL 1"
expect-pref IsJeepLevel 1
expect-pref selectedJeepLevel 1
click Canvas/LevelSelectPanel/PlayButton
wait-scene Gameplay 30
expect-pref IsJeepLevel 1
expect-pref selectedJeepLevel 1
expect-pref IsTankLevel 0
expect-pref IsAALevel 0
quit
SCRIPT
"$exe" --headless --offline --save "$tmp/p/prefs.db" --script "$tmp/play.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "play script exited $rc"; }
grep -q "scene 'Gameplay' loaded" "$tmp/err" || { cat "$tmp/err"; fail "the gameplay scene never loaded"; }
echo ok
