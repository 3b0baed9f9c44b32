#!/usr/bin/env bash
# result-type-test.sh RUNNER MIME-XML: a result file the runner writes (under a name without
# extension, as a .txt name is plain text by its name alone) and one with LF line ends are of
# the type the package installs, as the shared MIME database that file managers ask tells it;
# a CSV summary is not. Exits 77 (skipped) without update-mime-database or gio.
set -euo pipefail
runner=$1 xml=$2
for program in update-mime-database gio; do
  command -v "$program" >/dev/null || { echo "no $program: the type is not tried"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"
cd "$work"
"$runner" --out 'bead run' --decimal-separator . >/dev/null
tr -d '\r' <'bead run' >'unix lines'
"$runner" sweep --vary U=1,2 --csv summary.csv --decimal-separator .
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
failures=0
for file in 'bead run' 'unix lines'; do
  [[ $(type_of "$file") == application/x-orvane-result ]] ||
    { echo "FAIL $file is $(type_of "$file")"; failures=$((failures + 1)); }
done
[[ $(type_of summary.csv) != application/x-orvane-result ]] || { echo "FAIL a CSV is a result file"; failures=$((failures + 1)); }
((failures == 0)) && echo "result files are known by their first lines"
exit $((failures > 0))
