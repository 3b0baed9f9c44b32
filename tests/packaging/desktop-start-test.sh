#!/bin/sh
# The desktop programs as a script or a login without a desktop meets them: --help and
# --version answer on standard output alone, and without a display the window is refused in
# one line instead of an abort.
# Usage: desktop-start-test.sh PROGRAM...
set -u
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for program in "$@"; do
  name=$(basename "$program")
  for option in --help --version; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR \
      "$program" "$option" >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 0 ] || fail "$name $option: status $status"
    [ -s "$work/out" ] || fail "$name $option: nothing on standard output"
    [ ! -s "$work/err" ] || fail "$name $option: standard error: $(cat "$work/err")"
  done
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >"$work/out" 2>"$work/err"
  status=$?
  want="$name: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
  [ "$status" = 1 ] || fail "$name without a display: status $status (want 1)"
  [ "$(cat "$work/err")" = "$want" ] || fail "$name without a display: '$(cat "$work/err")'"
done
exit "$failures"
