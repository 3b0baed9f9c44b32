#!/bin/sh
# The sweep in PARTS parts with GNU parallel, one thread a part, on this machine's cores or,
# with NODES naming an --sshloginfile, on machines sharing the working folder; then merged.
# A part that failed is run again alone (parallel --retries does so by itself) and merged.
#   sh sweep.sh                   PARTS=8, study.csv in the current folder
set -eu
PARTS=${PARTS:-8}
: "${SWEEP:=--vary U=1:1000:1}"
cli=${ORVANE_CLI:-orvane-cli}
# A part with failed cases exits 6 and is whole: only another status is a part to run again.
# shellcheck disable=SC2086 # SWEEP is a list of options
parallel ${NODES:+--sshloginfile "$NODES"} --retries 2 \
  "$cli sweep $SWEEP --threads 1 --shard {}/$PARTS --csv part-{}.csv || test \$? -eq 6" \
  ::: $(seq "$PARTS")
exec "$cli" merge part-*.csv --csv study.csv
