#!/usr/bin/env bash
# slurm-example-test.sh RUNNER EXAMPLES: runs examples/slurm as written on a real single-node
# Slurm (slurmctld, slurmd and munged of this machine, started here on the loopback with their
# own key, ports and folders, and stopped again): the merged summary is the bytes of the sweep
# on one machine, a task with failed cases still merges, and a lost task run again alone
# merges too. Exits 77 (skipped) when Slurm or munge is not installed.
set -euo pipefail
runner=$(realpath "$1") examples=$(realpath "$2")
for program in munged slurmctld slurmd sbatch squeue scontrol; do
  command -v "$program" >/dev/null || { echo "no $program: Slurm is not tried"; exit 77; }
done
export ORVANE_CLI=$runner
work=$(mktemp -d)
export SLURM_CONF=$work/slurm.conf
pids=()
stop() {
  scontrol shutdown >/dev/null 2>&1 || true
  for file in "$work"/slurmd.pid "$work"/slurmctld.pid "$work"/munged.pid; do
    [[ -s $file ]] && kill "$(cat "$file")" 2>/dev/null || true
  done
  sleep 1
  rm -rf "$work"
}
trap stop EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
# Polls COMMAND until it succeeds, for up to SECONDS.
wait_for() {
  local seconds=$1
  shift
  for ((i = 0; i < seconds * 4; i++)); do
    "$@" && return 0
    sleep 0.25
  done
  return 1
}

mkdir -p "$work/state" "$work/spool" "$work/jobs"
head -c 1024 /dev/urandom >"$work/munge.key"
chmod 600 "$work/munge.key"
munged --key-file="$work/munge.key" --socket="$work/munge.sock" --pid-file="$work/munged.pid" \
  --log-file="$work/munged.log" --seed-file="$work/munge.seed" --force
# Ports of this run alone, so that another Slurm on the machine is left alone.
port=$((20000 + ($$ % 10000) * 2))
node=$(hostname -s)
user=$(id -un)
cat >"$SLURM_CONF" <<CONF
ClusterName=orvanetest
SlurmctldHost=$node(127.0.0.1)
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=$user
SlurmdUser=$user
AuthType=auth/munge
AuthInfo=socket=$work/munge.sock
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
SlurmdParameters=config_overrides
NodeName=$node NodeAddr=127.0.0.1 CPUs=4 State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=10 State=UP
CONF
slurmctld -f "$SLURM_CONF"
slurmd -f "$SLURM_CONF"
idle() { [[ $(sinfo -h -o %T 2>/dev/null) == idle ]]; }
wait_for 30 idle || { echo "Slurm did not start"; tail "$work"/*.log; exit 1; }
queue_empty() { [[ -z $(squeue -h 2>/dev/null) ]] && squeue >/dev/null 2>&1; }

# Nine cases, three of them with no gap, in three tasks: task 2 holds every failed case.
export PARTS=3 SWEEP="--vary U=1:3:1 --vary H0=0.05,0,0.1"
cd "$work/jobs"
# shellcheck disable=SC2086
"$runner" sweep $SWEEP --csv "$work/one-machine.csv" 2>/dev/null || test $? -eq 6
sh "$examples/slurm/submit.sh" >/dev/null
wait_for 120 queue_empty || { fail "the jobs did not end"; squeue; }
cmp -s study.csv "$work/one-machine.csv" || fail "merged study.csv is not the one-machine sweep"
[[ $(cat sweep-2.log) == "orvane-cli: 3 of 3 cases failed" ]] || fail "task 2's log: $(cat sweep-2.log)"
[[ ! -s merge.log ]] || fail "merge.log: $(cat merge.log)"

# A lost task: its part gone, merge names it; run alone again, it merges.
rm part-3.csv study.csv
sbatch --array=3 --export=ALL "$examples/slurm/sweep.sh" >/dev/null
wait_for 60 queue_empty || fail "the task run again did not end"
sbatch "$examples/slurm/merge.sh" >/dev/null
wait_for 60 queue_empty || fail "the merge did not end"
cmp -s study.csv "$work/one-machine.csv" || fail "after the rerun: study.csv differs; $(cat merge.log)"
((failures == 0)) && echo "Slurm: the example's parts merge to the one-machine sweep"
exit $((failures > 0))
