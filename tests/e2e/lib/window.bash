# The shared start of the tests that open the game's window (under Xvfb):
#   source "$e2e/lib/window.bash"; window_test NAME [TOOL...]
# gives a scratch folder $tmp (removed at exit) holding the store, turns the leak
# checker off (the GL and sound drivers keep allocations until the process ends;
# they are not the game's), skips the test (exit 77) when a TOOL is missing, and
# a fail() that names the test.
window_test() {
  test_name="$1"
  shift
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  export XDG_DATA_HOME="$tmp/xdg"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || {
      echo "$test_name: $tool missing, skipped"
      exit 77
    }
  done
}
fail() {
  echo "$test_name: $*"
  exit 1
}
