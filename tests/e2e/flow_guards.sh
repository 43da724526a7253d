#!/usr/bin/env bash
# The game's flow where a player meets it, headless through the real game:
#  - consent: on a fresh store the consent panel is still up and answerable after a
#    second (the menu does not arrive behind it); accept stores "PolicyAccepted" = 1
#    and moves on to the menu;
#  - pause keys: Escape pauses and Escape resumes; P does the same;
#  - time out: once the time-up panel is up, neither Escape, P nor a tap on the
#    (covered) pause button brings the level back, and the clock stays at 00:00;
#  - ads: with a network, the interstitial PLAY shows can still be up when level 1
#    starts, and the level clock does not move until it is closed.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "flow_guards: $*"; exit 1; }
run() { # run NAME ARGS...: the script $tmp/NAME.txt, its errors in $tmp/NAME.err
  local name="$1"
  shift
  "$exe" --headless --script "$tmp/$name.txt" "$@" 2>"$tmp/$name.err" || { tail -20 "$tmp/$name.err"; fail "$name failed"; }
}

cat >"$tmp/consent.txt" <<'SCRIPT'
wait 1
expect-active ConsentCanvas/PrivacyPanel
click ConsentCanvas/PrivacyPanel/AcceptButton
expect-pref PolicyAccepted 1
wait-scene MainMenu 3
quit
SCRIPT
run consent --offline --save "$tmp/consent/prefs.db" --seconds 30

# Driving level 1 straight from the gameplay scene, the tutorial done.
cat >"$tmp/setup.txt" <<'SCRIPT'
set-pref FirstStart int 1
set-pref PolicyAccepted int 1
set-pref IsJeepLevel int 1
set-pref selectedJeepLevel int 1
quit
SCRIPT
run setup --offline --scene MainMenu --save "$tmp/level/prefs.db" --seconds 30

tap_key() { printf 'key %s down\nwait 0.1\nkey %s up\nwait 0.1\n' "$1" "$1"; }
cat >"$tmp/pause.txt" <<SCRIPT
wait-scene Gameplay 30
wait-active Canvas/HUD/PauseButton 10
wait 1
$(tap_key Escape)
expect-active Canvas/PausePanel
$(tap_key Escape)
expect-inactive Canvas/PausePanel
$(tap_key P)
expect-active Canvas/PausePanel
$(tap_key P)
expect-inactive Canvas/PausePanel
quit
SCRIPT
run pause --offline --scene Gameplay --save "$tmp/level/prefs.db" --seconds 60

# 210 s on the clock of driving level 1; the car stands still, so time runs out.
cat >"$tmp/timeout.txt" <<SCRIPT
wait-scene Gameplay 30
wait-active Canvas/FailPanel 230
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 00:00
$(tap_key Escape)
expect-active Canvas/FailPanel
expect-inactive Canvas/PausePanel
$(tap_key P)
expect-active Canvas/FailPanel
expect-inactive Canvas/PausePanel
click Canvas/HUD/PauseButton
expect-active Canvas/FailPanel
expect-inactive Canvas/PausePanel
wait 2
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 00:00
expect-pref HighestJeepLevelCleared 0
quit
SCRIPT
printf 'set-pref HighestJeepLevelCleared int 0\nquit\n' >"$tmp/zero.txt"
run zero --offline --scene MainMenu --save "$tmp/level/prefs.db" --seconds 30
run timeout --offline --scene Gameplay --save "$tmp/level/prefs.db" --seconds 400

cat >"$tmp/ad.txt" <<'SCRIPT'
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
wait-active AdsController/AdCard 6
wait-scene Gameplay 60
expect-active AdsController/AdCard
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 03:30
wait 2
expect-active AdsController/AdCard
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 03:30
wait-active AdsController/AdCard/CloseButton 4
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 03:30
click AdsController/AdCard/CloseButton
expect-inactive AdsController/AdCard
wait 2.5
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 03:27
quit
SCRIPT
run ad --save "$tmp/ad/prefs.db" --seconds 120
echo ok
