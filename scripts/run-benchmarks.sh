#!/usr/bin/env bash
# Runs every benchmark of a build folder (default build/release). The render
# benchmark needs a display: it runs under xvfb-run when there is none.
set -euo pipefail
build="${1:-build/release}"
for bench in "$build"/bench/*Bench; do
  [ -x "$bench" ] || continue
  echo "== $(basename "$bench")"
  if [ "$(basename "$bench")" = RenderBench ] && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x720x24" "$bench"
  else
    "$bench"
  fi
done
