#!/usr/bin/env python3
"""Proves that a layout has no fill with a word list, or finds a fill when it has one.

A benchmark layout that no filler can fill measures nothing but how long each filler takes to
give up, so the hard set should only hold layouts that have a fill. A search that gives up after
minutes is no proof; this tool is: it states the fill as a satisfiability problem and hands it to
a SAT solver, whose "unsatisfiable" means that no assignment of letters exists at all.

Usage: prove_unfillable.py [--words FILE] [--solver PROGRAM] [--region X0,Y0,X1,Y1]
                           [--keep-cnf FILE] LAYOUT
  --words   word list, one word a line, '#' lines skipped (default data/resources/words.txt)
  --solver  SAT solver printing the usual "s SATISFIABLE" / "v ..." lines, e.g. cadical or
            kissat from Debian (default cadical; apt-get install cadical)
  --region  give the solver only the runs with a cell in this rectangle (0-based, corners
            included): a smaller problem for a tight area of a big grid, see below
Prints "no fill exists" (exit 1) or the fill as a grid, checked word by word (exit 0).

Every run of 3 or more letter cells must hold a word of the list of its length. The engine never
puts a word twice on a board; this tool allows it, which only makes fills easier to find, so
"no fill exists" here holds all the more for the engine.

Two steps:
1. Arc consistency: each cell keeps the set of letters some candidate word of each of its runs
   has there, each run keeps the words whose letters all lie in their cells' sets, until nothing
   changes. A run left without words is already the proof; the solver is not needed.
2. The CNF: a variable per cell and letter still possible there (exactly one per cell), a
   selector per remaining candidate word of each run (at least one per run), a selected word
   forces its letters, and a letter in a cell forces one of the run's words with that letter
   there (the support clauses: they let the solver prune as strongly as step 1 does).

With --region the whole grid still goes through step 1, but the CNF holds only the runs that
touch the rectangle: the runs inside the tight area and every run crossing them there. Dropping
runs drops constraints, so when that part alone has no fill, the whole grid has none either.
When the part has a fill, that says nothing about the whole grid (the fill printed is partial).
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

LETTERS = "abcdefghijklmnopqrstuvwxyz"
ALL_LETTERS = frozenset(LETTERS)


def read_layout(path):
    """Letter cells of a layout: two header lines, then rows where ' ' is a letter cell."""
    with open(path, newline="") as f:
        rows = [line.rstrip("\r\n") for line in f.readlines()[2:]]
    return {(x, y) for y, row in enumerate(rows) for x, c in enumerate(row) if c == " "}, rows


def find_runs(cells):
    """Every horizontal and vertical run of 3 or more letter cells, as a list of cells."""
    runs = []
    for step in ((1, 0), (0, 1)):
        for x, y in sorted(cells):
            if (x - step[0], y - step[1]) in cells:
                continue
            run = []
            while (x, y) in cells:
                run.append((x, y))
                x, y = x + step[0], y + step[1]
            if len(run) >= 3:
                runs.append(run)
    return runs


def read_words(path):
    by_length = {}
    with open(path) as f:
        for line in f:
            word = line.strip().lower()
            if word and not word.startswith("#") and set(word) <= ALL_LETTERS:
                by_length.setdefault(len(word), set()).add(word)
    return {n: sorted(words) for n, words in by_length.items()}


def arc_consistency(runs, by_length):
    """Candidate words per run and letters per cell, pruned to a fixed point. Returns
    (candidates, letters, empty_run) where empty_run is the index of a run left without words."""
    candidates = [list(by_length.get(len(run), [])) for run in runs]
    letters = {cell: set(ALL_LETTERS) for run in runs for cell in run}
    runs_of = {}
    for index, run in enumerate(runs):
        for cell in run:
            runs_of.setdefault(cell, []).append(index)
    pending = set(range(len(runs)))
    while pending:
        index = pending.pop()
        run = runs[index]
        allowed = [letters[cell] for cell in run]
        words = [w for w in candidates[index] if all(c in s for c, s in zip(w, allowed))]
        candidates[index] = words
        if not words:
            return candidates, letters, index
        for position, cell in enumerate(run):
            seen = {w[position] for w in words}
            if seen != letters[cell]:
                letters[cell] = seen
                pending.update(other for other in runs_of[cell] if other != index)
    return candidates, letters, None


class Cnf:
    def __init__(self):
        self.count = 0
        self.clauses = []

    def new_var(self):
        self.count += 1
        return self.count

    def add(self, clause):
        self.clauses.append(clause)

    def write(self, path):
        with open(path, "w") as out:
            out.write("p cnf %d %d\n" % (self.count, len(self.clauses)))
            for clause in self.clauses:
                out.write(" ".join(map(str, clause)) + " 0\n")


def encode(runs, candidates, letters):
    """The fill as CNF; returns (cnf, letter_var) with letter_var[(cell, letter)] -> variable."""
    cnf = Cnf()
    letter_var = {}
    for cell in sorted(letters):
        own = [cnf.new_var() for _ in sorted(letters[cell])]
        letter_var.update({(cell, c): v for c, v in zip(sorted(letters[cell]), own)})
        cnf.add(own)
        for i, a in enumerate(own):
            for b in own[i + 1:]:
                cnf.add([-a, -b])
    for run, words in zip(runs, candidates):
        selectors = [cnf.new_var() for _ in words]
        cnf.add(selectors)
        support = {}
        for word, selector in zip(words, selectors):
            for cell, c in zip(run, word):
                cnf.add([-selector, letter_var[(cell, c)]])
                support.setdefault((cell, c), []).append(selector)
        for key, supporters in support.items():
            cnf.add([-letter_var[key]] + supporters)
    return cnf, letter_var


def solve(cnf, solver):
    """Runs the solver as its own program; returns the set of true variables, or None (UNSAT)."""
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "fill.cnf")
        cnf.write(path)
        done = subprocess.run([solver, path], stdout=subprocess.PIPE, text=True)
    status = [line for line in done.stdout.splitlines() if line.startswith("s ")]
    if status == ["s UNSATISFIABLE"]:
        return None
    if status != ["s SATISFIABLE"]:
        sys.exit("%s gave no answer (exit %d)" % (solver, done.returncode))
    true = set()
    for line in done.stdout.splitlines():
        if line.startswith("v "):
            true.update(int(v) for v in line.split()[1:] if int(v) > 0)
    return true


def decode(letter_var, true):
    return {cell: c for (cell, c), v in letter_var.items() if v in true}


def check_fill(runs, fill, by_length):
    """The words of the fill that are not in the list (an empty list means a real fill)."""
    listed = {word for words in by_length.values() for word in words}
    bad = []
    for run in runs:
        word = "".join(fill[cell] for cell in run)
        if word not in listed:
            bad.append(word)
    return bad


def print_grid(rows, fill):
    for y, row in enumerate(rows):
        print("".join(fill.get((x, y), c) for x, c in enumerate(row)))


def main():
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("layout")
    parser.add_argument("--words", default=os.path.join(repo, "data", "resources", "words.txt"))
    parser.add_argument("--solver", default="cadical")
    parser.add_argument("--region", help="X0,Y0,X1,Y1: solve only the runs touching it")
    parser.add_argument("--keep-cnf", help="also write the CNF to this file")
    args = parser.parse_args()

    start = time.monotonic()
    cells, rows = read_layout(args.layout)
    runs = find_runs(cells)
    by_length = read_words(args.words)
    candidates, letters, empty = arc_consistency(runs, by_length)
    print("%s: %d runs, %d cells; words per run after arc consistency: %d to %d, %d in all (%.1f s)"
          % (args.layout, len(runs), len(letters), min(map(len, candidates)),
             max(map(len, candidates)), sum(map(len, candidates)), time.monotonic() - start))
    if empty is not None:
        print("no fill exists: arc consistency leaves no word for the run at %s, %d letters"
              % (runs[empty][0], len(runs[empty])))
        return 1
    if args.region:
        x0, y0, x1, y1 = map(int, args.region.split(","))
        kept = [i for i, run in enumerate(runs)
                if any(x0 <= x <= x1 and y0 <= y <= y1 for x, y in run)]
        runs = [runs[i] for i in kept]
        candidates = [candidates[i] for i in kept]
        letters = {cell: letters[cell] for run in runs for cell in run}
        print("region %s: %d runs, %d cells" % (args.region, len(runs), len(letters)))
    cnf, letter_var = encode(runs, candidates, letters)
    if args.keep_cnf:
        cnf.write(args.keep_cnf)
    print("CNF: %d variables, %d clauses; running %s" % (cnf.count, len(cnf.clauses), args.solver))
    solving = time.monotonic()
    true = solve(cnf, args.solver)
    print("solver: %.1f s, total %.1f s" % (time.monotonic() - solving, time.monotonic() - start))
    if true is None:
        where = " (already in the runs of region %s)" % args.region if args.region else ""
        print("no fill exists%s (the solver found the CNF unsatisfiable)" % where)
        return 1
    fill = decode(letter_var, true)
    bad = check_fill(runs, fill, by_length)
    print_grid(rows, fill)
    if bad:
        sys.exit("decoded fill has words not in the list: %s" % " ".join(bad))
    part = " of region %s only: says nothing of the whole grid" % args.region if args.region else ""
    print("fill found%s: all %d runs hold words of the list" % (part, len(runs)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
