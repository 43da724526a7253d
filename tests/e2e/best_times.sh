#!/usr/bin/env bash
# The driving level list shows each level's stored best time at the foot of its
# button; a level without one, or with a damaged stored value, shows none.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "best_times: $*"; exit 1; }
save="$tmp/run/prefs.db"

cat >"$tmp/prepare.txt" <<'SCRIPT'
wait-scene MainMenu
set-pref HighestJeepLevelCleared int 4
set-pref BestJeepTime1 float 83.44
set-pref BestJeepTime2 string fast
set-pref BestJeepTime3 float -7
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/prepare.txt" --seconds 60 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "prepare run exited $rc"; }

cat >"$tmp/list.txt" <<'SCRIPT'
wait-scene MainMenu 30
wait 0.5
click Canvas/MainMenuPanel/PlayButton
wait-active Canvas/ModeSelectPanel/JeepModeButton 5
click Canvas/ModeSelectPanel/JeepModeButton
wait-active Canvas/JeepModePanel/Scroll/Content/Level1 5
expect-text Canvas/JeepModePanel/Scroll/Content/Level1/BestTime "BEST 1:23.4"
expect-inactive Canvas/JeepModePanel/Scroll/Content/Level2/BestTime
expect-inactive Canvas/JeepModePanel/Scroll/Content/Level3/BestTime
expect-inactive Canvas/JeepModePanel/Scroll/Content/Level4/BestTime
quit
SCRIPT
"$exe" --headless --offline --save "$save" --script "$tmp/list.txt" --seconds 60 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "list run exited $rc"; }
echo ok
