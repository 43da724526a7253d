#!/usr/bin/env bash
# Runs every benchmark of a build folder (default build/release), then measures
# the engine's performance goals on the real game views, once on every core and
# once pinned to two (taskset -c 0,1; BENCH_CORES=2,3 pins to others, and
# BENCH_ALL_CORES=2-14 keeps the "all cores" run off some), and prints them beside their goal and the
# figure measured before the engine work (the reference). The window figures
# need a display: they run under xvfb-run when there is none.
#   scripts/run-benchmarks.sh [build] [--goals-only | --window-only]
# --window-only measures just the window rows, pinned to two cores (the quick
# loop while working on the frame rate).
set -euo pipefail
build="${1:-build/release}"
only_goals="${2:-}"
exe="$build/steel-convoy"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg"

cores="$(nproc)"
pin_cores="${BENCH_CORES:-0,1}"
echo "machine: $cores cores ($(uname -m)); wall-clock figures vary with the machine's other load"

if [ "$only_goals" != "--goals-only" ] && [ "$only_goals" != "--window-only" ]; then
  for bench in "$build"/bench/*Bench; do
    [ -x "$bench" ] || continue
    name="$(basename "$bench")"
    [ "$name" = WindowBench ] && continue  # measured below
    echo "== $name"
    if [ "$name" = RenderBench ] && [ -z "${DISPLAY:-}" ]; then
      xvfb-run -a -s "-screen 0 1280x720x24" "$bench"
    else
      "$bench"
    fi
  done
fi

# Chooses level $3 of a mode ($1 flag, $2 level key, $4 progress key) in store $5
# the way the menu does.
choose_level() {
  local flag="$1" key="$2" level="$3" progress="$4" save="$5"
  {
    echo "wait-scene MainMenu"
    echo "wait 0.5"
    for f in IsJeepLevel IsTankLevel IsAALevel; do
      if [ "$f" = "$flag" ]; then echo "set-pref $f int 1"; else echo "set-pref $f int 0"; fi
    done
    echo "set-pref $key int $level"
    echo "set-pref $progress int $level"
    echo "set-pref FirstStart int 1"
    echo "quit"
  } >"$work/choose.txt"
  "$exe" --headless --scene MainMenu --save "$save" --script "$work/choose.txt" --seconds 30 2>/dev/null
}

# The JSON line --frame-stats prints last.
stats_line() { grep '^{"frameStats"' | tail -n 1; }

# measure TAG PIN...: every figure of one configuration into $work/TAG.*
measure() {
  local tag="$1"
  shift
  local pin=("$@")
  local d="$work/$tag"
  mkdir -p "$d"
  [ "$only_goals" = "--window-only" ] || measure_headless "$d" "${pin[@]}"
  measure_window "$d" "${pin[@]}"
}

# measure_headless DIR PIN...: the core benchmarks and the headless level runs.
measure_headless() {
  local d="$1"
  shift
  local pin=("$@")
  "${pin[@]}" "$build/bench/CoreBench" --benchmark_filter='Inactive|Flush' --benchmark_format=json \
    >"$d/core.json" 2>/dev/null
  "${pin[@]}" "$exe" --headless --scene MainMenu --seconds 20 --save "$d/menu.db" --frame-stats 2>/dev/null |
    stats_line >"$d/menu.json"
  local mode
  for mode in "jeep IsJeepLevel selectedJeepLevel HighestJeepLevelCleared 10" \
    "tank IsTankLevel selectedTankLevel HighestTankLevelCleared 10" \
    "aa IsAALevel selectedAALevel HighestAALevelCleared 5"; do
    set -- $mode
    choose_level "$2" "$3" "$5" "$4" "$d/$1.db"
    "${pin[@]}" "$exe" --headless --scene Gameplay --autoplay --seconds 40 --save "$d/$1.db" --frame-stats \
      2>/dev/null | stats_line >"$d/$1.json" || true
  done
}

# measure_window DIR PIN...: the window rows.
measure_window() {
  local d="$1"
  shift
  local pin=("$@")
  # The window: the main menu, the level views, the bare frame, start-up.
  choose_level IsTankLevel selectedTankLevel 10 HighestTankLevelCleared "$d/win.db"
  local startup_runs=3
  [ "$only_goals" = "--window-only" ] && startup_runs=0
  # The tank level's first run picks the quality from its first frames and
  # stores it (its own row).
  cat >"$d/window1.sh" <<EOF
set -u
cd "$PWD"
${pin[*]} "$build/bench/WindowBench" frames 600 >"$d/bare.json" 2>/dev/null
${pin[*]} "$exe" --scene MainMenu --seconds 12 --save "$d/winmenu.db" --frame-stats 2>/dev/null | grep '^{"frameStats"' >"$d/winmenu.json"
${pin[*]} "$exe" --scene Gameplay --autoplay --seconds 15 --save "$d/win.db" --frame-stats 2>/dev/null | grep '^{"frameStats"' >"$d/winfirst.json"
EOF
  on_display "$d/window1.sh"
  # The driving level 10 (the town, the busiest HUD) from the same store, so
  # with the same picked quality.
  rm -f "$d"/winjeep.db*
  local f
  for f in "$d"/win.db*; do cp "$f" "$d/winjeep.db${f#"$d"/win.db}"; done
  choose_level IsJeepLevel selectedJeepLevel 10 HighestJeepLevelCleared "$d/winjeep.db"
  # A run as a player makes it: the menu, its daily reward closed, the tank
  # mode (open once driving level 4 is cleared), level 10 chosen from the list
  # and played (memory through the menus).
  printf 'wait-scene MainMenu\nset-pref HighestJeepLevelCleared int 10\nquit\n' >"$work/unlock.txt"
  cat >"$work/via.txt" <<'VIA'
wait-scene MainMenu 30
wait-active "Daily Rewards Landscape/Window/CloseWindowButton" 5
wait 2
click "Daily Rewards Landscape/Window/CloseWindowButton"
wait 1
click Canvas/MainMenuPanel/PlayButton
wait-active Canvas/ModeSelectPanel/TankModeButton 5
click Canvas/ModeSelectPanel/TankModeButton
wait-active Canvas/TankSelectPanel/Shop/PlayButton 5
wait 1
click Canvas/TankSelectPanel/Shop/PlayButton
wait-active Canvas/TankModePanel/Scroll/Content/Level10 5
click Canvas/TankModePanel/Scroll/Content/Level10
wait-active Canvas/LevelSelectPanel/PlayButton 5
click Canvas/LevelSelectPanel/PlayButton
wait-scene Gameplay 30
wait 15
quit
VIA
  # Then each level three times as a player sees it every time after, each run
  # from a copy of its store: the median run is the row.
  cat >"$d/window2.sh" <<EOF
set -u
cd "$PWD"
for level in win winjeep; do
  for i in 1 2 3; do
    rm -f "$d"/winrun.db*
    for f in "$d"/\$level.db*; do cp "\$f" "$d/winrun.db\${f#$d/\$level.db}"; done
    ${pin[*]} "$exe" --scene Gameplay --autoplay --seconds 15 --save "$d/winrun.db" --frame-stats 2>/dev/null | grep '^{"frameStats"' >"$d/\${level}level\$i.json"
  done
done
rm -f "$d"/winrun.db*
for f in "$d"/win.db*; do cp "\$f" "$d/winrun.db\${f#$d/win.db}"; done
"$exe" --headless --scene MainMenu --save "$d/winrun.db" --script "$work/unlock.txt" --seconds 30 >/dev/null 2>&1
${pin[*]} "$exe" --scene MainMenu --script "$work/via.txt" --autoplay --seconds 90 --save "$d/winrun.db" --frame-stats 2>"$d/winvia.err" | grep '^{"frameStats"' >"$d/winvia.json"
if ! grep -q "scene 'Gameplay' loaded" "$d/winvia.err"; then
  echo "the run through the menus never reached the level; its row is left out:" >&2
  grep -m 3 '^script' "$d/winvia.err" >&2
  rm -f "$d/winvia.json"
fi
for i in \$(seq 1 $startup_runs); do
  a=\$(date +%s.%N); ${pin[*]} "$build/bench/WindowBench" startup 2>/dev/null; b=\$(date +%s.%N)
  ${pin[*]} "$exe" --scene MainMenu --frames 1 --save "$d/start.db" >/dev/null 2>&1; c=\$(date +%s.%N)
  echo "\$a \$b \$c" >>"$d/startup.txt"
done
EOF
  on_display "$d/window2.sh"
}

# Runs a script where there is a display (under Xvfb when there is none).
on_display() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24" bash "$1"
  else
    bash "$1"
  fi
}

if [ "$only_goals" != "--window-only" ]; then
  if [ -n "${BENCH_ALL_CORES:-}" ]; then
    # "Every core" short of cores kept for someone else's measurements.
    echo "== goals: measuring on cores $BENCH_ALL_CORES"
    measure all taskset -c "$BENCH_ALL_CORES"
  else
    echo "== goals: measuring on all $cores cores"
    measure all env
  fi
fi
echo "== goals: measuring pinned to two cores (taskset -c $pin_cores)"
measure two taskset -c "$pin_cores"

python3 - "$work" "$cores" "$only_goals" "$pin_cores" <<'PY'
import json, os, sys
work, cores, only, pin_cores = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]

def load(tag, name):
    try:
        with open(os.path.join(work, tag, name)) as f:
            text = f.read().strip()
        return json.loads(text.splitlines()[-1]) if text else None
    except (OSError, ValueError, IndexError):
        return None

def core_bench(tag, name, field="real_time"):
    try:
        with open(os.path.join(work, tag, "core.json")) as f:
            d = json.load(f)
    except (OSError, ValueError):
        return None
    for b in d.get("benchmarks", []):
        if b["name"] == name:
            return b.get(field)
    return None

def fs(tag, name):
    d = load(tag, name)
    return d["frameStats"] if d else None

def figures(tag):
    f = {}
    bare0 = core_bench(tag, "BM_FrameWithInactiveObjects/0")
    big = core_bench(tag, "BM_FrameWithInactiveObjects/100000")
    if bare0 is not None and big is not None:
        # A difference of two timings: below zero is only noise (prints as no cost).
        f["inactive"] = max(0.0, (big - bare0) / 1000.0)  # us -> ms
    p999 = core_bench(tag, "BM_FrameWritingTenKeysWithFlush", "p999_us")
    mx = core_bench(tag, "BM_FrameWritingTenKeysWithFlush", "max_us")
    if p999 is not None:
        f["flush999"] = p999 / 1000.0
        f["flushmax"] = mx / 1000.0
    def allocs(s):
        a = s and s.get("allocationsPerFrame")
        e = s and s.get("engineFrameAllocationsPerFrame")
        if not a:
            return None
        text = "%.2f avg, p50 %d, max %d" % (a["mean"], a["p50"], a["max"])
        if e:
            text += "; Engine::Frame alone %.2f avg, p50 %d" % (e["mean"], e["p50"])
        return text
    def play_allocs(s):
        # The same run's frames outside scene loads (see the note under the table).
        a = s and s.get("allocationsPerFrameOutsideLoads")
        if not a:
            return None
        return "%.2f avg, p50 %d, max %d (%d load frames left out, %s allocations in them)" % (
            a["mean"], a["p50"], a["max"], s.get("sceneLoadFrames", 0), s.get("sceneLoadAllocations", 0))
    for key, name in [("menu", "menu.json"), ("jeep", "jeep.json"), ("tank", "tank.json"), ("aa", "aa.json")]:
        s = fs(tag, name)
        f["alloc_" + key] = allocs(s)
        f["play_" + key] = play_allocs(s)
        if s and key != "menu":
            f.setdefault("levels", []).append((key, s["cpuMs"]["p50"], s["cpuMs"]["p99"]))
    if f.get("levels"):
        heaviest = max(f["levels"], key=lambda x: x[1])
        f["heavy"] = heaviest
    # A level's row: the median of its three runs by frames over 16.7 ms (one
    # run is at the mercy of the machine's other load), every run's share shown.
    def level_runs(prefix):
        runs = [r for r in (fs(tag, "%slevel%d.json" % (prefix, i)) for i in (1, 2, 3)) if r]
        runs.sort(key=lambda r: r["framesOver16_7ms"])
        return runs
    level_rows = {"wlevel": level_runs("win"), "wjeep": level_runs("winjeep")}
    for key, name in [("wmenu", "winmenu.json"), ("wlevel", None), ("wjeep", None), ("wfirst", "winfirst.json"),
                      ("wvia", "winvia.json")]:
        runs = level_rows.get(key, [])
        s = fs(tag, name) if name else (runs[len(runs) // 2] if runs else None)
        if s:
            f[key] = "%.1f fps, %.1f%% over 16.7 ms, cpu p50 %.2f / p99 %.2f ms, %d draws" % (
                s["fps"], 100 * s["framesOver16_7ms"], s["cpuMs"]["p50"], s["cpuMs"]["p99"], s["drawCalls"]["p50"])
            wa = s.get("allocationsPerFrame")
            if wa:
                # The window's frame includes the renderer (and the GL driver's own allocations).
                f[key] += ", %.2f allocations/frame (p50 %d)" % (wa["mean"], wa["p50"])
            f[key + "_mem"] = s["peakMemoryMB"]
            if len(runs) > 1:
                f[key] = "median of %d runs: %s (over in each: %s)" % (
                    len(runs), f[key], ", ".join("%.1f%%" % (100 * r["framesOver16_7ms"]) for r in runs))
                f[key + "_mem"] = max(r["peakMemoryMB"] for r in runs)
    bare = load(tag, "bare.json")
    if bare:
        f["bare"] = "%.0f fps, p99 %.2f ms" % (bare["bareFrame"]["fps"], bare["bareFrame"]["p99Ms"])
    try:
        rows = [list(map(float, l.split())) for l in open(os.path.join(work, tag, "startup.txt"))]
        bare_s = min(r[1] - r[0] for r in rows)
        game_s = min(r[2] - r[1] for r in rows)
        f["startup"] = "%.2fx (%.0f ms vs bare %.0f ms)" % (game_s / bare_s, game_s * 1000, bare_s * 1000)
    except (OSError, ValueError):
        pass
    return f

a, t = figures("all"), figures("two")

def fmt(v, unit=""):
    if v is None:
        return "n/a"
    if isinstance(v, float):
        return "%.3f%s" % (v, unit)
    return str(v)

def heavy(f, i):
    h = f.get("heavy")
    return "n/a" if not h else "%.3f ms (%s)" % (h[i], h[0])

def mem(f, keys=("wmenu_mem", "wlevel_mem", "wjeep_mem", "wvia_mem", "wfirst_mem")):
    m = [f.get(k) for k in keys]
    m = [x for x in m if x is not None]
    return "n/a" if not m else "%.0f MB" % max(m)

PEAK_ROW = "peak memory of a window run (the largest of the rows below and the menu's)"
rows = [
    ("100,000 inactive objects add per frame", "<= 0.1 ms", "41.5 ms", fmt(a.get("inactive"), " ms"), fmt(t.get("inactive"), " ms")),
    ("allocations per frame, menu idle (headless)", "0", "6-8", fmt(a.get("alloc_menu")), fmt(t.get("alloc_menu"))),
    ("... menu idle, frames outside scene loads", "0", "-", fmt(a.get("play_menu")), fmt(t.get("play_menu"))),
    ("allocations per frame, driving level + pilot", "0", "about 143", fmt(a.get("alloc_jeep")), fmt(t.get("alloc_jeep"))),
    ("... driving level, frames outside scene loads", "0", "-", fmt(a.get("play_jeep")), fmt(t.get("play_jeep"))),
    ("allocations per frame, tank level, guns firing", "0", "6-8 (+pilot)", fmt(a.get("alloc_tank")), fmt(t.get("alloc_tank"))),
    ("... tank level, frames outside scene loads", "0", "-", fmt(a.get("play_tank")), fmt(t.get("play_tank"))),
    ("allocations per frame, AA level, guns firing", "0", "6-8 (+pilot)", fmt(a.get("alloc_aa")), fmt(t.get("alloc_aa"))),
    ("... AA level, frames outside scene loads", "0", "-", fmt(a.get("play_aa")), fmt(t.get("play_aa"))),
    ("heaviest level headless, frame p50", "<= 0.25 ms", "about 0.04 ms", heavy(a, 1), heavy(t, 1)),
    ("heaviest level headless, frame p99", "<= 1 ms", "-", heavy(a, 2), heavy(t, 2)),
    ("window 1280x720, main menu", ">= 60 fps, <= 1% over", "65-93 fps all, 36 fps on 2", fmt(a.get("wmenu")), fmt(t.get("wmenu"))),
    ("window 1280x720, heaviest level view (tank 10)", ">= 60 fps, <= 1% over", "5-34% over on 2", fmt(a.get("wlevel")), fmt(t.get("wlevel"))),
    ("window 1280x720, driving level 10 (town, busiest HUD)", ">= 60 fps, <= 1% over", "-", fmt(a.get("wjeep")), fmt(t.get("wjeep"))),
    ("window, tank 10 on its first run (quality picked from its first frames)", "-", "-", fmt(a.get("wfirst")), fmt(t.get("wfirst"))),
    ("window, bare clear-and-present frame", "(reference)", "-", fmt(a.get("bare")), fmt(t.get("bare"))),
    ("start to interactive menu vs bare SDL2+GL window", "<= 3x", "6.8x", fmt(a.get("startup")), fmt(t.get("startup"))),
    ("store flush, frame p99.9", "<= 2 ms", "5-6 ms", fmt(a.get("flush999"), " ms"), fmt(t.get("flush999"), " ms")),
    ("store flush, worst frame", "-", "8-24 ms", fmt(a.get("flushmax"), " ms"), fmt(t.get("flushmax"), " ms")),
    (PEAK_ROW, "<= 150 MB", "185-194 MB", mem(a), mem(t)),
    ("... tank 10 started directly (the largest of its runs)", "-", "-", mem(a, ("wlevel_mem",)),
     mem(t, ("wlevel_mem",))),
    ("... tank 10 through the menus (daily reward, mode, shop, list, play)", "-", "-", mem(a, ("wvia_mem",)),
     mem(t, ("wvia_mem",))),
    ("... the level's first run (quality picked from its first frames)", "-", "-", mem(a, ("wfirst_mem",)),
     mem(t, ("wfirst_mem",))),
]
head = ("figure", "goal", "reference", "all %s cores" % cores, "2 cores (taskset -c %s)" % pin_cores)
print()
print("| " + " | ".join(head) + " |")
print("|" + "|".join("---" for _ in head) + "|")
if only == "--window-only":
    # The window rows, then the memory row and the ones under it.
    first_memory = [r[0] for r in rows].index(PEAK_ROW)
    rows = [r for r in rows if r[0].startswith("window")] + rows[first_memory:]
for r in rows:
    print("| " + " | ".join(r) + " |")
if only != "--window-only":
    print()
    print("Allocation rows: every headless run lasts 40 s of game time from its first scene, warm-up")
    print("frames left out; a level the pilot wins sooner (the AA run) goes on to its result panel, an ad")
    print("and the main menu's load. The first row of each counts all of those frames; the '...' row")
    print("under it counts the same run's frames that take no part in a scene load (a load asked for, a")
    print("builder step, the switch, and the frame after it that runs the new scene's Start calls) - play,")
    print("idle menus, result panels, ads - and says how many load frames it left out and what they")
    print("allocated. Nothing else is left out: an object built during play (an enemy, a coin, the ads")
    print("panel the first clear panel builds) counts.")
PY
