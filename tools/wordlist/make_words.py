#!/usr/bin/env python3
"""Makes data/resources/words.txt, the word-fill engine's dictionary.

Run by hand (not by the build) from the repository root; the output is committed:

    nw=$(mktemp -d) && (cd "$nw" && npm install naughty-words)
    python3 tools/wordlist/make_words.py --naughty "$nw/node_modules/naughty-words"

Source: Debian's wamerican list (/usr/share/dict/american-english, SCOWL). Rules:
  * keep entries that are already all lower-case letters a-z: capitalised entries are names,
    places and abbreviations, and entries with apostrophes, hyphens or accents are not fill words;
  * 1 to 17 letters (the engine's limit; the grid is 17 cells wide);
  * every single letter a-z, and only the common two-letter words below (the source's other
    two-letter entries are abbreviations such as "cm" or "kg");
  * no offensive words or slurs: every single-word entry of the naughty-words English list is
    removed, together with its plain inflections (+s, +es, +ed, +ing);
  * no duplicates; one word a line, LF line ends, sorted.
The engine lower-cases what it loads and drops any line that is not 1-17 letters a-z, so the
file holds exactly the words the engine uses.

Counts per length in the committed file (wamerican 2020.12.07-2, naughty-words 1.2.0):
    1: 26      2: 57      3: 659     4: 2417    5: 4630    6: 7317
    7: 9917    8: 10481   9: 9297    10: 7379   11: 5063   12: 3195
   13: 1791   14: 796    15: 372    16: 141    17: 61     total: 63599
"""

import argparse
import json
import os
import re
import string
import sys

COMMON_TWO_LETTER = """
ad ah am an as at aw ax ay be by do eh em en er ex go ha he hi ho id if in is it la lo
ma me mi mu my no nu of oh ok on or ow ox pa pi re so ti to uh um up us we xi ye yo
""".split()

INFLECTIONS = ("s", "es", "ed", "ing")
# Innocent words that only look like an inflection of a listed word.
NOT_INFLECTIONS = {"buttes", "spiced", "spices", "spicing"}
WORD = re.compile(r"^[a-z]{1,17}$")


def read_source(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        return [line.rstrip("\r\n") for line in source]


def read_offensive(naughty_dir):
    with open(os.path.join(naughty_dir, "en.json"), encoding="utf-8") as listing:
        entries = json.load(listing)
    return {entry.strip().lower() for entry in entries if entry.strip().isalpha()}


def is_offensive(word, offensive):
    if word in offensive:
        return True
    if word in NOT_INFLECTIONS:
        return False
    return any(word.endswith(end) and word[: -len(end)] in offensive for end in INFLECTIONS)


def make_words(source_lines, offensive):
    words = {w for w in source_lines if WORD.match(w) and len(w) > 2}
    words.update(string.ascii_lowercase)
    words.update(COMMON_TWO_LETTER)
    return sorted(w for w in words if not is_offensive(w, offensive))


def length_table(words):
    counts = {}
    for word in words:
        counts[len(word)] = counts.get(len(word), 0) + 1
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default="/usr/share/dict/american-english")
    parser.add_argument("--naughty", required=True, help="folder of the naughty-words package")
    parser.add_argument("--out", default="data/resources/words.txt")
    args = parser.parse_args()

    words = make_words(read_source(args.source), read_offensive(args.naughty))
    with open(args.out, "w", encoding="ascii", newline="\n") as out:
        out.write("".join(word + "\n" for word in words))
    counts = length_table(words)
    for length in sorted(counts):
        print(f"{length:2}: {counts[length]}")
    print(f"total: {len(words)}", file=sys.stderr)


if __name__ == "__main__":
    main()
