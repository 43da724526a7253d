#!/usr/bin/env bash
# The picture page of the menu's settings: the quality and the frame cap step
# through their choices, are stored at once and read back by the next run; a
# damaged stored quality shows as the full look (the window picks again).
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "quality_settings: $*"; exit 1; }
save="$tmp/g.db"

cat >"$tmp/set.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
wait-active Canvas/SettingsPanel/QualityButton 5
click Canvas/SettingsPanel/QualityButton
wait-active Canvas/QualityPanel 5
expect-text Canvas/QualityPanel/Card/QualityButton "QUALITY: HIGH"
expect-text Canvas/QualityPanel/Card/FrameCapButton "FRAME CAP: 60"
click Canvas/QualityPanel/Card/QualityButton
expect-text Canvas/QualityPanel/Card/QualityButton "QUALITY: LOW"
expect-pref Quality 0
click Canvas/QualityPanel/Card/QualityButton
expect-text Canvas/QualityPanel/Card/QualityButton "QUALITY: MEDIUM"
expect-pref Quality 1
click Canvas/QualityPanel/Card/FrameCapButton
expect-text Canvas/QualityPanel/Card/FrameCapButton "FRAME CAP: UNLIMITED"
expect-pref FrameCap 2
click Canvas/QualityPanel/Card/FrameCapButton
expect-text Canvas/QualityPanel/Card/FrameCapButton "FRAME CAP: 30"
expect-pref FrameCap 0
click Canvas/QualityPanel/Card/BackButton
expect-inactive Canvas/QualityPanel
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/set.txt" --seconds 60 2>"$tmp/set.err" ||
  { tail -20 "$tmp/set.err"; fail "the quality page did not work"; }

cat >"$tmp/check.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/SettingsButton
click Canvas/SettingsPanel/QualityButton
expect-text Canvas/QualityPanel/Card/QualityButton "QUALITY: MEDIUM"
expect-text Canvas/QualityPanel/Card/FrameCapButton "FRAME CAP: 30"
click Canvas/QualityPanel/Card/BackButton
set-pref Quality int 7
click Canvas/SettingsPanel/QualityButton
expect-text Canvas/QualityPanel/Card/QualityButton "QUALITY: HIGH"
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/check.txt" --seconds 60 2>"$tmp/check.err" ||
  { tail -20 "$tmp/check.err"; fail "the choices were not kept for the next run"; }
echo ok
