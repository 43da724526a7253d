#!/usr/bin/env bash
# Runs clang-tidy (the committed .clang-tidy) over every source the build compiles.
# Usage: scripts/tidy.sh BUILD_DIR   (a configured build with compile_commands.json)
set -euo pipefail
build=${1:-build/dev}
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' | grep -v '^tests/' || true)
# run-clang-tidy runs the files in parallel (JOBS at a time, default all cores);
# every finding is an error (.clang-tidy WarningsAsErrors), so any fails the run.
if command -v run-clang-tidy >/dev/null; then
  run-clang-tidy -quiet -p "$build" -j "${JOBS:-$(nproc)}" $files
else
  status=0
  for f in $files; do clang-tidy -quiet -p "$build" "$f" || status=1; done
  exit $status
fi
