#!/usr/bin/zsh -f
# zsh-complete.zsh FOLDER LINE: the candidates zsh offers for LINE<Tab> with the completion
# functions in FOLDER, one a line. An interactive zsh on a pseudo-terminal does the
# completing; compadd reports each candidate as it is added, and a function run after the
# completion says that all are out. (The markers are written split, so that the echo of the
# typed lines holds none of them.)
zmodload zsh/zpty
zpty shell zsh -f -i
zpty -w shell "PS1=''; fpath=($1 \$fpath); autoload -Uz compinit; compinit -u -D"
zpty -w shell 'compadd() { local -a hits; builtin compadd -O hits "$@"; print -rl -- "<h""it>"${^hits} > /dev/tty; builtin compadd "$@"; }'
zpty -w shell 'completed() { print "<do""ne>" > /dev/tty; }; comppostfuncs=(completed)'
zpty -w shell 'bindkey "^I" complete-word'
zpty -w -n shell "$2"$'\t'
output=
zpty -r shell output '*<done>*'
print -r -- "$output" | tr -d '\r' | grep -ao '<hit>[^<[:cntrl:]]*' | sed 's/^<hit>//' | sort -u
zpty -d shell
