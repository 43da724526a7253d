#!/usr/bin/env bash
# Three games started together on a store that does not exist yet: creating it is
# safe against the others, so no instance ever takes it for damaged or moves it
# aside, every run ends well, and the store left behind is whole and holds what
# each wrote. Repeated, since the race is a matter of timing.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "store_three_instances: $*"; exit 1; }
trials=10

for t in $(seq $trials); do
  dir="$tmp/t$t"
  mkdir -p "$dir"
  pids=()
  for i in 1 2 3; do
    printf 'wait-scene MainMenu\nset-pref Instance%s int %s\nquit\n' "$i" "$t" >"$dir/s$i.txt"
    "$exe" --headless --scene MainMenu --save "$dir/prefs.db" --script "$dir/s$i.txt" --seconds 30 \
      >/dev/null 2>"$dir/err$i" &
    pids+=($!)
  done
  for i in 0 1 2; do
    wait "${pids[$i]}"
    rc=$?
    n=$((i + 1))
    if [ $rc -ne 0 ]; then
      # A run that could not get the store says so in one line, never by moving it.
      grep -q "progress will not be kept" "$dir/err$n" || { cat "$dir/err$n"; fail "trial $t: instance $n exited $rc"; }
    fi
  done
  cat "$dir"/err* | grep -q "not a valid save file\|moved it to" && { cat "$dir"/err*; fail "trial $t: a store was taken for damaged"; }
  ls "$dir" | grep -q "damaged" && fail "trial $t: a store was moved aside: $(ls "$dir")"
  python3 - "$dir/prefs.db" "$t" "$dir" <<'PY' || fail "trial $t: the store left behind is not whole"
import sqlite3, sys, os
db = sqlite3.connect(sys.argv[1])
assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
rows = dict(db.execute("SELECT key, ival FROM prefs WHERE key LIKE 'Instance%'").fetchall())
# Every instance that ended well has its value in the file.
for i in (1, 2, 3):
    err = open(os.path.join(sys.argv[3], "err%d" % i)).read()
    if "progress will not be kept" not in err:
        assert rows.get("Instance%d" % i) == int(sys.argv[2]), (i, rows)
PY
done
echo ok
