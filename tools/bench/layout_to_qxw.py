#!/usr/bin/env python3
"""Writes a layout file (two header lines, then rows: " " a letter cell, "#" a block, "." empty)
as a batch problem for the qxw filler: one line per run of two or more letter cells, listing
its cells by name, so crossing runs share a cell. Usage: layout_to_qxw.py LAYOUT > DECK"""
import sys


def main():
    with open(sys.argv[1], newline="") as f:
        rows = [line.rstrip("\r\n") for line in f.readlines()[2:]]
    height = len(rows)
    width = max((len(r) for r in rows), default=0)

    def letter(x, y):
        # Python reads a negative index from the end: the cell left of column 0 is no cell.
        return 0 <= y < height and 0 <= x < len(rows[y]) and rows[y][x] == " "

    lines = []
    for dx, dy in ((1, 0), (0, 1)):
        for y in range(height):
            for x in range(width):
                if not letter(x, y) or letter(x - dx, y - dy):
                    continue
                run = []
                cx, cy = x, y
                while letter(cx, cy):
                    run.append("R%dC%d" % (cy, cx))
                    cx += dx
                    cy += dy
                if len(run) >= 2:
                    lines.append(" ".join(run))
    sys.stdout.write("".join(line + "\n" for line in lines))


if __name__ == "__main__":
    main()
