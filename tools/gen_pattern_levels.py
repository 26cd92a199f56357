#!/usr/bin/env python3
"""Writes the level texts of the Pattern boards: ten for each of the 61 board templates.

    tools/gen_pattern_levels.py [--out content/pattern] [--check]

Each text is one line of N x M comma-separated tokens, row by row from the far row, left to
right: "s" the start cell, "c" a coin, "r" "g" "b" "o" "p" "y" "t" "v" a cube of red, green,
blue, orange, pink, yellow, turquoise or violet, "x" an empty cell. There is no line break at
the end: the builders would read it as part of the last token.

The boards are mirror-symmetric pictures (stripes, rings, diamonds, chevrons, checkers, crosses,
frames, mirrored blobs). Difficulty rises by phase: the start board and phase 1 use few colours
and leave gaps, phase 2 more colours on fuller boards, phase 3 five to eight colours on nearly full
boards. Every text is kept only if a walk from the start cell, always to the nearest cube still
to fill over cells that hold no such cube, fits the board's time at a score of 100 or more at
half a second a hop and a quarter of a second a colour change (the same walk the level text test
makes). The seed is fixed, so the output is the same on every run; --check compares instead of
writing and fails on any difference.
"""

import argparse
import os
import random
import sys
from collections import deque

SEED = 20261226
COLOURS = "rgbopytv"
EMPTY = "x"

# Columns, rows and time factor (None: the board's time is its cube count at every score).
SIZES = [
    (3, 3, 3.0), (3, 5, 3.0), (3, 7, 2.5), (3, 9, 2.5), (3, 11, 2.0),
    (5, 3, 3.0), (5, 5, 2.5), (5, 7, 2.0), (5, 9, 2.0), (5, 11, 1.5),
    (7, 3, 2.5), (7, 5, 2.0), (7, 7, 1.5), (7, 9, 1.5), (7, 11, None),
    (9, 3, 2.5), (9, 5, 2.0), (9, 7, 1.5), (9, 9, None), (9, 11, None),
]

SECONDS_PER_HOP = 0.5
SECONDS_PER_COLOUR_CHANGE = 0.25

# Per phase (0 is the start board): how many colours, and the share of cells that hold cubes.
PHASES = {
    0: {"colours": (1, 2), "fill": (0.45, 0.80)},
    1: {"colours": (2, 3), "fill": (0.45, 0.70)},
    2: {"colours": (3, 5), "fill": (0.65, 0.85)},
    3: {"colours": (5, 8), "fill": (0.85, 0.97)},
}


def board_names():
    yield "pattern3_3_3First", 0, 3, 3
    for phase in (1, 2, 3):
        for n, m, _ in SIZES:
            yield "pattern%d_%d_%d" % (phase + 2, n, m), phase, n, m


# ---- pictures: each gives a colour index (0, 1, ...) or None for every cell -------------------

def picture(kind, n, m, k, rnd):
    mid_c, mid_r = (n - 1) // 2, (m - 1) // 2
    shift = rnd.randrange(k)

    def cell(r, c):
        dc = abs(c - mid_c)
        dr = abs(r - mid_r)
        if kind == "rows":
            return (r + shift) % k
        if kind == "columns":
            return (dc + shift) % k
        if kind == "rings":
            return (max(dc, dr) + shift) % k
        if kind == "diamond":
            return (dc + dr + shift) % k
        if kind == "chevrons":
            return (r + dc + shift) % k
        if kind == "checker":
            return ((r + c) % 2 + shift) % k if k > 1 else 0
        if kind == "cross":
            on = dc == 0 or dr == 0 or dc == dr
            return (0 if on else 1 + (dr + dc) % max(1, k - 1)) % k
        if kind == "frame":
            border = min(r, m - 1 - r, c, n - 1 - c)
            return (border + shift) % k
        return None

    if kind == "blobs":
        half = {}
        for r in range(m):
            for dc in range(mid_c + 1):
                half[(r, dc)] = rnd.randrange(k)
        return [[half[(r, abs(c - mid_c))] for c in range(n)] for r in range(m)]
    return [[cell(r, c) for c in range(n)] for r in range(m)]


KINDS = ["rows", "columns", "rings", "diamond", "chevrons", "checker", "cross", "frame", "blobs"]


def gaps(grid, n, m, fill, rnd):
    """Empties mirrored pairs of cells until about `fill` of the cells hold cubes."""
    mid_c = (n - 1) // 2
    pairs = [(r, dc) for r in range(m) for dc in range(mid_c + 1)]
    rnd.shuffle(pairs)
    cubes = sum(1 for row in grid for v in row if v is not None)
    target = int(round(fill * n * m))
    for r, dc in pairs:
        if cubes <= target:
            break
        cells = {mid_c - dc, mid_c + dc}
        for c in cells:
            if grid[r][c] is not None:
                grid[r][c] = None
                cubes -= 1


def tokens_of(grid, palette, start, coins):
    n, m = len(grid[0]), len(grid)
    out = []
    for r in range(m):
        for c in range(n):
            if (r, c) == start:
                out.append("s")
            elif (r, c) in coins:
                out.append("c")
            elif grid[r][c] is None:
                out.append(EMPTY)
            else:
                out.append(palette[grid[r][c]])
    return out


# ---- the walk --------------------------------------------------------------------------------

def walk(tokens, n, m):
    """Hops and colour changes of the greedy walk, or None when some cube cannot be reached."""
    start = tokens.index("s")
    todo = {i for i, t in enumerate(tokens) if len(t) == 1 and t in COLOURS}
    here, colour, hops, changes = start, None, 0, 0
    while todo:
        seen = {here: 0}
        queue = deque([here])
        target = None
        while queue and target is None:
            i = queue.popleft()
            r, c = divmod(i, n)
            for dr, dc in ((-1, 0), (0, -1), (0, 1), (1, 0)):
                rr, cc = r + dr, c + dc
                if not (0 <= rr < m and 0 <= cc < n):
                    continue
                j = rr * n + cc
                if j in seen:
                    continue
                seen[j] = seen[i] + 1
                if j in todo:
                    target = j
                    break
                queue.append(j)
        if target is None:
            return None
        hops += seen[target]
        if tokens[target] != colour:
            changes += 1
            colour = tokens[target]
        todo.discard(target)
        here = target
    return hops, changes


def fits(tokens, n, m):
    cubes = sum(1 for t in tokens if t in COLOURS)
    result = walk(tokens, n, m)
    if cubes == 0 or result is None:
        return False
    hops, changes = result
    return hops * SECONDS_PER_HOP + changes * SECONDS_PER_COLOUR_CHANGE <= cubes


def level(rnd, phase, n, m):
    rules = PHASES[phase]
    lo, hi = rules["colours"]
    cells = n * m
    mid_c, mid_r = (n - 1) // 2, (m - 1) // 2
    for _ in range(2000):
        k = rnd.randint(lo, min(hi, max(lo, cells // 3)))
        kind = rnd.choice(KINDS)
        grid = picture(kind, n, m, k, rnd)
        fill = rnd.uniform(*rules["fill"])
        gaps(grid, n, m, fill, rnd)
        start = (m - 1, mid_c) if rnd.random() < 0.7 else (mid_r, mid_c)
        grid[start[0]][start[1]] = None
        coins = set()
        empties = [(r, dc) for r in range(m) for dc in range(1, mid_c + 1)
                   if grid[r][mid_c - dc] is None and (r, mid_c - dc) != start]
        rnd.shuffle(empties)
        for r, dc in empties[: rnd.randint(0, 2) if phase else 0]:
            coins |= {(r, mid_c - dc), (r, mid_c + dc)}
        palette = rnd.sample(COLOURS, k)
        tokens = tokens_of(grid, palette, start, coins)
        used = {t for t in tokens if t in COLOURS}
        if len(used) < lo or not fits(tokens, n, m):
            continue
        return ",".join(tokens)
    raise SystemExit("no level fits %d x %d in phase %d" % (n, m, phase))


def generate():
    rnd = random.Random(SEED)
    out = {}
    for name, phase, n, m in board_names():
        for i in range(1, 11):
            out["%s/textLevel%03d.txt" % (name, i)] = level(rnd, phase, n, m)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "pattern"))
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing them")
    args = parser.parse_args()
    texts = generate()
    differ = 0
    for rel, text in sorted(texts.items()):
        path = os.path.join(args.out, rel)
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == text.encode("ascii")
            except OSError:
                same = False
            if not same:
                print("differs: " + rel)
                differ += 1
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text.encode("ascii"))
    if args.check:
        print("%d of %d level texts differ" % (differ, len(texts)))
        return 1 if differ else 0
    print("wrote %d level texts under %s" % (len(texts), os.path.normpath(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
