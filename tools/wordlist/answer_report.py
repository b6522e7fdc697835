#!/usr/bin/env python3
"""Fills layouts with lm-fill over several seeds and reports on the answers the boards ask for.

    python3 tools/wordlist/answer_report.py --lm-fill build/tools/lm-fill \\
        --words data/resources/words.txt --seeds 5 layouts/normal/*.layout

Each layout is filled once per seed (seeds 1..N, one lm-fill call each, so a board does not
depend on the other layouts given). The answers are the runs of three or more letters across and
down of each filled board ('#', '.' and unfilled cells split runs). The report prints:
  * boards filled, and boards with an abbreviation, a Roman numeral or an offensive answer
    (with the answers and how often each came up);
  * the share of answers outside the 20,000 most frequent spoken words, and of three-letter
    answers; the longest answer; the share of answers per commonness tier of the words file;
  * a few sample answers per length.
It needs only the small files of tools/wordlist (spoken-top20000.txt, derived-abbreviations.txt,
derived-offensive.txt and the reviewed lists), which make_words.py writes; no npm.
"""

import argparse
import collections
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_words import ROMAN_NUMERAL, read_reviewed  # noqa: E402

RUN_SPLIT = re.compile(r"[^A-Za-z]+")
SAMPLES_PER_LENGTH = 6


class Judge:
    """Says which rule an answer breaks, from the committed word files."""

    def __init__(self):
        self.abbreviations = read_reviewed("derived-abbreviations.txt")
        self.offensive = read_reviewed("derived-offensive.txt") | read_reviewed(
            "block-offensive.txt")
        self.stems = read_reviewed("offensive-stems.txt")
        self.allow_offensive = read_reviewed("allow-offensive.txt")
        self.allow_numerals = read_reviewed("allow-numerals.txt")
        self.spoken = read_reviewed("spoken-top20000.txt")

    def is_numeral(self, answer):
        return bool(ROMAN_NUMERAL.match(answer)) and answer not in self.allow_numerals

    def is_abbreviation(self, answer):
        return answer in self.abbreviations

    def is_offensive(self, answer):
        if answer in self.offensive:
            return True
        return answer not in self.allow_offensive and any(s in answer for s in self.stems)


def read_tiers(path):
    """Word -> tier of a words file ('#tier N' markers; words before any marker are tier 1)."""
    tiers = {}
    tier = 1
    with open(path, encoding="ascii", errors="replace") as listing:
        for line in listing:
            line = line.strip()
            if line.startswith("#tier "):
                tier = int(line.split()[1])
            elif line and not line.startswith("#"):
                tiers[line.lower()] = tier
    return tiers


def fill(lm_fill, words, seed, layout):
    """The filled board's rows, or None when lm-fill did not fill the whole board."""
    result = subprocess.run([lm_fill, "--words", words, "--seed", str(seed), layout],
                            capture_output=True, text=True, check=False)
    rows = [row for row in result.stdout.split("\n") if row]
    if result.returncode != 0 or not rows:
        return None
    return rows


def runs(rows):
    """The answers of a board: runs of 3+ letters across, then down."""
    width = max(len(row) for row in rows)
    padded = [row.ljust(width, ".") for row in rows]
    columns = ["".join(row[x] for row in padded) for x in range(width)]
    found = []
    for line in padded + columns:
        found += [run.lower() for run in RUN_SPLIT.split(line) if len(run) >= 3]
    return found


def percent(part, whole):
    return 100.0 * part / whole if whole else 0.0


def print_breaches(title, boards, counts):
    listed = ", ".join(f"{a.upper()} x{n}" for a, n in sorted(counts.items()))
    print(f"boards with {title}: {boards}" + (f"  ({listed})" if listed else ""))


def report(args):
    judge = Judge()
    tiers = read_tiers(args.words)
    checks = (("an abbreviation", judge.is_abbreviation), ("a Roman numeral", judge.is_numeral),
              ("an offensive answer", judge.is_offensive))
    breach_boards = collections.Counter()
    breach_answers = {title: collections.Counter() for title, _ in checks}
    any_breach = 0
    answers = []
    boards = filled = 0
    for layout in args.layouts:
        for seed in range(args.first_seed, args.first_seed + args.seeds):
            boards += 1
            rows = fill(args.lm_fill, args.words, seed, layout)
            if rows is None:
                print(f"not filled: {layout} seed {seed}", file=sys.stderr)
                continue
            filled += 1
            board_answers = runs(rows)
            answers += board_answers
            broken = False
            for title, check in checks:
                bad = [a for a in board_answers if check(a)]
                breach_answers[title].update(bad)
                breach_boards[title] += 1 if bad else 0
                broken = broken or bool(bad)
            any_breach += 1 if broken else 0

    print(f"words {args.words}; {len(args.layouts)} layouts x {args.seeds} seeds "
          f"(from {args.first_seed}): {filled}/{boards} boards filled, {len(answers)} answers")
    print(f"boards with an abbreviation, numeral or offensive answer: {any_breach} "
          f"({percent(any_breach, filled):.1f} %)")
    for title, _ in checks:
        print_breaches(title, breach_boards[title], breach_answers[title])
    rare = sum(1 for a in answers if a not in judge.spoken)
    three = sum(1 for a in answers if len(a) == 3)
    print(f"answers outside the top 20k spoken words: {percent(rare, len(answers)):.1f} %")
    print(f"three-letter answers: {percent(three, len(answers)):.1f} %")
    if answers:
        longest = max(answers, key=lambda a: (len(a), a))
        print(f"longest answer: {longest.upper()} ({len(longest)} letters)")
    per_tier = collections.Counter(tiers.get(a, 0) for a in answers)
    print("answers per tier: " + "  ".join(
        f"{'not listed' if t == 0 else 'tier ' + str(t)}: {percent(n, len(answers)):.1f} %"
        for t, n in sorted(per_tier.items())))
    by_length = collections.defaultdict(set)
    for answer in answers:
        by_length[len(answer)].add(answer)
    pick = random.Random(0)
    print("answers per length (count: samples):")
    for length in sorted(by_length):
        distinct = sorted(by_length[length])
        total = sum(1 for a in answers if len(a) == length)
        sample = sorted(pick.sample(distinct, min(SAMPLES_PER_LENGTH, len(distinct))))
        print(f"  {length:2}: {total:5}  {' '.join(s.upper() for s in sample)}")
    return 0 if filled == boards else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lm-fill", required=True, help="the lm-fill program")
    parser.add_argument("--words", default="data/resources/words.txt")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("layouts", nargs="+")
    args = parser.parse_args()
    if args.seeds < 1 or args.first_seed < 1:
        parser.error("--seeds and --first-seed must be at least 1")
    return report(args)


if __name__ == "__main__":
    sys.exit(main())
