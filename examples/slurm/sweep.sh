#!/bin/sh
#SBATCH --job-name=orvane-sweep
#SBATCH --output=sweep-%a.log
#SBATCH --cpus-per-task=4
# One task of the array: part K of PARTS (submit.sh exports PARTS). Its threads follow the
# CPUs Slurm gives the task; its log holds the progress and, when cases failed, how many.
# The sweep is the default below, or the options in SWEEP.
set -eu
: "${SWEEP:=--vary U=1:1000:1 --vary H0=0.01:1:0.01}"
# shellcheck disable=SC2086 # SWEEP is a list of options
exec "${ORVANE_CLI:-orvane-cli}" sweep $SWEEP \
  --shard "$SLURM_ARRAY_TASK_ID/$PARTS" --csv "part-$SLURM_ARRAY_TASK_ID.csv"
