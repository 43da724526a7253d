#!/usr/bin/env bash
# Start-up input is checked before anything is touched: every refusal is one line
# on stderr and status 2, and a --save path that is someone else's file is never
# renamed or written. The log file is opened before the store, so what the store
# says about a damaged file reaches it; a script whose writes never reached the
# file does not pass; --dump-prefs writes bytes that are not UTF-8 escaped.
set -u
exe="$1"
tmp="$(mktemp -d)"
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "store_startup: $*"; exit 1; }

printf 'shopping: eggs\n' >"$tmp/notes.txt"
printf 'my own journal\n' >"$tmp/notes.txt-wal"
mkdir "$tmp/folder"
# Each refusal: arguments | what the one line names
while IFS='|' read -r args names; do
  # shellcheck disable=SC2086
  "$exe" --headless --frames 1 $args >"$tmp/out" 2>"$tmp/err"
  rc=$?
  [ $rc -eq 2 ] || { cat "$tmp/err"; fail "'$args' exited $rc, not 2"; }
  [ "$(wc -l <"$tmp/err")" -eq 1 ] || { cat "$tmp/err"; fail "'$args' printed more than one line"; }
  grep -qF -- "$names" "$tmp/err" || { cat "$tmp/err"; fail "'$args' line does not name '$names'"; }
done <<CASES
--no-such-option|--no-such-option
--seconds nan|nan
--seconds -1|-1
--seconds 1e40|1e40
--fps 0|--fps
--scene 4294967297|4294967297
--scene 2147483648|2147483648
--scene Nowhere|Nowhere
--scene 3|3
--save $tmp/notes.txt|is not an SQLite file
--save $tmp/folder|is not a regular file
--save /dev/null|is not a regular file
--log $tmp/no/such/dir/log.txt|--log
CASES
[ "$(cat "$tmp/notes.txt")" = "shopping: eggs" ] || fail "notes.txt was changed"
[ "$(cat "$tmp/notes.txt-wal")" = "my own journal" ] || fail "notes.txt-wal was changed"
[ -c /dev/null ] || fail "/dev/null is no longer a device"
[ -z "$(ls "$tmp" | grep damaged)" ] || fail "something was moved aside: $(ls "$tmp")"
[ ! -e "$tmp/xdg" ] || fail "a refused start created the save folder"

# The damage line of the default store reaches the --log file.
mkdir -p "$tmp/xdg/steel-convoy"
head -c 4096 /dev/urandom >"$tmp/xdg/steel-convoy/prefs.db"
"$exe" --headless --frames 2 --scene MainMenu --log "$tmp/log.txt" 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "damaged default store: exited $rc"; }
grep -q "not a valid save file.*moved it to" "$tmp/log.txt" || { cat "$tmp/log.txt"; fail "damage line not in the log file"; }

# A store locked by another process: the run says so, and a script that set and
# expected a value does not pass, because the value never reached the file.
save="$tmp/locked/prefs.db"
"$exe" --headless --frames 2 --scene MainMenu --save "$save" 2>"$tmp/err" || { cat "$tmp/err"; fail "making a store failed"; }
python3 - "$save" "$tmp/held" <<'PY' &
import sqlite3, sys, time, os
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("PRAGMA locking_mode=EXCLUSIVE")
db.execute("BEGIN EXCLUSIVE")
db.execute("UPDATE prefs SET ival = ival")
open(sys.argv[2], "w").close()
time.sleep(120)
PY
holder=$!
for _ in $(seq 100); do [ -e "$tmp/held" ] && break; sleep 0.1; done
[ -e "$tmp/held" ] || fail "the lock holder never started"
printf 'set-pref Coins int 777\nexpect-pref Coins 777\nquit\n' >"$tmp/set.txt"
"$exe" --headless --scene MainMenu --save "$save" --script "$tmp/set.txt" --seconds 30 2>"$tmp/err"
rc=$?
[ $rc -ne 0 ] || { cat "$tmp/err"; fail "set-pref/expect-pref on a locked store exited 0"; }
grep -q "left it untouched" "$tmp/err" || { cat "$tmp/err"; fail "no line about the locked store"; }
printf 'wait-scene MainMenu\nset-pref Coins int 778\nquit\n' >"$tmp/setonly.txt"
"$exe" --headless --scene MainMenu --save "$save" --script "$tmp/setonly.txt" --seconds 30 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/err"; fail "a script whose writes failed exited $rc, not 1"; }
grep -q "saves did not reach" "$tmp/err" || { cat "$tmp/err"; fail "no line about the failed writes"; }
kill "$holder"
wait "$holder" 2>/dev/null
holder=""

# A stored string that is not UTF-8 is dumped escaped, never aborts.
python3 - "$save" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO prefs VALUES ('Note', 3, NULL, NULL, CAST(X'6f6bff' AS TEXT))")
db.commit()
PY
out="$("$exe" --headless --frames 2 --scene MainMenu --save "$save" --dump-prefs 2>"$tmp/err")"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "--dump-prefs exited $rc"; }
echo "$out" | python3 -c 'import json,sys; d=json.load(sys.stdin); assert d["Note"]["value"] == "ok\\xFF", d["Note"]' ||
  fail "the non-UTF-8 string was not dumped escaped: $out"
echo ok
