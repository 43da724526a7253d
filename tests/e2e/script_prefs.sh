#!/usr/bin/env bash
# set-pref in one run, expect-pref in the next: the values cross the process
# boundary through the --save file, each compared by its stored type.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "script_prefs: $*"; exit 1; }
save="$tmp/run/prefs.db"

cat >"$tmp/prepare.txt" <<'SCRIPT'
wait-scene MainMenu
set-pref Coins int 50000
set-pref E2eVolume float 0.35
set-pref E2eNote string 2024-05-01 08:30:00
quit
SCRIPT
"$exe" --headless --save "$save" --script "$tmp/prepare.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "prepare run exited $rc"; }

cat >"$tmp/check.txt" <<'SCRIPT'
expect-pref Coins 50000
expect-pref E2eVolume 0.35
expect-pref E2eNote 2024-05-01 08:30:00
wait-scene MainMenu
expect-pref Coins 50000
quit
SCRIPT
"$exe" --headless --save "$save" --script "$tmp/check.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "check run exited $rc"; }

printf 'expect-pref Coins 49999\n' >"$tmp/wrong.txt"
"$exe" --headless --save "$save" --script "$tmp/wrong.txt" --seconds 60 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/err"; fail "wrong expect-pref exited $rc, not 1"; }
grep -qxF "script $tmp/wrong.txt:1: expected pref 'Coins' = 49999, found int 50000" "$tmp/err" ||
  { cat "$tmp/err"; fail "wrong expect-pref line missing"; }

# A fresh store has none of it.
printf 'expect-pref Coins 50000\n' >"$tmp/fresh.txt"
"$exe" --headless --save "$tmp/other/prefs.db" --script "$tmp/fresh.txt" --seconds 60 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/err"; fail "expect-pref on a fresh store exited $rc, not 1"; }
echo ok
