#!/usr/bin/env bash
# The built-in pilot plays the ten driving levels headless, through the same
# inputs as a person: the deliveries and the races to their clear panels (a race
# win passes the special-vehicle canvas first), free roam to three coins and out
# through the pause menu to the main menu.
#
# Five runs side by side keep the wall time short; each starts at its first level
# the way the menu leaves the store and goes on through NEXT, so every win must
# also have unlocked the next level and paid its 1000 coins. The runs step 30
# frames a second (the physics keeps its own 0.02 s step): half the work of 60.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "autoplay_driving: $*"; exit 1; }

# chain FIRST LAST: levels FIRST..LAST in one run; level 10 ends in the main menu.
chain() {
  local first="$1" last="$2" dir="$tmp/chain$1"
  mkdir -p "$dir"
  {
    echo "set-pref IsJeepLevel int 1"
    echo "set-pref selectedJeepLevel int $first"
    echo "set-pref HighestJeepLevelCleared int $first"
    echo "set-pref FirstStart int 1"
    echo "quit"
  } >"$dir/setup.txt"
  "$exe" --headless --scene MainMenu --save "$dir/prefs.db" --script "$dir/setup.txt" --seconds 30 \
    2>"$dir/setup.err" || { echo "setup of levels $first-$last failed"; cat "$dir/setup.err"; return 1; }
  {
    echo "wait-scene Gameplay"
    for n in $(seq "$first" "$last"); do
      [ "$n" -gt "$first" ] && echo "wait-active Levels/JeepLevel$n 120"
      if [ "$n" -eq 10 ]; then
        echo "# free roam: three coins, then the pause menu's main menu button"
        echo "expect-active Levels/JeepLevel10/FreeRoam"
        echo "wait-scene MainMenu 600"
      else
        echo "wait-active Canvas/ClearPanel 600"
        echo "expect-pref HighestJeepLevelCleared $((n + 1))"
      fi
    done
    echo "quit"
  } >"$dir/play.txt"
  "$exe" --headless --fps 30 --scene Gameplay --autoplay --save "$dir/prefs.db" --script "$dir/play.txt" --seconds 5000 \
    2>"$dir/play.err"
  local rc=$?
  if [ $rc -ne 0 ]; then
    grep -E "^script |autopilot:" "$dir/play.err" | tail -12
    echo "levels $first-$last: the pilot did not win every level (exit $rc)"
    return 1
  fi
  "$exe" --headless --scene MainMenu --save "$dir/prefs.db" --frames 1 --dump-prefs >"$dir/prefs.json" 2>/dev/null
}

pids=()
for range in "1 3" "4 5" "6 7" "8 8" "9 10"; do
  # shellcheck disable=SC2086
  chain $range &
  pids+=($!)
done
ok=0
for p in "${pids[@]}"; do wait "$p" || ok=1; done
[ $ok -eq 0 ] || fail "a run failed"

# Wins pay 1000 each (races more with their bonus); three free-roam coins pay 200 each.
python3 - "$tmp" <<'PY' || fail "the wins were not recorded"
import json, sys
tmp = sys.argv[1]
def prefs(first):
    return {k: v.get("value") for k, v in json.load(open(f"{tmp}/chain{first}/prefs.json")).items()}
for first, last in ((1, 3), (4, 5), (6, 7), (8, 8)):
    p = prefs(first)
    wins = last - first + 1
    assert p.get("HighestJeepLevelCleared") == last + 1, (first, p.get("HighestJeepLevelCleared"))
    assert p.get("Coins", 0) >= 1000 * wins, (first, p.get("Coins"))
p = prefs(9)
assert p.get("HighestJeepLevelCleared") == 10, p.get("HighestJeepLevelCleared")
# level 9 won (1000 at least), then three free-roam coins before leaving
assert p.get("Coins", 0) >= 1000 + 600, p.get("Coins")
PY
echo "autoplay_driving: levels 1 to 9 won, free roam: three coins and out through the pause menu"
echo ok
