#!/usr/bin/env python3
"""Runs two orvane-cli binaries on the same generated cases and compares everything they leave.

Each case is a short list of command lines (a single run, a sweep and its shards, a target
search, a grid convergence study, the reading back of a produced file, a usage error). Both
binaries run the case in a folder of their own; afterwards every file in the folder (name,
permissions, bytes) and every step's standard output, standard error and exit status must be
identical. The only thing rewritten before comparing is the case folder's own path in standard
output and standard error, since the two folders differ in name.

The cases come from a fixed seed, case i from its own generator, so that `--case i` reruns
exactly that case. See scripts/compare-outputs.sh for the usage.
"""

import argparse
import collections
import concurrent.futures
import os
import random
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile
import time

SEED = 20240611
STEP_TIMEOUT = 600  # seconds; a step still running then counts as a mismatch
NAMES = ["L", "H0", "R1", "R2", "U", "mu"]
GERMAN = "de_DE.UTF-8"


# ---------------------------------------------------------------------------------------------
# Number texts


def plain(value, sep):
    """A number as a person types it, in one of several shapes."""
    shape = random_state.choice(["f1", "f2", "f3", "f4", "g", "e", "int", "plus", "g6"])
    if shape == "f1":
        text = f"{value:.1f}"
    elif shape == "f2":
        text = f"{value:.2f}"
    elif shape == "f3":
        text = f"{value:.3f}"
    elif shape == "f4":
        text = f"{value:.4f}"
    elif shape == "e":
        text = f"{value:.3e}"
    elif shape == "int":
        text = str(int(round(value))) if abs(value) >= 1 else f"{value:.3g}"
    elif shape == "plus":
        text = ("+" if value >= 0 else "") + f"{value:.3g}"
    elif shape == "g6":
        text = f"{value:.6g}"
    else:
        text = f"{value:.3g}"
    return text.replace(".", sep)


NOT_NUMBERS = ["", " ", "abc", "1.2.3", "1,2,3", "1e", "e5", "--", "-", "+", "nan", "inf",
               "-inf", "0x10", "1e99999", "1e-99999", "12abc", " 4", "4 ", "\u0664\u0660", "1_000",
               "\t", "0..1", ".5", "5.", ",5", "5,", "1'000"]


def not_number(sep):
    return random_state.choice(NOT_NUMBERS + ["1,5" if sep == "." else "1.5"])


def log_uniform(lo, hi):
    import math
    return math.exp(random_state.uniform(math.log(lo), math.log(hi)))


# ---------------------------------------------------------------------------------------------
# Inputs of one calculation, in mm; converted to the case's unit when typed.


def valid_inputs(max_width=45.0):
    r2 = random_state.uniform(20.0, 200.0)
    return {
        "L": random_state.uniform(0.5, min(max_width, 0.9 * r2)),
        "H0": log_uniform(0.005, 1.0),
        "R1": random_state.uniform(max(50.0, r2 * 0.5), 400.0),
        "R2": r2,
        "U": log_uniform(0.1, 200.0),
        "mu": log_uniform(0.01, 1000.0),
    }


FAULTS = ["zero gap", "negative gap", "wide bead", "zero speed", "zero viscosity", "tiny bead",
          "opposite signs", "both negative", "not a number", "negative width", "huge width",
          "zero width", "negative zero width"]


def apply_fault(inputs, fault):
    """Makes the inputs fail (or run with a warning) in the given way; returns texts to force."""
    forced = {}
    if fault == "zero gap":
        inputs["H0"] = 0.0
    elif fault == "negative gap":
        inputs["H0"] = -log_uniform(0.001, 0.05)
        inputs["L"] = min(inputs["L"], random_state.uniform(0.5, 8.0))
    elif fault == "wide bead":
        inputs["L"] = inputs["R2"] * random_state.uniform(1.0, 1.3) if random_state.random() < 0.7 \
            else inputs["R1"] * 1.1
        inputs["R1"] = max(inputs["R1"], inputs["L"] * 0.5)
        inputs["L"] = min(inputs["L"], 300.0)
    elif fault == "zero speed":
        inputs["U"] = 0.0
    elif fault == "zero viscosity":
        inputs["mu"] = 0.0
    elif fault == "tiny bead":
        inputs["L"] = random_state.choice([0.001, 0.003, 0.004, 0.005, 0.006, 0.01, 0.014, 0.015,
                                           0.02])
        forced["L"] = inputs["L"]  # typed exactly, in the case's unit
    elif fault == "opposite signs":
        key = random_state.choice(["U", "mu"])
        inputs[key] = -inputs[key]
    elif fault == "both negative":
        inputs["U"] = -inputs["U"]
        inputs["mu"] = -inputs["mu"]
    elif fault == "not a number":
        forced[random_state.choice(NAMES)] = None  # filled with a non-number later
    elif fault == "negative width":
        inputs["L"] = -random_state.uniform(0.0001, 5.0)
    elif fault == "huge width":
        inputs["L"] = random_state.uniform(1000.1, 5000.0)
    elif fault == "zero width":
        forced["L"] = random_state.choice(["0", "0.0", "0.004", "0.0049"])
    elif fault == "negative zero width":
        forced["L"] = random_state.choice(["-0", "-0.0", "-0.0001", "-0.004"])
    return forced


class Form:
    """The unit and decimal symbol of a case, and how they are chosen on the command line."""

    def __init__(self):
        self.unit = random_state.choice(["mm", "cm"])
        self.how = random_state.choice(["default", "option .", "option ,", "locale", "locale ."])
        self.sep = "," if self.how in ("option ,", "locale") else "."
        self.env = {"LC_ALL": GERMAN if self.how.startswith("locale") else "C"}
        self.unit_typed = self.unit == "cm" or random_state.random() < 0.5

    def options(self):
        opts = []
        if self.unit_typed:
            opts += option("--unit", self.unit)
        if self.how == "option ." or self.how == "locale .":
            opts += option("--decimal-separator", ".")
        elif self.how == "option ,":
            opts += option("--decimal-separator", ",")
        return opts

    def text(self, name, value_mm):
        value = value_mm if (name == "mu" or self.unit == "mm") else value_mm / 10.0
        return plain(value, self.sep)


def option(name, value):
    """--name value or --name=value; a value starting with '-' mostly takes the second form."""
    if random_state.random() < (0.8 if value.startswith("-") else 0.3):
        return [f"{name}={value}"]
    return [name, value]


def input_options(form, inputs, forced=None, skip=()):
    forced = forced or {}
    args = []
    names = [n for n in NAMES if n not in skip]
    random_state.shuffle(names)
    for name in names:
        if name in forced:
            text = forced[name]
            if text is None:
                text = not_number(form.sep)
            elif isinstance(text, float):
                text = f"{text if form.unit == 'mm' else text / 10:g}".replace(".", form.sep)
            elif form.sep == ",":
                text = text.replace(".", ",")
        elif random_state.random() < 0.12:
            continue  # the default text of the unit
        else:
            text = form.text(name, inputs[name])
        args += option("--" + name, text)
    return args


def random_inputs(fault_share=0.3, max_width=45.0):
    inputs = valid_inputs(max_width)
    forced = {}
    if random_state.random() < fault_share:
        forced = apply_fault(inputs, random_state.choice(FAULTS))
    return inputs, forced


# ---------------------------------------------------------------------------------------------
# Cases: a kind and a list of steps. A step is ("run", argv, env) or ("edit", op, ...), the
# latter applied to the case folder by this script between runs, identically for both sides.


def run(argv, form):
    return ("run", argv, dict(form.env))


def single_case():
    form = Form()
    inputs, forced = random_inputs()
    args = form.options() + input_options(form, inputs, forced)
    roll = random_state.random()
    if roll < 0.75:
        args += option("--out", random_state.choice(["result.txt", "r.txt", "sub/x.txt"]
                                                     if roll < 0.05 else ["result.txt", "r.txt"]))
    outputs = random_state.random()
    if outputs < 0.35:
        args += option("--csv", "grid.csv")
    elif outputs < 0.42:
        args += option("--csv", "-")
    elif outputs < 0.44:
        args += option("--csv", "result.txt")  # two outputs naming one file
    return "single", [run(args, form)]


def read_case():
    form = Form()
    inputs, forced = random_inputs(fault_share=0.1)
    steps = [run(form.options() + input_options(form, inputs, forced) + ["--out", "r.txt"], form)]
    reader_form = Form()  # reading does not depend on the locale it runs under
    choice = random_state.random()
    if choice < 0.2:
        offset = random_state.randrange(0, 4000)
        steps.append(("edit", "truncate", "r.txt", offset))
    elif choice < 0.3:
        offset = random_state.randrange(0, 2000)
        steps.append(("edit", "poke", "r.txt", offset, random_state.choice(b"x9-,. \r\n")))
    elif choice < 0.35:
        steps.append(("edit", "write", "r.txt", random_state.choice(
            [b"", b"hello\n", b"\r\n[OPERATING CONDITION]\r\n", b"\xff\xfe\x00"])))
    args = ["read", "r.txt"]
    if random_state.random() < 0.7:
        args += option("--csv", random_state.choice(["grid.csv", "grid.csv", "-"]))
    steps.append(run(args, reader_form))
    if random_state.random() < 0.2:
        steps.append(run(["read", "missing.txt"], reader_form))
    return "read", steps


def vary_values(form, name, base_mm, count):
    """A --vary value: a range start:stop:step or a list, in the case's unit and symbol."""
    list_sep = ";" if form.sep == "," or random_state.random() < 0.3 else ","
    scale = 1.0 if (name == "mu" or form.unit == "mm") else 0.1
    if random_state.random() < 0.5 and name not in ("H0",):
        step = base_mm * random_state.uniform(0.05, 0.3)
        start = base_mm
        stop = start + step * (count - 1)
        parts = [start * scale, stop * scale, step * scale]
        return ":".join(f"{p:.4g}".replace(".", form.sep) for p in parts)
    values = [base_mm * random_state.uniform(0.3, 2.0) for _ in range(count)]
    if random_state.random() < 0.2:
        values[random_state.randrange(count)] = random_state.choice([0.0, -1.0, 1e4])
    return list_sep.join(f"{v * scale:.4g}".replace(".", form.sep) for v in values)


def sweep_args(form, inputs, forced, small=False):
    names = random_state.sample(NAMES, 2)
    counts = [random_state.randint(2, 4 if small else 6), random_state.randint(2, 3)]
    two = random_state.random() < 0.4
    args = []
    for name, count in zip(names[: 2 if two else 1], counts):
        args += option("--vary", f"{name}={vary_values(form, name, abs(inputs[name]) or 1.0, count)}")
    skip = set(names[: 2 if two else 1])
    args += form.options() + input_options(form, inputs, forced, skip)
    args += option("--threads", random_state.choice(["1", "1", "2"]))
    return args


def sweep_case():
    form = Form()
    inputs, forced = random_inputs(fault_share=0.2, max_width=25.0)
    converged = random_state.random() < 0.12
    if converged:
        inputs["L"] = min(inputs["L"], 8.0)
        inputs["H0"] = max(inputs["H0"], 0.02)
    args = ["sweep"] + sweep_args(form, inputs, forced, small=converged)
    if converged:
        args.append("--converged")
    files = random_state.random() < 0.4
    if files:
        args += option("--files", "cases")
    if random_state.random() < 0.6:
        args += option("--csv", random_state.choice(["study.csv"] * 3 + ["-"] * 2 + ["out/study.csv"]))
    steps = [run(args, form)]
    if files and random_state.random() < 0.3:
        steps.append(run(args, form))  # the folder now holds case files: refused
        steps.append(run(args + ["--overwrite"], form))
    return "sweep", steps


def shard_case():
    form = Form()
    inputs, forced = random_inputs(fault_share=0.15, max_width=20.0)
    base = ["sweep"] + sweep_args(form, inputs, forced)
    files = random_state.random() < 0.3
    if files:
        base += option("--files", "cases")
    parts = random_state.randint(2, 4)
    steps = [run(base + option("--shard", f"{k}/{parts}") + option("--csv", f"part-{k}.csv"), form)
             for k in range(1, parts + 1)]
    names = [f"part-{k}.csv" for k in range(1, parts + 1)]
    random_state.shuffle(names)
    merge_form = Form()
    steps.append(run(["merge"] + names + option("--csv", "study.csv"), merge_form))
    steps.append(run(["merge"] + names, merge_form))
    fault = random_state.random()
    if fault < 0.15:
        steps.append(run(["merge"] + names[1:] + ["--csv", "bad.csv"], merge_form))
    elif fault < 0.3:
        steps.append(run(["merge"] + names + names[:1] + ["--csv", "bad.csv"], merge_form))
    elif fault < 0.4:
        steps.append(("edit", "truncate", names[0], random_state.randrange(0, 300)))
        steps.append(run(["merge"] + names + ["--csv", "bad.csv"], merge_form))
    return "shard+merge", steps


def target_case():
    form = Form()
    inputs, forced = random_inputs(fault_share=0.15, max_width=25.0)
    scale = 1.0 if form.unit == "mm" else 0.1
    hp = log_uniform(0.002, 0.6) * scale
    args = ["target"] + option("--hp", plain(hp, form.sep) if random_state.random() > 0.05
                                else not_number(form.sep))
    args += form.options() + input_options(form, inputs, forced, skip={"H0"})
    if random_state.random() < 0.3:
        args += option("--H0-from", plain(log_uniform(0.001, 0.05) * scale, form.sep))
    if random_state.random() < 0.3:
        args += option("--H0-to", plain(log_uniform(0.05, 5.0) * scale, form.sep))
    if random_state.random() < 0.6:
        tol = random_state.choice(["1e-3", "1e-4", "1e-6", "0.01"] * 4 + ["2", "0"])
        args += option("--tolerance", tol.replace(".", form.sep))
    return "target", [run(args, form)]


def converge_case():
    form = Form()
    inputs, forced = random_inputs(fault_share=0.2, max_width=10.0)
    inputs["H0"] = max(inputs["H0"], 0.01)
    return "converge", [run(["converge"] + form.options() + input_options(form, inputs, forced),
                            form)]


USAGE = [
    ["--help"], ["sweep", "--help"], ["target", "--help"], ["converge", "--help"],
    ["merge", "--help"], ["read", "--help"], ["--bogus"], ["--L"], ["--unit", "inch"],
    ["--decimal-separator", ";"], ["--decimal-separator"], ["sweep"], ["sweep", "--vary", "X=1"],
    ["sweep", "--vary", "L=1:2"], ["sweep", "--vary", "L=5:1:1"], ["sweep", "--vary", "L="],
    ["sweep", "--vary", "L=1,2", "--shard", "0/2"], ["sweep", "--vary", "L=1,2", "--shard", "3/2"],
    ["sweep", "--vary", "L=1,2", "--threads", "0"], ["sweep", "--vary", "L=1,2", "--threads", "x"],
    ["sweep", "--vary", "L=1,2", "--plot", "a.txt"], ["target"], ["target", "--hp", "-1"],
    ["target", "--hp", "0.05", "--H0-from", "1", "--H0-to", "0.5"], ["target", "--H0", "1"],
    ["merge"], ["merge", "nothing.csv"], ["read"], ["read", "a", "b"], ["read", "."],
    ["converge", "--out", "x.txt"], ["--out", "a.txt", "--csv", "a.txt"], ["--out", "."],
    ["--out", ""], ["--csv", "", "--out", "r.txt"], ["frobnicate"], ["--help", "--L", "3"],
    ["--L", "3", "--L", "4"], ["sweep", "--vary", "L=1,2", "--vary", "L=3,4"],
    ["sweep", "--vary", "L=10,20", "--csv", "s.csv", "--files", "s.csv"],
]


def usage_case():
    form = Form()
    argv = list(random_state.choice(USAGE))
    if random_state.random() < 0.5:
        argv += form.options()
    return "usage", [run(argv, form)]


KINDS = [(single_case, 46), (read_case, 12), (sweep_case, 14), (shard_case, 6),
         (target_case, 9), (converge_case, 5), (usage_case, 8)]

random_state = random.Random()


def make_case(index):
    random_state.seed(SEED * 1_000_003 + index)
    makers, weights = zip(*KINDS)
    return random_state.choices(makers, weights)[0]()


# ---------------------------------------------------------------------------------------------
# Running and comparing


def apply_edit(folder, step):
    op, name = step[1], step[2]
    path = os.path.join(folder, name)
    if op == "truncate":
        if os.path.exists(path):
            os.truncate(path, min(step[3], os.path.getsize(path)))
    elif op == "poke":
        if os.path.exists(path) and os.path.getsize(path) > step[3]:
            with open(path, "r+b") as f:
                f.seek(step[3])
                f.write(bytes([step[4]]))
    elif op == "write":
        with open(path, "wb") as f:
            f.write(step[3])


def base_env(folder):
    return {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": folder, "TMPDIR": folder,
            "TZ": "UTC", "QT_QPA_PLATFORM": "offscreen"}


def run_side(binary, steps, folder):
    """Runs the steps in the folder; returns per step (status, stdout, stderr) and the files."""
    os.makedirs(folder)
    results = []
    for step in steps:
        if step[0] == "edit":
            apply_edit(folder, step)
            results.append(None)
            continue
        env = base_env(folder)
        env.update(step[2])
        try:
            done = subprocess.run([binary] + step[1], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=STEP_TIMEOUT)
            status = done.returncode
            out, err = done.stdout, done.stderr
        except subprocess.TimeoutExpired as expired:
            status, out, err = "timeout", expired.stdout or b"", expired.stderr or b""
        token = folder.encode()
        results.append((status, out.replace(token, b"$CASE"), err.replace(token, b"$CASE")))
    return results, snapshot(folder)


def snapshot(folder):
    files = {}
    for root, dirs, names in os.walk(folder):
        for name in sorted(dirs + names):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, folder)
            info = os.lstat(path)
            mode = stat.S_IMODE(info.st_mode)
            if stat.S_ISLNK(info.st_mode):
                files[rel] = ("link", mode, os.readlink(path).encode())
            elif stat.S_ISDIR(info.st_mode):
                files[rel] = ("dir", mode, b"")
            else:
                with open(path, "rb") as f:
                    files[rel] = ("file", mode, f.read())
    return files


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def describe(what, a, b):
    at = first_difference(a, b)
    line = a[:at].count(b"\n") + 1
    return (f"{what} differs at byte {at} (line {line}; sizes {len(a)} and {len(b)}): "
            f"old {a[at:at + 40]!r} new {b[at:at + 40]!r}")


def compare(steps, old, new):
    problems = []
    (old_runs, old_files), (new_runs, new_files) = old, new
    for number, (step, o, n) in enumerate(zip(steps, old_runs, new_runs), 1):
        if o is None:
            continue
        if o[0] != n[0]:
            problems.append(f"step {number}: exit status {o[0]} and {n[0]}")
        if o[1] != n[1]:
            problems.append(f"step {number}: " + describe("standard output", o[1], n[1]))
        if o[2] != n[2]:
            problems.append(f"step {number}: " + describe("standard error", o[2], n[2]))
    for name in sorted(set(old_files) | set(new_files)):
        if name not in new_files:
            problems.append(f"{name}: only the old binary left it")
        elif name not in old_files:
            problems.append(f"{name}: only the new binary left it")
        else:
            (ok, om, ob), (nk, nm, nb) = old_files[name], new_files[name]
            if ok != nk:
                problems.append(f"{name}: a {ok} and a {nk}")
            elif om != nm:
                problems.append(f"{name}: permissions {om:o} and {nm:o}")
            elif ob != nb:
                problems.append(f"{name}: " + describe("content", ob, nb))
    return problems


def edit_command(step):
    """The shell form of an edit step."""
    op, name = step[1], shlex.quote(step[2])
    if op == "truncate":
        return f"truncate -s '<'{step[3]} {name}"
    if op == "poke":
        return (f"printf '\\{step[4]:03o}' | dd of={name} bs=1 seek={step[3]} conv=notrunc "
                "status=none")
    return "printf '" + "".join(f"\\{b:03o}" for b in step[3]) + f"' > {name}"


def reproducer(steps, binary):
    lines = [f"B={shlex.quote(binary)}", 'cd "$(mktemp -d)"']
    for step in steps:
        if step[0] == "edit":
            lines.append(edit_command(step))
            continue
        env = " ".join(f"{k}={shlex.quote(v)}" for k, v in step[2].items())
        lines.append(f'{env} "$B" {shlex.join(step[1])}; echo "exit $?"')
    return lines


def run_case(index, kind, steps, args, root):
    old_dir = os.path.join(root, "o", f"{index:06d}")
    new_dir = os.path.join(root, "n", f"{index:06d}")
    old = run_side(args.old, steps, old_dir)
    new = run_side(args.new, steps, new_dir)
    problems = compare(steps, old, new)
    statuses = [r[0] for r in old[0] if r is not None]
    file_count = sum(1 for f in old[1].values() if f[0] == "file")
    if not problems and not args.keep:
        shutil.rmtree(old_dir)
        shutil.rmtree(new_dir)
    return index, kind, steps, problems, statuses, file_count


def main():
    parser = argparse.ArgumentParser(prog="compare-outputs.sh")
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("count", nargs="?", type=int, default=2000)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--first", type=int, default=0, help="number of the first case")
    parser.add_argument("--case", type=int, action="append", help="run only this case (repeatable)")
    parser.add_argument("--keep", action="store_true", help="keep every case folder")
    parser.add_argument("--list", action="store_true", help="print the cases' steps, run nothing")
    args = parser.parse_intermixed_args()
    for binary in (args.old, args.new):
        if not (os.path.isfile(binary) and os.access(binary, os.X_OK)) and not args.list:
            parser.error(f"{binary} is not an executable file")
    args.old, args.new = os.path.abspath(args.old), os.path.abspath(args.new)
    indices = args.case or list(range(args.first, args.first + args.count))
    if args.list:
        for index in indices:
            kind, steps = make_case(index)
            print(f"case {index} ({kind}):")
            for line in reproducer(steps, "orvane-cli")[2:]:
                print("  " + line)
        return 0

    root = tempfile.mkdtemp(prefix="orvane-compare-")
    started = time.monotonic()
    per_kind = collections.defaultdict(lambda: {"cases": 0, "steps": 0, "files": 0, "bad": 0,
                                                "status": collections.Counter()})
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        # The generator is shared: every case is made here, before any worker starts.
        cases = [(i, *make_case(i)) for i in indices]
        jobs = [pool.submit(run_case, *case, args, root) for case in cases]
        for done, job in enumerate(concurrent.futures.as_completed(jobs), 1):
            index, kind, steps, problems, statuses, files = job.result()
            tally = per_kind[kind]
            tally["cases"] += 1
            tally["steps"] += len(statuses)
            tally["files"] += files
            tally["status"].update(statuses)
            if problems:
                tally["bad"] += 1
                failures.append((index, kind, steps, problems))
            if sys.stderr.isatty() and done % 50 == 0:
                print(f"\r{done}/{len(jobs)} cases", end="", file=sys.stderr, flush=True)
            elif done % 500 == 0:
                print(f"{done}/{len(jobs)} cases", file=sys.stderr, flush=True)
    if sys.stderr.isatty():
        print(file=sys.stderr)

    print(f"old: {args.old}\nnew: {args.new}")
    print(f"{'kind':<12} {'cases':>6} {'runs':>6} {'files':>6} {'differ':>6}  exit statuses seen")
    for kind in sorted(per_kind):
        t = per_kind[kind]
        seen = " ".join(f"{s}:{n}" for s, n in sorted(t["status"].items(), key=str))
        print(f"{kind:<12} {t['cases']:>6} {t['steps']:>6} {t['files']:>6} {t['bad']:>6}  {seen}")
    total = sum(t["cases"] for t in per_kind.values())
    print(f"{total} cases in {time.monotonic() - started:.0f} s, {len(failures)} differ")
    for index, kind, steps, problems in sorted(failures)[:25]:
        print(f"\nMISMATCH case {index} ({kind}); rerun with --case {index}; folders "
              f"{root}/o/{index:06d} and {root}/n/{index:06d}")
        for problem in problems[:8]:
            print("  " + problem)
        print("  reproduce (and again with B set to the new binary):")
        for line in reproducer(steps, args.old):
            print("    " + line)
    if len(failures) > 25:
        print(f"\n... and {len(failures) - 25} more cases differ")
    if failures or args.keep:
        print(f"\ncase folders kept under {root}")
    else:
        shutil.rmtree(root)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
