#!/usr/bin/env bash
# A headless run from a fresh store starts at the splash, passes the loading
# screen into the main menu by itself and prints the stored keys as JSON; without a
# display and without --headless the game says how to run it and exits non-zero.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

out="$("$exe" --headless --seconds 5 --save "$tmp/s.db" --dump-prefs 2>"$tmp/err")"
rc=$?
[ $rc -eq 0 ] || { echo "headless run exited $rc"; cat "$tmp/err"; exit 1; }
grep -q "scene 'Splash' loaded" "$tmp/err" || { echo "splash never loaded"; cat "$tmp/err"; exit 1; }
grep -q "scene 'MainMenu' loaded" "$tmp/err" || { echo "menu never reached"; cat "$tmp/err"; exit 1; }
echo "$out" | python3 -c 'import json,sys; d=json.load(sys.stdin); assert isinstance(d, dict)' ||
  { echo "--dump-prefs did not print a JSON object: $out"; exit 1; }
echo "$out" | grep -q PolicyAccepted && { echo "PolicyAccepted written without a press"; exit 1; }

msg="$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --seconds 1 --save "$tmp/w.db" 2>&1)"
rc=$?
[ $rc -ne 0 ] || { echo "windowed run without a display exited 0"; exit 1; }
echo "$msg" | grep -q -- "--headless" || { echo "no hint about --headless: $msg"; exit 1; }
[ "$(echo "$msg" | wc -l)" -eq 1 ] || { echo "more than one line: $msg"; exit 1; }
echo ok
