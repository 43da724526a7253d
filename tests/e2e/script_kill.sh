#!/usr/bin/env bash
# A headless run killed with -9 in the middle of play loses nothing that was
# written before its last completed frame: the store commits at the end of every
# frame that changed something. A script writes three values a few frames apart,
# the run goes on, it is killed, and a second run reads every value back.
set -u
exe="$1"
tmp="$(mktemp -d)"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "script_kill: $*"; exit 1; }
command -v sqlite3 >/dev/null || { echo "script_kill: sqlite3 tool missing, skipped"; exit 77; }
save="$tmp/run/prefs.db"

cat >"$tmp/play.txt" <<'SCRIPT'
wait-scene MainMenu
set-pref KillCoins int 4242
wait 0.5
set-pref KillVolume float 0.625
set-pref KillNote string before the kill
wait 1
set-pref KillLast int 3
# keep playing until killed
wait 1000000
SCRIPT
"$exe" --headless --save "$save" --script "$tmp/play.txt" --seconds 2000000 >"$tmp/out" 2>"$tmp/err" &
pid=$!

# Wait (wall time) until the last value is committed, then let more frames run.
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/err"; fail "the run ended by itself before the kill"; }
  got="$(sqlite3 "file:$save?mode=ro" "SELECT ival FROM prefs WHERE key='KillLast'" 2>/dev/null)"
  [ "$got" = "3" ] && break
  sleep 0.1
done
[ "$got" = "3" ] || fail "the script never wrote its last value"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the run was not in the middle of play at the kill"
kill -9 "$pid"
wait "$pid" 2>/dev/null
rc=$?
pid=""
[ $rc -eq 137 ] || fail "killed run exited $rc, not 137"

cat >"$tmp/check.txt" <<'SCRIPT'
expect-pref KillCoins 4242
expect-pref KillVolume 0.625
expect-pref KillNote before the kill
expect-pref KillLast 3
quit
SCRIPT
out="$("$exe" --headless --save "$save" --script "$tmp/check.txt" --seconds 60 --dump-prefs 2>"$tmp/err2")"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err2"; fail "values lost after the kill (check run exited $rc)"; }
grep -qi "damaged\|not a valid save" "$tmp/err2" && { cat "$tmp/err2"; fail "the store was damaged by the kill"; }
echo "$out" | python3 -c '
import json, sys
d = json.load(sys.stdin)
want = {"KillCoins": ("int", 4242), "KillVolume": ("float", 0.625), "KillNote": ("string", "before the kill"),
        "KillLast": ("int", 3)}
for k, (t, v) in want.items():
    assert k in d, k + " missing from --dump-prefs"
    assert d[k]["type"] == t and d[k]["value"] == v, k + ": " + str(d[k])
' || fail "--dump-prefs after the kill: $out"
echo ok
