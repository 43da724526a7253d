#!/usr/bin/env bash
# Menu, gameplay and back: the daily reward object is kept across the loads with
# its calendar, so the menu opened again finds it (its own copy goes), the daily
# button shows it and a claim pays into the header; the mode flags of the level
# just played are cleared by the menu's start.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "menu_roundtrip: $*"; exit 1; }
save="$tmp/r/prefs.db"

printf 'set-pref FirstStart int 1\nset-pref Coins int 50\nquit\n' >"$tmp/setup.txt"
"$exe" --headless --offline --scene MainMenu --save "$save" --script "$tmp/setup.txt" --seconds 30 2>"$tmp/err" ||
  { cat "$tmp/err"; fail "setup run failed"; }

cat >"$tmp/trip.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
# day 1 waits: the window opens by itself; leave it for later
wait-active "Daily Rewards Landscape/Window/CloseWindowButton" 5
click "Daily Rewards Landscape/Window/CloseWindowButton"
expect-inactive "Daily Rewards Landscape"
click Canvas/MainMenuPanel/PlayButton
click Canvas/ModeSelectPanel/JeepModeButton
click Canvas/JeepModePanel/Scroll/Content/Level1
click Canvas/LevelSelectPanel/PlayButton
wait-scene Gameplay 30
wait 1
expect-pref IsJeepLevel 1
wait-active Canvas/HUD/PauseButton 10
click Canvas/HUD/PauseButton
wait-active Canvas/PausePanel/MainMenuButton 5
click Canvas/PausePanel/MainMenuButton
wait-scene MainMenu 30
wait 0.5
expect-pref IsJeepLevel 0
expect-text Canvas/TopHeader/Coins/Value 50
click Canvas/MainMenuPanel/DailyRewardButton
wait-active "Daily Rewards Landscape/Window/ClaimButton" 5
click "Daily Rewards Landscape/Window/ClaimButton"
expect-text "Daily Rewards Landscape/Window/RewardPopup/Card/Text" "You got 100 Coins!"
expect-pref Coins 150
expect-text Canvas/TopHeader/Coins/Value 150
click "Daily Rewards Landscape/Window/RewardPopup/CollectButton"
expect-inactive "Daily Rewards Landscape/Window"
expect-pref LastReward 1
quit
SCRIPT
"$exe" --headless --offline --save "$save" --scene MainMenu --script "$tmp/trip.txt" --seconds 150 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "round trip exited $rc"; }
[ "$(grep -c "scene 'MainMenu' loaded" "$tmp/err")" -ge 2 ] || { cat "$tmp/err"; fail "the menu was not opened twice"; }
echo ok
