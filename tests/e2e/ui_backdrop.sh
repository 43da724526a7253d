#!/usr/bin/env bash
# In the window (under Xvfb), the menu's backdrop (its pattern and shade) is kept
# as a picture and copied in while it stays the same. Coming from the splash,
# whose backdrop is the same pattern without the shade, the menu must show its
# own backdrop, pixel for pixel the one a run started at the menu shows, not the
# splash's kept picture. A patch of bare backdrop is compared (no text or button
# over it, nothing animated). Skipped when no virtual display can be started.
set -u
exe="$1"
e2e="${2:-$(dirname "$0")}"
source "$e2e/lib/window.bash"
window_test ui_backdrop xvfb-run python3

# shoot NAME ARGS...: a menu screenshot after the given start.
shoot() {
  local name="$1"
  shift
  cat >"$tmp/$name.txt" <<SCRIPT
wait-scene MainMenu 60
wait 1
shot $tmp/$name.png
quit
SCRIPT
  timeout 240 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --offline --save "$tmp/$name/prefs.db" \
    --script "$tmp/$name.txt" --seconds 120 "$@" >"$tmp/$name.out" 2>"$tmp/$name.err"
  local rc=$?
  if [ $rc -ne 0 ] && grep -qiE "cannot open (the )?(display|window)|no display|could not create (the )?window" \
    "$tmp/$name.err"; then
    echo "ui_backdrop: no window could be opened here, skipped"
    exit 77
  fi
  [ $rc -eq 0 ] || { tail -20 "$tmp/$name.err"; fail "$name run exited $rc"; }
  [ -s "$tmp/$name.png" ] || fail "$name: no screenshot written"
}

shoot via_splash
shoot direct --scene MainMenu

python3 - "$tmp/via_splash.png" "$tmp/direct.png" <<'PY' || fail "the menu's backdrop differs after the splash"
import struct, sys, zlib

def load(path):
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, _, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
    bpp = {2: 3, 6: 4}[colour]
    raw, stride, rows, prev, i = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp), 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows

(w1, h1, b1, r1), (w2, h2, b2, r2) = load(sys.argv[1]), load(sys.argv[2])
if (w1, h1) != (w2, h2):
    sys.exit("sizes differ")
# Bare backdrop at the left of the screen, under the banner and beside the title.
worst = 0
for y in range(300, 420):
    for x in range(40, 200):
        p, q = r1[y][x * b1:x * b1 + 3], r2[y][x * b2:x * b2 + 3]
        worst = max(worst, max(abs(p[k] - q[k]) for k in range(3)))
print("largest channel difference in the patch: %d" % worst)
sys.exit(1 if worst > 2 else 0)
PY
echo ok
