#!/usr/bin/env bash
# The level files from the command line: --check-levels passes on the built-in
# files and names each fault of a broken folder (status 1); --level MODE:N starts
# that level through the store keys the menu writes; a refused level shows its one
# line in game while the other levels of the same folder still start.
set -u
exe="$1"
src="$(cd "$2/../../content/levels" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "level_files: $*"; exit 1; }

out="$("$exe" --check-levels)" || fail "the built-in level files do not pass: $out"
"$exe" --check-levels "$src" >/dev/null || fail "the level folder of the source tree does not pass"

mkdir "$tmp/levels"
cp "$src"/*.json "$tmp/levels/"
sed -i '0,/"hp": [0-9.]*/s//"hp": "ten"/' "$tmp/levels/tank_03.json"
sed -i 's/"number": 2/"number": 3/' "$tmp/levels/aa_02.json"
"$exe" --check-levels "$tmp/levels" >"$tmp/check.out"
[ $? -eq 1 ] || fail "--check-levels of a broken folder did not exit 1"
expected='tank_03.json: /enemies/0/hp: expected a whole number, found "ten"
aa_02.json: /number: level 3 in a file named aa_02.json'
[ "$(cat "$tmp/check.out")" = "$expected" ] || fail "unexpected check output: $(cat "$tmp/check.out")"

"$exe" --headless --level boat:1 --save "$tmp/x.db" --seconds 1 2>"$tmp/bad.err"
[ $? -eq 2 ] || fail "--level boat:1 was not refused"
grep -q "expected driving:1..10" "$tmp/bad.err" || fail "no message for --level boat:1"

# The refused level: its line on screen, its slot empty, every slot present.
cat >"$tmp/refused.txt" <<'SCRIPT'
wait-scene Gameplay 10
expect-active LevelErrorCanvas
expect-text LevelErrorCanvas/LevelErrorPanel/Text "tank_03.json: /enemies/0/hp: expected a whole number, found \"ten\""
expect-active Levels/TankLevel3
expect-inactive Levels/TankLevel4
expect-inactive Levels/AALevel5
expect-pref IsTankLevel 1
expect-pref IsJeepLevel 0
expect-pref selectedTankLevel 3
quit
SCRIPT
"$exe" --headless --levels "$tmp/levels" --level tank:3 --save "$tmp/r.db" --script "$tmp/refused.txt" \
  --seconds 20 2>"$tmp/refused.err" || { cat "$tmp/refused.err"; fail "the refused level run failed"; }

# The next level of the same folder starts and is built from the file.
cat >"$tmp/next.txt" <<'SCRIPT'
wait-scene Gameplay 10
expect-active Levels/TankLevel4/FiringPoint
expect-inactive Levels/TankLevel3
quit
SCRIPT
"$exe" --headless --levels "$tmp/levels" --level tank:4 --save "$tmp/r.db" --script "$tmp/next.txt" \
  --seconds 20 2>"$tmp/next.err" || { cat "$tmp/next.err"; fail "the level after a refused one did not start"; }
grep -q "level refused" "$tmp/refused.err" || fail "the refusal was not logged"
grep -q "level refused" "$tmp/next.err" && fail "a good level was logged as refused"

# A stored level number outside the list builds level 1, the level the controller
# then starts (never an empty slot).
printf 'set-pref IsTankLevel int 1\nset-pref selectedTankLevel int 42\nquit\n' >"$tmp/odd.txt"
"$exe" --headless --scene Gameplay --save "$tmp/o.db" --script "$tmp/odd.txt" --seconds 10 2>/dev/null ||
  fail "the set-up run for level 42 failed"
printf 'wait-scene Gameplay 10\nexpect-active Levels/TankLevel1/FiringPoint\nexpect-pref selectedTankLevel 1\nquit\n' \
  >"$tmp/odd2.txt"
"$exe" --headless --scene Gameplay --save "$tmp/o.db" --script "$tmp/odd2.txt" --seconds 20 2>"$tmp/odd.err" ||
  { cat "$tmp/odd.err"; fail "a stored level 42 did not start level 1"; }

# The folder is read again on every load: an edit shows on the next start.
sed -i 's/"number": 1,/"number": 1, "colour": "red",/' "$tmp/levels/driving_01.json"
printf 'wait-scene Gameplay 10\nexpect-active LevelErrorCanvas\nquit\n' >"$tmp/edit.txt"
"$exe" --headless --levels "$tmp/levels" --level driving:1 --save "$tmp/r.db" --script "$tmp/edit.txt" \
  --seconds 20 2>"$tmp/edit.err" || { cat "$tmp/edit.err"; fail "an edited file was not read again"; }
echo "level_files: ok"
