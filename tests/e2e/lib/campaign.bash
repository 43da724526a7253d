# Shared by tests/e2e/campaign.sh (the CI-sized run) and scripts/soak.sh (the long
# one): the campaign (--campaign) killed with SIGKILL at random moments, each store
# checked after its kill, and a last run that finishes the campaign from it.
#
# What "committed" means here: the campaign logs "campaign: committed K=V ..." at
# the start of a frame once the store has written those values (nothing pending),
# so every value in the last such line of a killed run was in the file before the
# kill. The store after the kill must hold that state or a later one: progress
# keys and tank ownership never go down, and the coin total only goes down with a
# purchase (a new tank).

# Prints the failures of one store against the last committed line of a run and
# against the state found after the previous kill; stores the state for the next.
# campaign_check_store SAVE RUN_STDERR STATE_FILE
campaign_check_store() {
  python3 - "$1" "$2" "$3" <<'PY'
import json, os, re, sqlite3, sys

save, err, state_file = sys.argv[1:4]
problems = []

def parse(line):
    out = {}
    for part in line.split():
        k, _, v = part.partition("=")
        out[k] = v
    return out

committed = None
with open(err, errors="replace") as f:
    for line in f:
        m = re.search(r"campaign: committed (.*)$", line)
        if m:
            committed = parse(m.group(1))

store = None
if os.path.exists(save):
    try:
        db = sqlite3.connect("file:%s?mode=rw" % save, uri=True)
        check = db.execute("PRAGMA integrity_check").fetchall()
        if check != [("ok",)]:
            problems.append("integrity: %s" % check[:3])
        store = {}
        for key, ival, sval in db.execute("SELECT key, ival, sval FROM prefs"):
            store[key] = sval if sval is not None else ival
        db.close()
    except sqlite3.Error as e:
        problems.append("integrity: %s" % e)
elif committed:
    problems.append("lost: the store is gone after a commit")

def behind(now, then):
    """Why state `now` is earlier than `then` (None when it is at or after it)."""
    if then is None or now is None:
        return None
    owned_then = {k for k, v in then.items() if k.startswith("Tank") and str(v) == "1"}
    owned_now = {k for k, v in now.items() if k.startswith("Tank") and str(v) == "1"}
    if not owned_then <= owned_now:
        return "tanks %s lost" % sorted(owned_then - owned_now)
    for k in ("HighestJeepLevelCleared", "HighestTankLevelCleared", "HighestAALevelCleared"):
        if int(now.get(k, 0)) < int(then.get(k, 0)):
            return "%s went back from %s to %s" % (k, then.get(k), now.get(k))
    t_then, t_now = then.get("LastRewardTime", "-"), now.get("LastRewardTime", "-")
    if t_then != "-" and (t_now == "-" or t_now < t_then):
        return "the daily reward claim of %s was lost" % t_then
    if owned_now == owned_then and int(now.get("Coins", 0)) < int(then.get("Coins", 0)):
        return "Coins went back from %s to %s" % (then.get("Coins"), now.get("Coins"))
    return None

def as_state(values):
    if values is None:
        return None
    keys = ("Coins", "HighestJeepLevelCleared", "HighestTankLevelCleared", "HighestAALevelCleared",
            "LastRewardTime")
    out = {k: values.get(k, "-" if k == "LastRewardTime" else 0) for k in keys}
    out.update({k: v for k, v in values.items() if k.startswith("Tank")})
    return out

now = as_state(store)
why = behind(now, committed)
if why:
    problems.append("lost commit: %s (last committed: %s)" % (why, committed))
previous = None
if os.path.exists(state_file):
    with open(state_file) as f:
        previous = json.load(f)
why = behind(now, previous)
if why:
    problems.append("lost since the last kill: %s" % why)
if now is not None:
    with open(state_file, "w") as f:
        json.dump(now, f)
for p in problems:
    print(p)
PY
}

# Counts the sanitizer reports in a run's standard error.
campaign_sanitizer_reports() {
  grep -cE "runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer" \
    "$1" || true
}

# campaign_kill_run EXE DIR KILLS MAX_DELAY SEED [extra options...]
# Kills KILLS runs of the campaign on DIR/c.db, each after a random wall-clock
# delay of 0.5..MAX_DELAY seconds, and checks the store after every kill; each
# run continues the campaign of the store it finds. A run that finishes the
# campaign before its kill must have won every level; the kills then go on with
# a fresh store. A last run finishes the campaign of the last kill's store.
# Prints the figures on one line; status 1 on any fault.
campaign_kill_run() {
  local exe="$1" dir="$2" kills="$3" maxDelay="$4" seed="$5"
  shift 5
  local save="$dir/c.db" state="$dir/state.json"
  local done=0 runs=0 rounds=0 integrity=0 lost=0 damaged=0 faults=0
  RANDOM=$seed
  while [ "$done" -lt "$kills" ]; do
    runs=$((runs + 1))
    local err="$dir/run$runs.err"
    "$exe" --headless --campaign --save "$save" --seed "$seed" "$@" >"$dir/run$runs.out" 2>"$err" &
    local pid=$!
    local delay
    delay="$(awk -v r="$RANDOM" -v m="$maxDelay" 'BEGIN { printf "%.2f", 0.5 + (m - 0.5) * r / 32767 }')"
    sleep "$delay"
    local killed=1
    if kill -0 "$pid" 2>/dev/null; then
      kill -9 "$pid"
      wait "$pid" 2>/dev/null
      done=$((done + 1))
    else
      killed=0
      local rc=0
      wait "$pid" || rc=$?
      if [ "$rc" -ne 0 ] || ! grep -q "25 of 25 levels won" "$dir/run$runs.out"; then
        echo "run $runs ended by itself with exit $rc without winning every level:"
        tail -30 "$dir/run$runs.out"
        grep -E "campaign" "$err" | grep -v committed | tail -10
        faults=$((faults + 1))
      fi
    fi
    grep -q "not a valid save" "$err" && damaged=$((damaged + 1))
    local found
    found="$(campaign_check_store "$save" "$err" "$state")"
    if [ -n "$found" ]; then
      echo "after run $runs (${delay}s, $([ $killed -eq 1 ] && echo killed || echo finished)):"
      echo "$found" | sed 's/^/  /'
      echo "$found" | grep -q '^integrity' && integrity=$((integrity + 1))
      echo "$found" | grep -q '^lost' && lost=$((lost + 1))
    fi
    if [ $killed -eq 0 ]; then
      # The campaign was finished: the next kills play a new one.
      rounds=$((rounds + 1))
      rm -f "$save" "$save-wal" "$save-shm" "$state"
    fi
  done

  # The last run reopens the store of the last kill and finishes the campaign.
  local rc=0
  "$exe" --headless --campaign --save "$save" --seed "$seed" "$@" >"$dir/final.out" 2>"$dir/final.err" || rc=$?
  grep -q "not a valid save" "$dir/final.err" && damaged=$((damaged + 1))
  local reports
  reports=$(campaign_sanitizer_reports "$dir/final.err")
  cat "$dir/final.out"
  echo "campaign kills: $done kills in $runs runs ($rounds campaigns finished between kills), $integrity integrity" \
    "failures, $lost lost commits, $damaged damaged reopens, $faults runs that lost; finishing run: exit $rc," \
    "$reports sanitizer reports"
  [ "$rc" -eq 0 ] || { grep -E "campaign" "$dir/final.err" | grep -v committed | tail -15; return 1; }
  grep -q "25 of 25 levels won" "$dir/final.out" || return 1
  [ $((integrity + lost + damaged + reports + faults)) -eq 0 ]
}
