#!/usr/bin/env bash
# The ad settings: --config gives the SDK key and ad unit ids, and the key's value
# never reaches the log (only "sdk key set"); a damaged file gives one line naming
# it and the run goes on with the built-in settings; without --config the
# settings.json beside the store is read.
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "ads_settings: $*"; exit 1; }

secret="e2e-secret-$RANDOM-key"
cat >"$tmp/good.json" <<JSON
{"ads": {"sdkKey": "$secret", "interstitialId": "e2e-interstitial"},
 "links": {"privacy": "https://steel.example.org/privacy"}}
JSON
"$exe" --headless --seconds 4 --save "$tmp/a/prefs.db" --config "$tmp/good.json" --log "$tmp/a.log" 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "run with a good config exited $rc"; }
grep -q "ad sdk: sdk key set" "$tmp/err" || { cat "$tmp/err"; fail "the key was not handed to the ad sdk"; }
grep -qF "$secret" "$tmp/err" "$tmp/a.log" && fail "the sdk key's value was written to the log"
grep -qF "settings: read $tmp/good.json" "$tmp/err" || { cat "$tmp/err"; fail "the config file was not read"; }

printf '{"ads": {"sdkKey": "abc' >"$tmp/bad.json"
# A fresh store keeps the consent panel up a few seconds before the menu loads.
"$exe" --headless --seconds 8 --save "$tmp/b/prefs.db" --config "$tmp/bad.json" 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "a damaged config stopped the run ($rc)"; }
[ "$(grep -c "$tmp/bad.json" "$tmp/err")" -eq 1 ] || { cat "$tmp/err"; fail "not exactly one line about the damaged file"; }
grep -q "no sdk key set" "$tmp/err" || { cat "$tmp/err"; fail "the built-in settings were not used"; }
grep -q "scene 'MainMenu' loaded" "$tmp/err" || { cat "$tmp/err"; fail "the menu never loaded"; }

mkdir -p "$tmp/c"
cp "$tmp/good.json" "$tmp/c/settings.json"
"$exe" --headless --seconds 3 --save "$tmp/c/prefs.db" 2>"$tmp/err"
grep -qF "settings: read $tmp/c/settings.json" "$tmp/err" || { cat "$tmp/err"; fail "settings.json beside the store was not read"; }
grep -qF "$secret" "$tmp/err" && fail "the sdk key's value was written to the log"
echo ok
