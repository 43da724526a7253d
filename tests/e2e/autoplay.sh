#!/usr/bin/env bash
# The built-in pilot wins levels 1 and 2 of each mode in a headless run: a first
# run chooses level 1 the way the menu does (through the store), a second run
# starts the gameplay scene with --autoplay; the pilot plays level 1, taps NEXT on
# the clear panel (closing any ad card on the way), and plays level 2. The wins
# must have paid their coins and unlocked level 3. Skipped while the gameplay
# scene has no level-complete panel to reach.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "autoplay: $*"; exit 1; }

printf 'wait-scene Gameplay 5\nexpect-inactive Canvas/ClearPanel\nquit\n' >"$tmp/probe.txt"
if ! "$exe" --headless --scene Gameplay --save "$tmp/probe/prefs.db" --script "$tmp/probe.txt" --seconds 10 \
  2>"$tmp/probe.err"; then
  if grep -qE "found (no object|nothing at|no root)" "$tmp/probe.err"; then
    echo "autoplay: the gameplay scene has no Canvas/ClearPanel yet, skipped"
    exit 77
  fi
  cat "$tmp/probe.err"
  fail "the gameplay scene does not start"
fi

# mode flag, level key, progress key, level object prefix
modes=(
  "IsJeepLevel selectedJeepLevel HighestJeepLevelCleared JeepLevel"
  "IsTankLevel selectedTankLevel HighestTankLevelCleared TankLevel"
  "IsAALevel selectedAALevel HighestAALevelCleared AALevel"
)
for m in "${modes[@]}"; do
  read -r flag level progress object <<<"$m"
  dir="$tmp/$flag"
  save="$dir/prefs.db"
  mkdir -p "$dir"
  {
    echo "wait-scene MainMenu"
    echo "wait 0.5"  # the menu clears the mode flags when it starts
    for f in IsJeepLevel IsTankLevel IsAALevel; do
      [ "$f" = "$flag" ] && echo "set-pref $f int 1" || echo "set-pref $f int 0"
    done
    echo "set-pref $level int 1"
    echo "quit"
  } >"$dir/choose.txt"
  "$exe" --headless --scene MainMenu --save "$save" --script "$dir/choose.txt" --seconds 60 2>"$dir/choose.err" ||
    { cat "$dir/choose.err"; fail "$flag: choosing the level failed"; }

  cat >"$dir/play.txt" <<SCRIPT
wait-scene Gameplay
expect-active ${object}1
# the pilot plays; a lost attempt is retried
wait-active Canvas/ClearPanel 600
expect-pref $progress 2
# it reads the panel, taps NEXT, and level 2 loads
wait-active ${object}2 120
wait-active Canvas/ClearPanel 600
expect-pref $progress 3
quit
SCRIPT
  "$exe" --headless --scene Gameplay --autoplay --save "$save" --script "$dir/play.txt" --seconds 1000 \
    --log "$dir/run.log" 2>"$dir/play.err"
  rc=$?
  [ $rc -eq 0 ] || { tail -20 "$dir/play.err"; fail "$flag: the pilot did not win levels 1 and 2 (exit $rc)"; }

  out="$("$exe" --headless --scene MainMenu --save "$save" --frames 1 --dump-prefs 2>/dev/null)"
  echo "$out" | python3 -c '
import json, sys
d = json.load(sys.stdin)
progress = sys.argv[1]
coins = d.get("Coins", {}).get("value", 0)
assert coins >= 2000, "Coins %s after two wins" % coins
assert d.get(progress, {}).get("value") == 3, "%s is %s, not 3" % (progress, d.get(progress))
' "$progress" || fail "$flag: the win was not recorded: $out"
  echo "autoplay: $flag levels 1 and 2 won"
done
echo ok
