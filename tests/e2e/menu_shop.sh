#!/usr/bin/env bash
# The tank shop through the real menu: with exactly the price in coins a tank is
# bought (coins 0, owned, selected, the select button shown); a dearer one is
# refused with the "not enough coins" pop-up and nothing of the purchase is stored;
# browsing to a locked tank never makes it the choice. A later visit shows the
# bought tank, the last owned one chosen, owned.
# A finger held on the tank hides the browse and buy controls until it lifts.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "menu_shop: $*"; exit 1; }
save="$tmp/s/prefs.db"

# The tank mode opens after driving level 4; the first-run items are done.
cat >"$tmp/setup.txt" <<'SCRIPT'
set-pref FirstStart int 1
set-pref HighestJeepLevelCleared int 5
set-pref Coins int 5000
set-pref SelectedVehicle int 0
quit
SCRIPT
"$exe" --headless --offline --scene MainMenu --save "$save" --script "$tmp/setup.txt" --seconds 30 2>"$tmp/err" ||
  { cat "$tmp/err"; fail "setup run failed"; }

cat >"$tmp/buy.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
# the daily reward opens by itself on a first claim: take it out of the way
wait-active "Daily Rewards Landscape/Window/CloseWindowButton" 5
click "Daily Rewards Landscape/Window/CloseWindowButton"
expect-text Canvas/TopHeader/Coins/Value 5000
click Canvas/MainMenuPanel/PlayButton
wait-active Canvas/ModeSelectPanel/TankModeButton 5
click Canvas/ModeSelectPanel/TankModeButton
wait-active Canvas/TankSelectPanel/Shop/NextButton 5
expect-active Canvas/TankSelectPanel/Shop/PlayButton
# a finger on the tank moves the browse and buy controls aside until it lifts
press Canvas/TankSelectPanel/TouchArea
wait 0.3
expect-inactive Canvas/TankSelectPanel/Shop
release Canvas/TankSelectPanel/TouchArea
expect-active Canvas/TankSelectPanel/Shop/NextButton
click Canvas/TankSelectPanel/Shop/NextButton
expect-pref SelectedVehicle 0
expect-text Canvas/TankSelectPanel/Shop/BuyButton/Amount 5000
expect-inactive Canvas/TankSelectPanel/Shop/PlayButton
click Canvas/TankSelectPanel/Shop/BuyButton
expect-pref Coins 0
expect-pref TankSentinelData 1
expect-pref SelectedVehicle 1
expect-text Canvas/TopHeader/Coins/Value 0
expect-inactive Canvas/BuyPopup
wait-active Canvas/TankSelectPanel/Shop/PlayButton 2
click Canvas/TankSelectPanel/Shop/NextButton
expect-pref SelectedVehicle 1
expect-text Canvas/TankSelectPanel/Shop/BuyButton/Amount 8000
click Canvas/TankSelectPanel/Shop/BuyButton
wait-active Canvas/BuyPopup/OkButton 2
expect-pref Coins 0
expect-inactive Canvas/TankSelectPanel/Shop/PlayButton
click Canvas/BuyPopup/OkButton
expect-inactive Canvas/BuyPopup
quit
SCRIPT
out="$("$exe" --headless --offline --scene MainMenu --save "$save" --script "$tmp/buy.txt" --seconds 60 --dump-prefs \
  2>"$tmp/err")"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "buy script exited $rc"; }
echo "$out" | python3 -c '
import json, sys
d = json.load(sys.stdin)
assert "TankBastionData" not in d, "the refused tank was stored as owned"
assert d["Coins"]["value"] == 0, d["Coins"]
' || fail "stored keys after the refused purchase are wrong: $out"

cat >"$tmp/again.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
wait-active "Daily Rewards Landscape/Window/CloseWindowButton" 5
click "Daily Rewards Landscape/Window/CloseWindowButton"
click Canvas/MainMenuPanel/PlayButton
click Canvas/ModeSelectPanel/TankModeButton
wait-active Canvas/TankSelectPanel/Shop/PrevButton 5
# the last owned choice (the bought tank) is shown again, not the refused one
wait-active Canvas/TankSelectPanel/Shop/PlayButton 2
expect-inactive Canvas/TankSelectPanel/Shop/BuyButton
click Canvas/TankSelectPanel/Shop/NextButton
expect-inactive Canvas/TankSelectPanel/Shop/PlayButton
quit
SCRIPT
"$exe" --headless --offline --scene MainMenu --save "$save" --script "$tmp/again.txt" --seconds 60 2>"$tmp/err" ||
  { cat "$tmp/err"; fail "the bought tank is not owned on the next visit"; }
echo ok
