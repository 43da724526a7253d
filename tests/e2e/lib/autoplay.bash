# Shared by the autoplay_*.sh tests: the built-in pilot plays a whole mode.
#
# A first run chooses level 1 of the mode the way the menu does (through the
# store); a second run starts the gameplay scene with --autoplay and a script that
# only watches: the pilot plays each level, taps NEXT on its clear panel (closing
# the ad card that may come first) and plays the next, until the last level's
# clear panel is up. Every win must have paid its coins and unlocked the next level.
# A gameplay scene without its level-complete panel fails: the pilot's wins are
# seen through that panel, so a renamed panel must not pass unchecked.

# autoplay_mode EXE NAME MODE_FLAG LEVEL_KEY PROGRESS_KEY LEVEL_OBJECT LAST_LEVEL
autoplay_mode() {
  local exe="$1" name="$2" flag="$3" level="$4" progress="$5" object="$6" last="$7"
  local tmp
  tmp="$(mktemp -d)"
  # shellcheck disable=SC2064
  trap "rm -rf '$tmp'" EXIT
  export XDG_DATA_HOME="$tmp/xdg"
  local save="$tmp/run/prefs.db"

  printf 'wait-scene Gameplay 5\nexpect-inactive Canvas/ClearPanel\nquit\n' >"$tmp/probe.txt"
  if ! "$exe" --headless --scene Gameplay --save "$tmp/probe/prefs.db" --script "$tmp/probe.txt" --seconds 10 \
    2>"$tmp/probe.err"; then
    cat "$tmp/probe.err"
    if grep -qE "found (no object|nothing at|no root)" "$tmp/probe.err"; then
      echo "$name: the gameplay scene has no Canvas/ClearPanel"
    else
      echo "$name: the gameplay scene does not start"
    fi
    return 1
  fi

  {
    echo "wait-scene MainMenu"
    echo "wait 0.5"  # the menu clears the mode flags when it starts
    for f in IsJeepLevel IsTankLevel IsAALevel; do
      if [ "$f" = "$flag" ]; then echo "set-pref $f int 1"; else echo "set-pref $f int 0"; fi
    done
    echo "set-pref $level int 1"
    echo "quit"
  } >"$tmp/choose.txt"
  "$exe" --headless --scene MainMenu --save "$save" --script "$tmp/choose.txt" --seconds 60 2>"$tmp/choose.err" ||
    { cat "$tmp/choose.err"; echo "$name: choosing level 1 failed"; return 1; }

  {
    echo "wait-scene Gameplay"
    echo "expect-active ${object}1"
    for n in $(seq 1 "$last"); do
      [ "$n" -gt 1 ] && echo "wait-active ${object}${n} 120"  # NEXT was tapped and the level loaded
      echo "# level $n: the pilot plays; a lost attempt is retried"
      echo "wait-active Canvas/ClearPanel 900"
      echo "expect-pref $progress $((n + 1))"
    done
    echo "quit"
  } >"$tmp/play.txt"
  "$exe" --headless --scene Gameplay --autoplay --save "$save" --script "$tmp/play.txt" --seconds 20000 \
    2>"$tmp/play.err"
  local rc=$?
  if [ $rc -ne 0 ]; then
    grep -E "^script |autopilot:" "$tmp/play.err" | tail -15
    echo "$name: the pilot did not win every level (exit $rc)"
    return 1
  fi

  local out
  out="$("$exe" --headless --scene MainMenu --save "$save" --frames 1 --dump-prefs 2>/dev/null)"
  echo "$out" | python3 -c '
import json, sys
d = json.load(sys.stdin)
progress, wins = sys.argv[1], int(sys.argv[2])
coins = d.get("Coins", {}).get("value", 0)
assert coins >= 1000 * wins, "Coins %s after %d wins" % (coins, wins)
assert d.get(progress, {}).get("value") == wins + 1, "%s is %s after %d wins" % (progress, d.get(progress), wins)
' "$progress" "$last" || { echo "$name: the wins were not recorded: $out"; return 1; }
  echo "$name: levels 1 to $last won"
  echo ok
}
