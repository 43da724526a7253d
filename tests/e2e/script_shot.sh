#!/usr/bin/env bash
# In the window (under Xvfb), a script's `shot` saves a PNG of the frame it sees
# and the run goes on; skipped when no virtual display can be started.
set -u
exe="$1"
e2e="${2:-$(dirname "$0")}"
source "$e2e/lib/window.bash"
window_test script_shot xvfb-run

cat >"$tmp/shot.txt" <<SCRIPT
wait-scene MainMenu 30
wait 0.5
shot $tmp/menu.png
expect-text Canvas/Title STEEL CONVOY
quit
SCRIPT
timeout 240 xvfb-run -a -s "-screen 0 1280x720x24" "$exe" --save "$tmp/s/prefs.db" --script "$tmp/shot.txt" \
  --seconds 120 >"$tmp/out" 2>"$tmp/err"
rc=$?
if [ $rc -ne 0 ] && grep -qiE "cannot open (the )?(display|window)|no display|could not create (the )?window" "$tmp/err"; then
  echo "script_shot: no window could be opened here, skipped"
  exit 77
fi
[ $rc -eq 0 ] || { tail -20 "$tmp/err"; fail "window run exited $rc"; }
[ -s "$tmp/menu.png" ] || fail "no screenshot written"
[ "$(head -c 8 "$tmp/menu.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is not a PNG"
echo ok
