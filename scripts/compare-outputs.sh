#!/usr/bin/env bash
# Runs two orvane-cli binaries side by side on generated cases (a fixed seed) and compares every
# output file, standard output, standard error and exit status byte for byte.
#
#   scripts/compare-outputs.sh OLD_CLI NEW_CLI [COUNT] [--jobs N] [--first I] [--case I]...
#                              [--keep] [--list]
#
# COUNT cases (default 2000), numbered from --first (default 0); --case I reruns case I alone,
# --list prints the command lines of the cases without running them, --keep keeps every case
# folder. Prints the cases compared per kind and every mismatch with a command line that
# reproduces it; exits 1 when anything differs, 0 when all agree, 2 on bad usage. The default
# count costs about 6 minutes of CPU time, spread over --jobs workers (default 2).
set -euo pipefail
exec python3 "$(dirname "$0")/compare-outputs.py" "$@"
