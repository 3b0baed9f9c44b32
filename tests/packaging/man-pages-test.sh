#!/usr/bin/env bash
# man-pages-test.sh RUNNER CLI-PAGE COATER-PAGE [EXPLORER-PAGE]: each page renders with
# man -l without a warning; orvane-cli's page has a section per command holding every
# option that command's --help lists; the desktop programs' pages list their options.
set -euo pipefail
runner=$1 cli_page=$2
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

render() {  # PAGE: the page as a terminal shows it, plain text
  local warnings
  warnings=$(MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null) || true
  [[ -z $warnings ]] || fail "$1 renders with warnings: $warnings"
  MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$1" 2>/dev/null | col -b
}
# The lines of one section: from its heading to the next heading.
section() { awk -v heading="$1" '/^[A-Z]/ { inside = ($0 == heading) } inside'; }
lists() {  # PAGE-TEXT SECTION WORD...
  local text=$1 heading=$2 body
  shift 2
  body=$(section "$heading" <<<"$text" | tr -s "[:blank:]" " ")
  [[ -n $body ]] || { fail "no section $heading"; return; }
  for word in "$@"; do
    grep -qF -- "$word" <<<"$body" || fail "section $heading lacks $word"
  done
}
options_of() { "$runner" "$@" --help | sed -n 's/^  \(-[^ ]*\).*/\1/p'; }

cli=$(render "$cli_page")
lists "$cli" NAME "orvane-cli - "
# shellcheck disable=SC2046
lists "$cli" OPTIONS $(options_of)
for command in $("$runner" --help | sed -n 's/^Other commands[^:]*: //p' | tr -d '.,'); do
  # shellcheck disable=SC2046
  lists "$cli" "${command^^} COMMAND" "orvane-cli $command" $(options_of "$command")
done

# The desktop programs read the options below, and Qt's standard ones.
coater=$(render "$3")
lists "$coater" NAME "orvane-coater - "
lists "$coater" OPTIONS "--screenshot DIR" "--icon FILE" --help --version -platform
if (($# > 3)); then
  explorer=$(render "$4")
  lists "$explorer" NAME "orvane-explorer - "
  lists "$explorer" SYNOPSIS "RESULT-FILE"
  lists "$explorer" OPTIONS "--screenshot DIR" "--icon FILE" --help --version -platform
fi
((failures == 0)) && echo "manual pages: render cleanly and list every option"
exit $((failures > 0))
