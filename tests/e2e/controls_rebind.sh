#!/usr/bin/env bash
# A player rebinds accelerate from W to I on the keys page of the menu's settings:
# a key already in use is refused with a message, the binding is stored, and the
# next run drives driving level 1's opening straight through its first two
# checkpoints holding I alone (the third one shows). RESET brings the defaults back.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "controls_rebind: $*"; exit 1; }
save="$tmp/g.db"

cat >"$tmp/bind.txt" <<'SCRIPT'
wait-scene MainMenu 30
set-pref FirstStart int 1
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
wait-active Canvas/SettingsPanel/KeysButton 5
click Canvas/SettingsPanel/KeysButton
wait-active Canvas/ControlsPanel 5
expect-text Canvas/ControlsPanel/Card/Accelerate/Key1 W
click Canvas/ControlsPanel/Card/Accelerate/Key1
expect-text Canvas/ControlsPanel/Card/Accelerate/Key1 ...
key H down
key H up
wait 0.1
expect-text Canvas/ControlsPanel/Card/Message "H is already used for HORN"
expect-text Canvas/ControlsPanel/Card/Accelerate/Key1 W
click Canvas/ControlsPanel/Card/Accelerate/Key1
key I down
key I up
wait 0.1
expect-text Canvas/ControlsPanel/Card/Accelerate/Key1 I
expect-text Canvas/ControlsPanel/Card/Message "ACCELERATE set"
click Canvas/ControlsPanel/Card/BackButton
expect-inactive Canvas/ControlsPanel
set-pref IsJeepLevel int 1
set-pref selectedJeepLevel int 1
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/bind.txt" --seconds 60 2>"$tmp/bind.err" ||
  { tail -20 "$tmp/bind.err"; fail "rebinding on the keys page failed"; }

cat >"$tmp/drive.txt" <<'SCRIPT'
wait-scene Gameplay 5
wait-active IntroCanvas/SkipButton 10
click IntroCanvas/SkipButton
wait 0.5
key I down
wait-active CheckPoint3 60
key I up
quit
SCRIPT
"$exe" --headless --offline --scene Gameplay --save "$save" --script "$tmp/drive.txt" --seconds 120 \
  2>"$tmp/drive.err" || { tail -20 "$tmp/drive.err"; fail "driving with the rebound key did not reach the third checkpoint"; }

cat >"$tmp/reset.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
# after the first drive the daily reward greets the player
wait-active "Daily Rewards Landscape/Window/CloseWindowButton" 5
click "Daily Rewards Landscape/Window/CloseWindowButton"
click Canvas/MainMenuPanel/SettingsButton
click Canvas/SettingsPanel/KeysButton
expect-text Canvas/ControlsPanel/Card/Accelerate/Key1 I
click Canvas/ControlsPanel/Card/ResetButton
expect-text Canvas/ControlsPanel/Card/Accelerate/Key1 W
expect-text Canvas/ControlsPanel/Card/Message "Default keys restored"
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/reset.txt" --seconds 60 2>"$tmp/reset.err" ||
  { tail -20 "$tmp/reset.err"; fail "the stored binding or the reset failed"; }
echo ok
