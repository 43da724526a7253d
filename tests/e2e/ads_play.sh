#!/usr/bin/env bash
# Ads around play, headless through the real menu:
#  - offline: no banner and no ad card; the play button starts the gameplay scene at
#    once (no overlay);
#  - online: the menu shows the banner top-left; the play button brings the overlay,
#    then the interstitial card, whose close control ends it; the gameplay scene loads;
#  - online with the pilot: driving level 1 is played and won, and the events file
#    beside the store holds "Mode1StartedLevel1" and "Mode1WinLevel1".
set -u
exe="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
fail() { echo "ads_play: $*"; exit 1; }

# From the menu to driving level 1's play button.
menu_to_level1='wait-scene MainMenu 30
wait 0.5
wait-active Canvas/MainMenuPanel/PlayButton 5
click Canvas/MainMenuPanel/PlayButton
wait-active Canvas/ModeSelectPanel/JeepModeButton 5
click Canvas/ModeSelectPanel/JeepModeButton
wait-active Canvas/JeepModePanel/Scroll/Content/Level1 5
click Canvas/JeepModePanel/Scroll/Content/Level1
wait-active Canvas/LevelSelectPanel/PlayButton 5'

cat >"$tmp/offline.txt" <<SCRIPT
$menu_to_level1
expect-inactive AdsController/BannerAd
click Canvas/LevelSelectPanel/PlayButton
expect-inactive AdsController/LoadingScreen
# online the overlay alone takes 4 s before the load starts
wait-scene Gameplay 2
expect-inactive AdsController/AdCard
quit
SCRIPT
"$exe" --headless --offline --save "$tmp/off/prefs.db" --script "$tmp/offline.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "offline run exited $rc"; }

cat >"$tmp/online.txt" <<SCRIPT
$menu_to_level1
expect-active AdsController/BannerAd
expect-active AdsController/BannerLeftSpace
click Canvas/LevelSelectPanel/PlayButton
expect-active AdsController/LoadingScreen
expect-text AdsController/LoadingScreen/Text "Advertisement Loading ......"
wait-active AdsController/AdCard 3
expect-inactive AdsController/AdCard/CloseButton
wait-active AdsController/AdCard/CloseButton 4
click AdsController/AdCard/CloseButton
expect-inactive AdsController/AdCard
wait-scene Gameplay 30
quit
SCRIPT
"$exe" --headless --save "$tmp/on/prefs.db" --script "$tmp/online.txt" --seconds 120 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { cat "$tmp/err"; fail "online run exited $rc"; }

# Can the gameplay scene be won yet? It needs its level-complete panel.
printf 'wait-scene Gameplay 30\nwait 1\nexpect-inactive Canvas/ClearPanel\nquit\n' >"$tmp/probe.txt"
cat >"$tmp/probe_full.txt" <<SCRIPT
$menu_to_level1
click Canvas/LevelSelectPanel/PlayButton
$(cat "$tmp/probe.txt")
SCRIPT
if ! "$exe" --headless --offline --save "$tmp/probe/prefs.db" --script "$tmp/probe_full.txt" --seconds 120 \
  2>"$tmp/err"; then
  grep '^script ' "$tmp/err"
  fail "the gameplay scene has no level-complete panel to win the level on"
fi

cat >"$tmp/win.txt" <<SCRIPT
$menu_to_level1
click Canvas/LevelSelectPanel/PlayButton
wait-active AdsController/AdCard 6
wait-scene Gameplay 60
wait-active Canvas/ClearPanel 400
quit
SCRIPT
"$exe" --headless --autoplay --save "$tmp/win/prefs.db" --script "$tmp/win.txt" --seconds 600 2>"$tmp/err"
rc=$?
[ $rc -eq 0 ] || { tail -40 "$tmp/err"; fail "the level was not won with ads on ($rc)"; }
events="$tmp/win/events.jsonl"
[ -f "$events" ] || fail "no events file beside the store"
python3 - "$events" <<'PY' || exit 1
import json, sys
names = [json.loads(line)["name"] for line in open(sys.argv[1]) if line.strip()]
for want in ("Mode1StartedLevel1", "Mode1WinLevel1"):
    if want not in names:
        sys.exit(f"ads_play: {want} missing from the events file: {names}")
PY
echo ok
