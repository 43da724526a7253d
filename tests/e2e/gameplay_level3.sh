#!/usr/bin/env bash
# Driving level 3 from the stored hand-over keys. A first run stores the keys the
# way the menu does ("IsJeepLevel" 1, "selectedJeepLevel" 3, progress up to level 3);
# a second run opens the gameplay scene, which must start level 3 with 03:50 on the
# timer. The built-in pilot drives its checkpoint route to the finish,
# and the win must store "Coins" + 1000 and "HighestJeepLevelCleared" = 4.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "gameplay_level3: $*"; exit 1; }
save="$tmp/g.db"

cat >"$tmp/setup.txt" <<'SCRIPT'
set-pref IsJeepLevel int 1
set-pref selectedJeepLevel int 3
set-pref HighestJeepLevelCleared int 3
set-pref Coins int 250
set-pref FirstStart int 1
quit
SCRIPT
"$exe" --headless --scene Gameplay --save "$save" --script "$tmp/setup.txt" --seconds 10 2>"$tmp/setup.err" ||
  { cat "$tmp/setup.err"; fail "the set-up run failed"; }

cat >"$tmp/play.txt" <<'SCRIPT'
# Before the first frame has taken time off it, the timer shows the level's limit.
expect-text Canvas/DrivingHUD/TimerPanel/TimeRemainingText 03:50
expect-active Levels/JeepLevel3
expect-inactive Levels/JeepLevel1
wait-scene Gameplay 5
wait-active Canvas/ClearPanel 240
expect-pref Coins 1250
expect-pref HighestJeepLevelCleared 4
expect-pref LevelCleared 1
quit
SCRIPT
"$exe" --headless --scene Gameplay --autoplay --save "$save" --script "$tmp/play.txt" --seconds 300 2>"$tmp/play.err" ||
  { tail -20 "$tmp/play.err"; fail "level 3 was not started or not won as expected"; }
# The events file sits beside the store; one of its events is exactly the start.
events="$tmp/events.jsonl"
[ -f "$events" ] || fail "no events file beside the store ($events)"
python3 - "$events" <<'PY' || fail "the level start event Mode1StartedLevel3 was not recorded"
import json, sys
names = [json.loads(line)["name"] for line in open(sys.argv[1]) if line.strip()]
if "Mode1StartedLevel3" not in names:
    sys.exit(f"gameplay_level3: events recorded: {names}")
PY
echo ok
