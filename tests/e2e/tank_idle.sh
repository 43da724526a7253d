#!/usr/bin/env bash
# A tank left idle at the start of tank level 3 is worn down by the enemy tank
# waiting on the road ahead: its health runs out, the level is failed once and
# the fail panel shows (and stays the only outcome: no clear panel, no second
# failure while the shells keep coming).
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "tank_idle: $*"; exit 1; }
save="$tmp/g.db"

cat >"$tmp/setup.txt" <<'SCRIPT'
set-pref IsTankLevel int 1
set-pref selectedTankLevel int 3
set-pref HighestTankLevelCleared int 3
set-pref FirstStart int 1
quit
SCRIPT
"$exe" --headless --scene Gameplay --save "$save" --script "$tmp/setup.txt" --seconds 10 2>"$tmp/setup.err" ||
  { cat "$tmp/setup.err"; fail "the set-up run failed"; }

cat >"$tmp/play.txt" <<'SCRIPT'
wait-scene Gameplay 5
expect-active Levels/TankLevel3
expect-active Canvas/TankHUD/TankPanel
expect-inactive Canvas/FailPanel
wait-active Canvas/FailPanel 150
wait 10
expect-active Canvas/FailPanel
expect-inactive Canvas/ClearPanel
expect-pref HighestTankLevelCleared 3
quit
SCRIPT
"$exe" --headless --scene Gameplay --save "$save" --script "$tmp/play.txt" --seconds 200 \
  2>"$tmp/play.err" || { tail -20 "$tmp/play.err"; fail "the idle tank was not destroyed"; }
# The failure is reported once, although the shells kept coming after it.
events="$tmp/events.jsonl"
[ -f "$events" ] || fail "no events file beside the store ($events)"
python3 - "$events" <<'PY' || fail "the level was not failed exactly once"
import json, sys
names = [json.loads(line)["name"] for line in open(sys.argv[1]) if line.strip()]
failed = [n for n in names if "FailLevel" in n]
if len(failed) != 1:
    sys.exit(f"tank_idle: failure events {failed} (all events: {names})")
PY
echo ok
