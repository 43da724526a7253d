#!/usr/bin/env bash
# The soak suite (make soak): long play stays clean.
#
#   1. the campaign killed with SIGKILL at SOAK_KILLS (200) random moments: every
#      store reopens, passes SQLite's integrity check and holds every value
#      committed before its kill, and the next run continues from it;
#   2. the whole campaign under ASan, UBSan and LeakSanitizer (the dev build) with
#      no report;
#   3. a release campaign looped for SOAK_MINUTES (60) whose resident memory stops
#      growing after the first loop (the memory at the end of every loop is listed);
#   4. every libFuzzer target found in the build folders (an executable named
#      *fuzz* or *fuzzer*), FUZZ_SECONDS (180) each.
#
# scripts/soak.sh DEV_BUILD RELEASE_BUILD; each part prints its figures, and the
# last lines sum them up. Status 1 when any part fails.
set -u
dev="${1:-build/dev}"
release="${2:-build/release}"
kills="${SOAK_KILLS:-200}"
minutes="${SOAK_MINUTES:-60}"
fuzzSeconds="${FUZZ_SECONDS:-180}"
seed="${SOAK_SEED:-11}"
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=../tests/e2e/lib/campaign.bash
. "$root/tests/e2e/lib/campaign.bash"
work="${SOAK_DIR:-$(mktemp -d /tmp/soak.XXXXXX)}"
mkdir -p "$work"
export XDG_DATA_HOME="$work/xdg"
echo "soak: work folder $work"
summary=()
status=0

# 1. Kills. The release build plays fastest; the store code is the same.
mkdir -p "$work/kills"
echo "== $kills kills of the campaign ($release)"
start=$(date +%s)
if line="$(campaign_kill_run "$release/steel-convoy" "$work/kills" "$kills" "${SOAK_MAX_DELAY:-3}" "$seed" --fps 30 |
  tee "$work/kills/report.txt" | tail -1)" && grep -q "0 integrity failures, 0 lost commits, 0 damaged" <<<"$line" &&
  grep -q "exit 0, 0 sanitizer" <<<"$line"; then
  summary+=("kills: PASS ($line; $(($(date +%s) - start)) s)")
else
  grep -v "^campaign loop\|^mode\|^driving\|^tank\|^aa " "$work/kills/report.txt" | tail -20
  summary+=("kills: FAIL ($line)")
  status=1
fi

# 2. The whole campaign under the sanitizers, from a fresh store.
echo "== the campaign under ASan, UBSan and LeakSanitizer ($dev)"
mkdir -p "$work/sanitizers"
start=$(date +%s)
rc=0
"$dev/steel-convoy" --headless --campaign --save "$work/sanitizers/c.db" --seed "$seed" \
  >"$work/sanitizers/out.txt" 2>"$work/sanitizers/err.txt" || rc=$?
reports=$(campaign_sanitizer_reports "$work/sanitizers/err.txt")
cat "$work/sanitizers/out.txt"
line="exit $rc, $reports sanitizer reports, $(grep -o '[0-9]* of 25 levels won' "$work/sanitizers/out.txt"), $(($(date +%s) - start)) s"
if [ "$rc" -eq 0 ] && [ "$reports" -eq 0 ]; then
  summary+=("sanitizers: PASS ($line)")
else
  grep -E "runtime error:|Sanitizer" "$work/sanitizers/err.txt" | head -20
  summary+=("sanitizers: FAIL ($line)")
  status=1
fi

# 3. Memory over an hour of loops (release). Each loop replays every level through
# the menus; the campaign logs its resident memory at the end of each.
echo "== release campaign looped for $minutes minutes"
mkdir -p "$work/memory"
"$release/steel-convoy" --headless --campaign --campaign-loops 0 --save "$work/memory/c.db" --seed "$seed" --fps 30 \
  >"$work/memory/out.txt" 2>"$work/memory/err.txt" &
pid=$!
end=$(($(date +%s) + minutes * 60))
while [ "$(date +%s)" -lt "$end" ] && kill -0 "$pid" 2>/dev/null; do sleep 5; done
if kill -0 "$pid" 2>/dev/null; then
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  ended="stopped after $minutes min"
else
  wait "$pid"
  ended="ended by itself (exit $?)"
fi
if line="$(python3 - "$work/memory/err.txt" <<'PY'
import re, sys
rss, lost = [], 0
for l in open(sys.argv[1], errors="replace"):
    m = re.search(r"campaign: loop (\d+) done .*?, (every level won|not every level won), resident memory (-?\d+) KiB", l)
    if m:
        rss.append(int(m.group(3)))
        lost += m.group(2) != "every level won"
if len(rss) < 2:
    print("only %d loops" % len(rss)); sys.exit(1)
first, last, peak = rss[0], rss[-1], max(rss[1:])
# After the first loop the allocator may still take a step or two (the dearest
# tank is bought and played only in a later loop): within 5 % (at least 8 MiB) of
# the first loop's figure. Over the second half of the run it must be flat (a
# leak grows with every loop): within 1 MiB.
half = rss[len(rss) // 2:]
late = max(half) - half[0]
print("%d loops, resident memory %d KiB after loop 1, %d KiB after loop %d, highest %d KiB; "
      "%+d KiB over the second half of the loops, %d loops not won; per loop: %s"
      % (len(rss), first, last, len(rss), peak, late, lost, " ".join(str(r) for r in rss)))
sys.exit(0 if peak - first <= max(first // 20, 8192) and late <= 1024 and lost == 0 else 1)
PY
)"; then
  summary+=("memory: PASS (${line%%; per loop*}; $ended)")
else
  summary+=("memory: FAIL (${line%%; per loop*}; $ended)")
  status=1
fi
echo "$line"

# 4. Fuzz targets, whatever the build folders hold.
echo "== fuzz targets"
mapfile -t targets < <(find "$root"/build -path '*/CMakeFiles' -prune -o -type f -perm -u+x \
  \( -name '*fuzz*' -o -name '*Fuzz*' \) -print 2>/dev/null | sort)
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets in $root/build: skipped (build them first)"
  summary+=("fuzz: skipped (no targets built)")
else
  for t in "${targets[@]}"; do
    name="$(basename "$t")"
    corpus="$work/fuzz/$name"
    mkdir -p "$corpus"
    seeds="$root/tests/fuzz/corpus/$name"
    [ -d "$seeds" ] || seeds=""
    rc=0
    "$t" -max_total_time="$fuzzSeconds" -print_final_stats=1 "$corpus" ${seeds:+"$seeds"} \
      >"$work/fuzz/$name.log" 2>&1 || rc=$?
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/fuzz/$name.log" | grep -o '[0-9]*$')"
    if [ "$rc" -eq 0 ]; then
      summary+=("fuzz $name: PASS (${runs:-?} runs in $fuzzSeconds s)")
    else
      tail -20 "$work/fuzz/$name.log"
      summary+=("fuzz $name: FAIL (exit $rc; log $work/fuzz/$name.log)")
      status=1
    fi
  done
fi

echo "== soak summary"
printf '%s\n' "${summary[@]}"
exit $status
