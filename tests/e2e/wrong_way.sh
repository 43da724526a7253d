#!/usr/bin/env bash
# The driving map and the wrong-way warning while the built-in pilot drives the
# way the level goes: two deliveries whose checkpoints sit behind bends and out-
# and-back roads, and both races, whose finish line lies behind the grid for most
# of the lap. For 45 s of each (or to the finish) "WRONG WAY" never shows,
# and the map shows once the intro is over.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "wrong_way: $*"; exit 1; }

run() {
  local n="$1" dir="$tmp/level$1"
  mkdir -p "$dir"
  {
    echo "wait-scene Gameplay"
    echo "wait-active Levels/JeepLevel$n 30"
    for t in $(seq 1 45); do
      echo "wait 1"
      echo "expect-inactive Canvas/DrivingHUD/WrongWay"
      [ "$t" -eq 15 ] && echo "expect-active Canvas/DrivingHUD/Minimap"
    done
    echo "quit"
  } >"$dir/play.txt"
  "$exe" --headless --fps 30 --level "driving:$n" --autoplay --save "$dir/prefs.db" --script "$dir/play.txt" \
    --seconds 90 2>"$dir/play.err" || { echo "level $n:"; tail -5 "$dir/play.err"; return 1; }
}

# One run at a time: the long autoplay checks run beside this one.
for n in 3 4 6 9; do
  run "$n" || fail "the warning showed while the pilot drove level $n's way"
done
echo ok
