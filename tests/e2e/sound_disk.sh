#!/usr/bin/env bash
# The sound as the device gets it: the game in its window (under Xvfb) with SDL's
# disk audio driver, which writes the mixed float32 stereo stream to a file. The
# menu's music loop plays at the stored music volume (silent at 0, half the level
# of 1 at 0.5) and the stream never passes the limiter's ceiling (-1 dBFS).
# Skipped without a virtual display or python3.
set -u
exe="$1"
e2e="${2:-$(dirname "$0")}"
source "$e2e/lib/window.bash"
window_test sound_disk xvfb-run python3

# Records the menu for a few seconds at music volume $1; prints "rms peak" of the
# last three seconds (the splash before the menu is silent by design).
record() {
  local vol="$1" raw="$tmp/menu-$1.raw"
  cat >"$tmp/run-$vol.txt" <<SCRIPT
set-pref FirstStart int 1
set-pref MusicVolume float $vol
wait-scene MainMenu 60
wait 4
quit
SCRIPT
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" timeout 240 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" \
    --save "$tmp/s-$vol/prefs.db" --script "$tmp/run-$vol.txt" --seconds 120 --offline >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  if [ $rc -ne 0 ] && grep -qiE "cannot open (the )?(display|window)|no display|could not create (the )?window" "$tmp/err"; then
    echo "skip"
    return
  fi
  [ $rc -eq 0 ] || { tail -20 "$tmp/err" >&2; echo "fail"; return; }
  grep -q "through 'disk'" "$tmp/err" || { echo "skip"; return; }
  python3 - "$raw" <<'PY'
import math, struct, sys
data = open(sys.argv[1], "rb").read()
n = len(data) // 4
s = struct.unpack("<%df" % n, data[: n * 4])
tail = s[-3 * 44100 * 2 :] if n > 3 * 44100 * 2 else s
peak = max((abs(x) for x in tail), default=0.0)
rms = math.sqrt(sum(x * x for x in tail) / max(1, len(tail)))
full_peak = max((abs(x) for x in s), default=0.0)
print("%.6f %.6f" % (rms, max(peak, full_peak)))
PY
}

read -r full fullPeak <<<"$(record 1)"
[ "$full" = "skip" ] && { echo "sound_disk: no window or disk audio here, skipped"; exit 77; }
[ "$full" = "fail" ] && fail "window run exited with an error"
read -r half halfPeak <<<"$(record 0.5)"
read -r off offPeak <<<"$(record 0)"
echo "menu music rms: volume 1 = $full, 0.5 = $half, 0 = $off; peaks $fullPeak $halfPeak $offPeak"
python3 - "$full" "$half" "$off" "$fullPeak" "$halfPeak" "$offPeak" <<'PY' || fail "levels out of line"
import sys
full, half, off, *peaks = map(float, sys.argv[1:])
ok = full > 0.003 and off < 1e-5 and 0.4 < half / full < 0.6 and all(p <= 0.8913 for p in peaks)
sys.exit(0 if ok else 1)
PY
echo ok
