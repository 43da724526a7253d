#!/usr/bin/env bash
# Scripts drive the real game headless: from a fresh store a script waits for the
# menu after the splash and quits with status 0; a false expect-text exits 1 with
# one line naming its file and line; a malformed script is refused (status 2, its
# line named) before the run starts; a wait cut short by --seconds fails.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"  # never touch a real save, even by mistake
fail() { echo "script_menu: $*"; exit 1; }

cat >"$tmp/menu.txt" <<'SCRIPT'
# fresh store: the splash hands over to the menu by itself
wait-scene MainMenu 30
expect-text Canvas/Title STEEL CONVOY
expect-inactive LoadingCanvas/LoadingScreen
quit
SCRIPT
"$exe" --headless --save "$tmp/a/prefs.db" --script "$tmp/menu.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "menu script exited $rc"; }
grep -q "scene 'MainMenu' loaded" "$tmp/err" || { cat "$tmp/err"; fail "the menu never loaded"; }
grep -q "^script " "$tmp/err" && { cat "$tmp/err"; fail "a passing script printed a failure line"; }

cat >"$tmp/wrong.txt" <<'SCRIPT'
wait-scene MainMenu
# the title is not this
expect-text Canvas/Title "STEEL CONVOI"
quit
SCRIPT
"$exe" --headless --save "$tmp/b/prefs.db" --script "$tmp/wrong.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/err"; fail "false expect-text exited $rc, not 1"; }
want="script $tmp/wrong.txt:3: expected text \"STEEL CONVOI\" on 'Canvas/Title', found \"STEEL CONVOY\""
[ "$(grep -c '^script ' "$tmp/err")" -eq 1 ] || { cat "$tmp/err"; fail "not exactly one failure line"; }
grep -qxF "$want" "$tmp/err" || { cat "$tmp/err"; fail "missing the line: $want"; }

printf 'wait-scene MainMenu\nwait 1\nwait soon\nquit\n' >"$tmp/bad.txt"
"$exe" --headless --save "$tmp/c/prefs.db" --script "$tmp/bad.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 2 ] || { cat "$tmp/err"; fail "malformed script exited $rc, not 2"; }
grep -qF "script $tmp/bad.txt:3: wait: expected a number of seconds (0 or more), found 'soon'" "$tmp/err" ||
  { cat "$tmp/err"; fail "malformed line not named"; }
grep -q "scene 'Splash' loaded" "$tmp/err" && { cat "$tmp/err"; fail "the run started despite the bad line"; }
[ -e "$tmp/c/prefs.db" ] && fail "a refused script still opened the store"

printf 'wait-active Canvas/NoSuchPanel 60\n' >"$tmp/cut.txt"
"$exe" --headless --save "$tmp/d/prefs.db" --script "$tmp/cut.txt" --seconds 3 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/err"; fail "script cut short by --seconds exited $rc, not 1"; }
grep -qF "script $tmp/cut.txt:1: expected the script to run to its end, found the run stopped by the --seconds limit" \
  "$tmp/err" || { cat "$tmp/err"; fail "cut-short line missing"; }

printf 'wait-scene MainMenu\nshot menu.png\n' >"$tmp/shot.txt"
"$exe" --headless --save "$tmp/e/prefs.db" --script "$tmp/shot.txt" --seconds 60 2>"$tmp/err"
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/err"; fail "headless shot exited $rc, not 1"; }
grep -qF "script $tmp/shot.txt:2: expected a window to save 'menu.png', found a headless run" "$tmp/err" ||
  { cat "$tmp/err"; fail "headless shot did not say it needs the window"; }
echo ok
