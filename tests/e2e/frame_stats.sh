#!/usr/bin/env bash
# --frame-stats prints one JSON line at exit: the frame count of the run, CPU
# time percentiles in order, allocations per frame (null in sanitizer builds,
# which keep their own allocator), draw calls and the peak memory. In the window
# (under Xvfb) the frames draw something, and F3 from a script shows the overlay.
set -u
exe="$1"
e2e="${2:-$(dirname "$0")}"
source "$e2e/lib/window.bash"
window_test frame_stats

check() {  # check JSON_LINE FRAMES WINDOW
  python3 -c '
import json, sys
line, frames, window = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
s = json.loads(line)["frameStats"]
assert frames < 0 or s["frames"] == frames, "frames %s, ran %d" % (s["frames"], frames)
c = s["cpuMs"]
assert 0 <= c["p50"] <= c["p99"] <= c["max"], c
assert 0 <= s["framesOver16_7ms"] <= 1, s
a = s["allocationsPerFrame"]
assert a is None or (0 <= a["p50"] <= a["max"] and a["mean"] >= 0), a
# The frames outside scene loads: a part of the same steady frames.
o = s["allocationsPerFrameOutsideLoads"]
assert (o is None) == (a is None), (a, o)
assert 0 <= s["sceneLoadFrames"] <= s["frames"] - s["warmUpFrames"], s
assert o is None or (0 <= o["p50"] <= o["max"] <= a["max"] and s["sceneLoadAllocations"] >= 0), (o, s)
assert (s["drawCalls"]["p50"] > 0) == window, s["drawCalls"]
assert 10 < s["peakMemoryMB"] < 100000, s["peakMemoryMB"]
' "$1" "$2" "$3"
}

out="$("$exe" --headless --scene MainMenu --frames 200 --save "$tmp/h/prefs.db" --frame-stats 2>"$tmp/err")" ||
  { tail -5 "$tmp/err"; fail "headless run failed"; }
line="$(echo "$out" | grep '^{"frameStats"')"
[ "$(echo "$out" | grep -c '^{"frameStats"')" = 1 ] || fail "expected one stats line, got: $out"
check "$line" 200 0 || fail "bad headless stats: $line"
# Without the flag nothing is printed.
"$exe" --headless --scene MainMenu --frames 5 --save "$tmp/h/prefs.db" 2>/dev/null | grep -q frameStats &&
  fail "stats printed without --frame-stats"

command -v xvfb-run >/dev/null || { echo "frame_stats: headless checked; xvfb-run missing, window skipped"; echo ok; exit 0; }
cat >"$tmp/f3.txt" <<SCRIPT
wait-scene MainMenu 30
key F3 down
wait 0.1
key F3 up
wait 1
shot $tmp/f3.png
quit
SCRIPT
out="$(timeout 240 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --scene MainMenu --save "$tmp/w/prefs.db" \
  --script "$tmp/f3.txt" --seconds 120 --frame-stats 2>"$tmp/err")"
rc=$?
if [ $rc -ne 0 ] && grep -qiE "cannot open (the )?(display|window)|no display|could not create (the )?window" "$tmp/err"; then
  echo "frame_stats: headless checked; no window here, window skipped"
  echo ok
  exit 0
fi
[ $rc -eq 0 ] || { tail -10 "$tmp/err"; fail "window run exited $rc"; }
check "$(echo "$out" | grep '^{"frameStats"')" -1 1 || fail "bad window stats: $out"
[ -s "$tmp/f3.png" ] || fail "no screenshot with the overlay"
echo ok
