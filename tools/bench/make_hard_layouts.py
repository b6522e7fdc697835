#!/usr/bin/env python3
"""Writes the hard benchmark layouts of tools/bench/hard: grids harder to fill than the shipped
levels, where every letter cell is crossed both ways (no lone cells, no runs of one or two):

  dense-NN     17 x 17, few blocks, runs of up to 11 letters
  blocked-NN   15 x 15 with blocks in two-way turn symmetry, as newspaper grids are drawn
  shaped-NN    a round or diamond outline with blocks inside, runs of up to 11 letters

The blocks are placed by a seeded generator, so running this again writes the same files.
A layout of the sequence that is proven to have no fill (`lm-fill --exhaustive`, which searches
to the end) is written to the unfillable folder beside OUT_FOLDER instead, and the generator's
next layout of the same kind takes its name: a layout no filler can fill measures nothing in the
hard set.
Usage: make_hard_layouts.py [OUT_FOLDER]   (default tools/bench/hard)"""
import os
import random
import sys

SIZE = 17
HEADER = "Lattice Marquee Layout\r\n-\r\n"

# Layouts of the seeded sequence with no fill from data/resources/words.txt, by kind and place in
# the sequence (counting the skipped ones). Each is kept in tools/bench/unfillable/ as a check
# of the fillers' give-up path. Re-run the proof: build/tools/lm-fill --exhaustive LAYOUT
UNFILLABLE = {
    ("shaped", 8),  # fourth diamond: the engine's search to the end finds no fill (README)
}


def runs(cells, n):
    """Lengths of the white runs of every row and column of an n x n cell set."""
    out = []
    for line in range(n):
        for cell_of in (lambda i: (i, line), lambda i: (line, i)):
            length = 0
            for i in range(n + 1):
                if i < n and cell_of(i) in cells:
                    length += 1
                else:
                    if length:
                        out.append(length)
                    length = 0
    return out


def connected(cells):
    if not cells:
        return False
    start = next(iter(cells))
    seen = {start}
    todo = [start]
    while todo:
        x, y = todo.pop()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) in cells and (nx, ny) not in seen:
                seen.add((nx, ny))
                todo.append((nx, ny))
    return len(seen) == len(cells)


def acceptable(cells, n, longest):
    lengths = runs(cells, n)
    return min(lengths) >= 3 and connected(cells)


def make(rng, n, outline, longest, blocks_wanted):
    """Blocks in turn symmetry inside the outline until every run is at most longest cells and
    the wanted number of blocks is reached; None when the generator gets stuck."""
    cells = set(outline)
    order = sorted(outline)
    rng.shuffle(order)
    tries = 0
    while tries < 4000:
        tries += 1
        too_long = max(runs(cells, n)) > longest
        if not too_long and len(outline) - len(cells) >= blocks_wanted:
            return cells
        x, y = rng.choice(order)
        pair = {(x, y), (n - 1 - x, n - 1 - y)}
        if not pair <= cells:
            continue
        trial = cells - pair
        if acceptable(trial, n, longest):
            cells = trial
    return None


def write(path, cells, n):
    offset = (SIZE - n) // 2
    rows = []
    for y in range(SIZE):
        row = ""
        for x in range(SIZE):
            gx, gy = x - offset, y - offset
            inside = 0 <= gx < n and 0 <= gy < n
            if inside and (gx, gy) in cells:
                row += " "
            elif inside and outline_of[path] is not None and (gx, gy) in outline_of[path]:
                row += "#"
            else:
                row += "."
        rows.append(row)
    with open(path, "w", newline="") as out:
        out.write(HEADER + "".join(row + "\r\n" for row in rows))


outline_of = {}


def square(n):
    return {(x, y) for x in range(n) for y in range(n)}


def round_outline(n):
    c = (n - 1) / 2
    return {(x, y) for x in range(n) for y in range(n) if (x - c) ** 2 + (y - c) ** 2 <= (c + 0.6) ** 2}


def diamond_outline(n):
    c = (n - 1) // 2
    return {(x, y) for x in range(n) for y in range(n) if abs(x - c) + abs(y - c) <= c + 2}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "hard")
    os.makedirs(folder, exist_ok=True)
    kinds = [
        ("dense", 17, square, 11, 58, 8),
        ("blocked", 15, square, 11, 34, 8),
        ("shaped", 17, round_outline, 11, 44, 4),
        ("shaped", 17, diamond_outline, 11, 40, 4),
    ]
    unfillable = os.path.join(os.path.dirname(os.path.abspath(folder)), "unfillable")
    rng = random.Random(2026)
    numbers = {}
    places = {}
    for name, n, shape, longest, blocks, count in kinds:
        made = 0
        while made < count:
            outline = shape(n)
            cells = make(rng, n, outline, longest, blocks)
            if cells is None:
                continue
            places[name] = places.get(name, 0) + 1
            if (name, places[name]) in UNFILLABLE:
                os.makedirs(unfillable, exist_ok=True)
                path = os.path.join(unfillable, "%s-%02d.layout" % (name, places[name]))
            else:
                numbers[name] = numbers.get(name, 0) + 1
                path = os.path.join(folder, "%s-%02d.layout" % (name, numbers[name]))
                made += 1
            outline_of[path] = outline
            write(path, cells, n)


if __name__ == "__main__":
    main()
