#!/usr/bin/env bash
# The tilt page of the menu's settings: invert is stored at once and read back by
# the next run; calibrate on a machine without a tilt sensor says so. The assists
# page stores auto-accelerate the same way.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "tilt_settings: $*"; exit 1; }
save="$tmp/g.db"

cat >"$tmp/set.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
wait-active Canvas/SettingsPanel/TiltSetupButton 5
click Canvas/SettingsPanel/TiltSetupButton
wait-active Canvas/TiltPanel 5
expect-text Canvas/TiltPanel/Card/InvertButton "INVERT: OFF"
click Canvas/TiltPanel/Card/InvertButton
expect-text Canvas/TiltPanel/Card/InvertButton "INVERT: ON"
expect-pref TiltInvert 1
click Canvas/TiltPanel/Card/CalibrateButton
expect-text Canvas/TiltPanel/Card/Message "No tilt sensor on this device"
click Canvas/TiltPanel/Card/BackButton
expect-inactive Canvas/TiltPanel
click Canvas/SettingsPanel/AssistsButton
expect-text Canvas/AssistsPanel/Card/AutoAccelerateButton "AUTO-ACCELERATE: OFF"
click Canvas/AssistsPanel/Card/AutoAccelerateButton
expect-text Canvas/AssistsPanel/Card/AutoAccelerateButton "AUTO-ACCELERATE: ON"
expect-pref AutoAccelerate 1
click Canvas/AssistsPanel/Card/BackButton
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/set.txt" --seconds 60 2>"$tmp/set.err" ||
  { tail -20 "$tmp/set.err"; fail "the tilt page did not work"; }

cat >"$tmp/check.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
click Canvas/SettingsPanel/TiltSetupButton
expect-text Canvas/TiltPanel/Card/InvertButton "INVERT: ON"
click Canvas/TiltPanel/Card/BackButton
click Canvas/SettingsPanel/AssistsButton
expect-text Canvas/AssistsPanel/Card/AutoAccelerateButton "AUTO-ACCELERATE: ON"
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/check.txt" --seconds 60 2>"$tmp/check.err" ||
  { tail -20 "$tmp/check.err"; fail "invert was not kept for the next run"; }
echo ok
