#!/bin/sh
# The calculator's review tools answer on standard error as the other programs do: the program's
# name, what failed, the file once and the system's reason; an empty name is bad usage (64).
# Usage: tool-messages-test.sh ORVANE_COATER
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch "$work/file"
failures=0

# check STATUS EXPECTED-STDERR ARGS...
check() {
  want_status=$1
  want_err=$2
  shift 2
  QT_QPA_PLATFORM=offscreen "$program" "$@" >"$work/out" 2>"$work/err"
  status=$?
  err=$(grep -v '^QStandardPaths' "$work/err")
  if [ "$status" != "$want_status" ] || [ "$err" != "$want_err" ]; then
    echo "FAIL: $*: status $status (want $want_status), stderr '$err' (want '$want_err')"
    failures=$((failures + 1))
  fi
}

check 64 "orvane-coater: option --screenshot needs a folder name, not an empty text" --screenshot ""
check 64 "orvane-coater: option --icon needs a file name, not an empty text" --icon ""
check 1 "orvane-coater: cannot write $work/none/icon.png: No such file or directory" \
  --icon "$work/none/icon.png"
check 1 "orvane-coater: cannot create $work/file/shots: Not a directory" --screenshot "$work/file/shots"
check 0 "" --icon "$work/icon.png"
[ -s "$work/icon.png" ] || { echo "FAIL: no icon written"; failures=$((failures + 1)); }
[ "$(ls -A "$work" | wc -l)" = 4 ] || { echo "FAIL: an empty name wrote into $work"; ls -A "$work"; failures=$((failures + 1)); }
exit "$failures"
