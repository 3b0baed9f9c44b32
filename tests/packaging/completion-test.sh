#!/usr/bin/env bash
# completion-test.sh RUNNER FOLDER: the bash and zsh completion of orvane-cli in FOLDER
# (orvane-cli.bash, _orvane-cli) offer the commands and, for each command, every option its
# --help lists, the words of a choice and nothing else where the candidates are known.
set -euo pipefail
runner=$1 folder=$2
here=$(dirname "$0")
failures=0

# The options a --help lists, sorted, one a line.
options_of() { "$runner" "$@" --help | sed -n 's/^  \(-[^ ]*\).*/\1/p' | sort -u; }
commands=$("$runner" --help | sed -n 's/^Other commands[^:]*: //p' | tr -d '.' | tr ',' '\n' |
  sed 's/^ *//')

bash_candidates() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
           _orvane_cli; printf "%s\n" "${COMPREPLY[@]}"' _ "$folder/orvane-cli.bash" "$@" |
    sed '/^$/d' | sort -u
}
zsh_candidates() { zsh -f "$here/zsh-complete.zsh" "$folder" "$*"; }

expect() {  # SHELL EXPECTED WORDS...
  local shell=$1 expected=$2 got
  shift 2
  if [[ $shell == bash ]]; then got=$(bash_candidates "$@"); else got=$(zsh_candidates "$@"); fi
  if [[ $got != "$expected" ]]; then
    echo "FAIL $shell: '$*<Tab>' offers [$(echo $got)], expected [$(echo $expected)]"
    failures=$((failures + 1))
  fi
}

# zsh completes only at a terminal: without zsh or a pseudo-terminal (a bare chroot has no
# /dev/pts) its completion is not tried, and the test says so.
shells=(bash)
if zsh -fc 'zmodload zsh/zpty && zpty probe true && zpty -d probe' >/dev/null 2>&1; then
  shells+=(zsh)
else
  echo "no zsh or no pseudo-terminal: the zsh completion is not tried"
fi
for shell in "${shells[@]}"; do
  expect "$shell" sweep orvane-cli sw
  expect "$shell" --overwrite orvane-cli sweep --ov
  expect "$shell" "$(printf 'cm\nmm')" orvane-cli sweep --unit ""
  expect "$shell" "$(options_of)" orvane-cli --
  for command in $commands; do
    expect "$shell" "$(options_of "$command")" orvane-cli "$command" --
  done
done
# The commands, offered in the first place only.
expect bash "$(sort <<<"$commands")" orvane-cli ""

# The inputs an option names, which the help words only in prose.
inputs=$(printf '%s\n' L H0 R1 R2 U mu n sigma cover-modulus cover-thickness | sort)
for shell in "${shells[@]}"; do
  expect "$shell" "$inputs" orvane-cli target --adjust ""
  expect "$shell" "$(printf 'R1=\nR2=')" orvane-cli sweep --vary R
done

# A file name with a space completes as one word, quoted as readline inserts it, through
# bash-completion's _filedir (which loads the script in a user's shell); only a terminal shows
# this.
if [[ -r /usr/share/bash-completion/bash_completion ]]; then
  names=$(mktemp -d)
  trap 'rm -rf "$names"' EXIT
  touch "$names/my result.txt" "$names/my other.txt"
  mkdir "$names/my folder"
  typed() {  # EXPECTED TYPED
    local got
    got=$(python3 "$here/bash-complete.py" "$folder/orvane-cli.bash" "$names" "$2")
    [[ $got == "$1" ]] || { echo "FAIL bash: '$2<Tab>' gives [$got], expected [$1]"; failures=$((failures + 1)); }
  }
  typed 'orvane-cli read my\ result.txt ' 'orvane-cli read my\ r'
  typed 'orvane-cli read "my result.txt" ' 'orvane-cli read "my r'
  typed 'orvane-cli sweep --files my\ folder/' 'orvane-cli sweep --files my'
  typed 'orvane-cli target --adjust cover-modulus ' 'orvane-cli target --adjust cover-m'
  typed 'orvane-cli sweep --vary cover-thickness=' 'orvane-cli sweep --vary cover-t'
else
  echo "no bash-completion: names with spaces are not tried"
fi
((failures == 0)) && echo "completion: every command and option offered"
exit $((failures > 0))
