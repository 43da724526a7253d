#!/usr/bin/env bash
# Driving level 2 left standing: its 03:40 run out, the level fails once through
# the time-out: the fail panel with the time-up line, the timer stopped at 00:00,
# and nothing more happens while the panel stays up (no second failure, no win).
# Nobody drives: the run steps 30 frames a second, half the work of 60.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "driving_level2_timeout: $*"; exit 1; }

cat >"$tmp/play.txt" <<'SCRIPT'
# Before the first frame has taken time off it, the timer shows the level's limit.
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 03:40
wait-scene Gameplay 30
wait-active IntroCanvas/SkipButton 5
click IntroCanvas/SkipButton
expect-inactive Canvas/FailPanel
wait 200
expect-inactive Canvas/FailPanel
wait-active Canvas/FailPanel 40
expect-text Canvas/FailPanel/FailText " Time UP Be faster next time "
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 00:00
wait 10
expect-active Canvas/FailPanel
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 00:00
expect-inactive Canvas/ClearPanel
expect-pref HighestJeepLevelCleared 2
quit
SCRIPT
cat >"$tmp/setup.txt" <<'SCRIPT'
set-pref IsJeepLevel int 1
set-pref selectedJeepLevel int 2
set-pref HighestJeepLevelCleared int 2
set-pref FirstStart int 1
quit
SCRIPT
"$exe" --headless --scene MainMenu --save "$tmp/prefs.db" --script "$tmp/setup.txt" --seconds 30 2>"$tmp/err" ||
  { cat "$tmp/err"; fail "setup failed"; }
"$exe" --headless --fps 30 --scene Gameplay --save "$tmp/prefs.db" --script "$tmp/play.txt" --seconds 600 2>"$tmp/err" ||
  { grep -E "^script " "$tmp/err" | tail -5; fail "the time-out did not end level 2 as expected"; }
echo ok
