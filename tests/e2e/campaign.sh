#!/usr/bin/env bash
# The whole game through the menus, CI-sized: the campaign (--campaign) from a
# fresh store, killed with SIGKILL at 20 random moments along the way (each store
# must pass SQLite's integrity check and hold every value committed before its
# kill), then a last run that reopens the store and finishes the campaign: every
# level won, no sanitizer report (the dev build has ASan, UBSan and LeakSanitizer).
# The long version (200 kills, an hour of loops) is `make soak`.
set -u
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=lib/campaign.bash
. "$here/lib/campaign.bash"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/xdg"
# 20 kills of up to 8 s each carry the campaign part of the way; the last run
# plays the rest. The seed picks the kill moments and the game's random numbers.
# Offline, the menu skips its 4 s interstitial before each level: CI time (the ad
# path is tests/e2e/ads_play.sh's, and the soak's online campaigns take it).
campaign_kill_run "$exe" "$tmp" "${CAMPAIGN_KILLS:-20}" "${CAMPAIGN_MAX_DELAY:-8}" "${CAMPAIGN_SEED:-7}" \
  --fps 30 --offline || { echo "campaign: failed"; exit 1; }
echo ok
