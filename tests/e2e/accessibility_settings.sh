#!/usr/bin/env bash
# The assists page's accessibility rows: the text size and the HUD size step
# 100 -> 125 -> 150%, colour-safe, reduced flashes and the fire mode (standard ->
# toggle -> hold -> standard) are stored at once and read back by the next run,
# and the sizes cycle back to 100%.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "accessibility_settings: $*"; exit 1; }
save="$tmp/g.db"

cat >"$tmp/set.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
wait-active Canvas/SettingsPanel/AssistsButton 5
click Canvas/SettingsPanel/AssistsButton
wait-active Canvas/AssistsPanel 5
expect-text Canvas/AssistsPanel/Card/TextScaleButton "TEXT SIZE: 100%"
click Canvas/AssistsPanel/Card/TextScaleButton
expect-text Canvas/AssistsPanel/Card/TextScaleButton "TEXT SIZE: 125%"
click Canvas/AssistsPanel/Card/TextScaleButton
expect-text Canvas/AssistsPanel/Card/TextScaleButton "TEXT SIZE: 150%"
expect-pref TextScale 150
expect-text Canvas/AssistsPanel/Card/HudScaleButton "HUD SIZE: 100%"
click Canvas/AssistsPanel/Card/HudScaleButton
click Canvas/AssistsPanel/Card/HudScaleButton
expect-text Canvas/AssistsPanel/Card/HudScaleButton "HUD SIZE: 150%"
expect-pref HudScale 150
click Canvas/AssistsPanel/Card/ColourSafeButton
expect-text Canvas/AssistsPanel/Card/ColourSafeButton "COLOUR-SAFE: ON"
expect-pref ColourSafe 1
click Canvas/AssistsPanel/Card/ReducedFlashButton
expect-text Canvas/AssistsPanel/Card/ReducedFlashButton "REDUCED FLASHES: ON"
expect-pref ReducedFlash 1
click Canvas/AssistsPanel/Card/ToggleFireButton
expect-text Canvas/AssistsPanel/Card/ToggleFireButton "FIRE: TAP TO TOGGLE"
expect-pref ToggleFire 1
click Canvas/AssistsPanel/Card/ToggleFireButton
expect-text Canvas/AssistsPanel/Card/ToggleFireButton "FIRE: HOLD TO REPEAT"
expect-pref ToggleFire 2
click Canvas/AssistsPanel/Card/ToggleFireButton
expect-text Canvas/AssistsPanel/Card/ToggleFireButton "FIRE: STANDARD"
expect-pref ToggleFire 0
click Canvas/AssistsPanel/Card/ToggleFireButton
click Canvas/AssistsPanel/Card/BackButton
expect-inactive Canvas/AssistsPanel
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/set.txt" --seconds 60 2>"$tmp/set.err" ||
  { tail -20 "$tmp/set.err"; fail "the assists page did not store the rows"; }

cat >"$tmp/check.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
click Canvas/SettingsPanel/AssistsButton
expect-text Canvas/AssistsPanel/Card/TextScaleButton "TEXT SIZE: 150%"
expect-text Canvas/AssistsPanel/Card/HudScaleButton "HUD SIZE: 150%"
expect-text Canvas/AssistsPanel/Card/ColourSafeButton "COLOUR-SAFE: ON"
expect-text Canvas/AssistsPanel/Card/ReducedFlashButton "REDUCED FLASHES: ON"
expect-text Canvas/AssistsPanel/Card/ToggleFireButton "FIRE: TAP TO TOGGLE"
click Canvas/AssistsPanel/Card/TextScaleButton
expect-text Canvas/AssistsPanel/Card/TextScaleButton "TEXT SIZE: 100%"
expect-pref TextScale 100
click Canvas/AssistsPanel/Card/HudScaleButton
expect-text Canvas/AssistsPanel/Card/HudScaleButton "HUD SIZE: 100%"
expect-pref HudScale 100
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/check.txt" --seconds 60 2>"$tmp/check.err" ||
  { tail -20 "$tmp/check.err"; fail "the rows were not kept for the next run"; }
echo ok
