#!/usr/bin/env bash
# Anti-aircraft level 1 left alone: the HUD shows the gun's heat bar (full: a cold
# gun) and the three aircraft to shoot down; nobody fires, the aircraft's shots
# wear the gun's health down, and the fail panel comes up, once.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "aa_idle: $*"; exit 1; }
save="$tmp/run/prefs.db"

cat >"$tmp/idle.txt" <<'SCRIPT'
wait-scene Gameplay 10
wait-active Canvas/AAHUD/AAPanel 5
expect-active Canvas/AAHUD/AAHealthBar
expect-active Canvas/AAHUD/AAPanel/HeatBar
expect-text Canvas/AAHUD/AAPanel/AircraftCounter/EnemiesLeft 3
expect-inactive Canvas/FailPanel
wait-active Canvas/FailPanel 150
# The game is frozen behind the panel: it stays the only failure.
wait 3
expect-active Canvas/FailPanel
quit
SCRIPT
"$exe" --headless --level aa:1 --save "$save" --script "$tmp/idle.txt" --seconds 200 2>"$tmp/idle.err" ||
  { grep -E "^script " "$tmp/idle.err" | tail -5; fail "the idle gun was not worn down to one fail panel"; }
events="$tmp/run/events.jsonl"
[ -f "$events" ] || fail "no events file beside the store ($events)"
python3 - "$events" <<'PY' || fail "the failure was not reported exactly once"
import json, sys
names = [json.loads(line)["name"] for line in open(sys.argv[1]) if line.strip()]
failed = [n for n in names if "Fail" in n]
if len(failed) != 1:
    sys.exit(f"aa_idle: failure events {failed} (all: {names})")
PY
echo ok
