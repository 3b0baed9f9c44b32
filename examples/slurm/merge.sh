#!/bin/sh
#SBATCH --job-name=orvane-merge
#SBATCH --output=merge.log
# Joins the parts into study.csv: the bytes one machine's sweep writes. A part that is
# missing or was cut short is named, and nothing is written; run its task again and merge.
set -eu
exec "${ORVANE_CLI:-orvane-cli}" merge part-*.csv --csv study.csv
