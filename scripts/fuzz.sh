#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build/fuzz and runs each
# for a while, starting from the fixed corpus in tests/fuzz/corpus. Findings land in
# build/fuzz/findings/<target>/.
#   scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -g"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSC_FUZZ=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build/fuzz -j"${JOBS:-4}" --target settings_fuzzer script_fuzzer reward_clock_fuzzer
for t in settings script reward_clock; do
  work="build/fuzz/findings/$t"
  mkdir -p "$work/corpus"
  echo "fuzz: $t for ${seconds}s"
  ./build/fuzz/tests/${t}_fuzzer -max_total_time="$seconds" -max_len=70000 -artifact_prefix="$work/" \
    "$work/corpus" "tests/fuzz/corpus/$t"
done
