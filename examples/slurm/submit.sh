#!/bin/sh
# Submits a sweep split into PARTS tasks of a Slurm job array, and the job that merges the
# parts once every task has ended. The merge waits with afterany, not afterok: a task whose
# sweep has failed cases exits 6 and Slurm marks it FAILED, yet its part is whole and merges.
#
#   sh submit.sh                  from the folder the parts and study.csv are to be written in
#   PARTS=64 sh submit.sh         the number of tasks; written here once, the tasks are told it
#
# A task that was lost (a node down, a time limit) is run again alone, then merged once more:
#   sbatch --array=7 --export=ALL,PARTS=16 sweep.sh && sbatch merge.sh
set -eu
PARTS=${PARTS:-16}
export PARTS
here=$(cd "$(dirname "$0")" && pwd)
sweep=$(sbatch --parsable --array=1-"$PARTS" --export=ALL "$here/sweep.sh")
sbatch --parsable --dependency=afterany:"${sweep%%;*}" --export=ALL "$here/merge.sh"
