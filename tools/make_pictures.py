#!/usr/bin/env python3
"""Draws the seven colour-by-number pictures into content/paint/pictures/pictureN.json.

Each picture is a grid of numbered cells (one character per cell, 1-9 then A-F for 10-15) and
the face colours of its colour buttons, button k for number k. The shapes are painted in order,
later ones over earlier ones. No face is pure white (a cell stored white loads as unpainted)
and no two faces of a picture are the same. Run from the repository's root: python3 tools/make_pictures.py
"""

import json
import math
import os

DIGITS = "123456789ABCDEF"


class Grid:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.cells = [[fill] * w for _ in range(h)]

    def paint(self, n, inside):
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.cells[y][x] = n

    def rect(self, n, x0, y0, x1, y1):
        self.paint(n, lambda x, y: x0 <= x < x1 and y0 <= y < y1)

    def ellipse(self, n, cx, cy, rx, ry):
        self.paint(n, lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)

    def circle(self, n, cx, cy, r):
        self.ellipse(n, cx, cy, r, r)

    def polygon(self, n, pts):
        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        self.paint(n, inside)

    def wave(self, n, base, amp, period, phase=0.0, below=True):
        self.paint(n, lambda x, y: (y > base + amp * math.sin(2 * math.pi * x / period + phase)) == below)

    def rows(self):
        return ["".join(DIGITS[v - 1] for v in row) for row in self.cells]


def rgb(hexcode):
    return [round(int(hexcode[i:i + 2], 16) / 255, 4) for i in (0, 2, 4)]


def picture1():  # a sunset over the sea (20 x 14)
    g = Grid(20, 14, 1)
    g.circle(2, 14, 5, 3.2)
    g.rect(3, 0, 8, 20, 14)
    g.wave(4, 11.5, 0.8, 9, 0.5)
    g.polygon(5, [(3, 8), (9, 8), (8, 9.5), (4, 9.5)])
    g.rect(5, 5.8, 4, 6.6, 8)
    return g, ["8ecae6", "ffb703", "219ebc", "f4d58d", "8d5524"]


def picture2():  # a house with a garden (31 x 28)
    g = Grid(31, 28, 1)
    g.ellipse(10, 7, 4, 4.5, 2)
    g.ellipse(10, 11, 3.5, 3.5, 1.6)
    g.circle(2, 25, 5, 3)
    g.rect(3, 0, 20, 31, 28)
    g.rect(4, 8, 13, 23, 23)
    g.polygon(5, [(6, 13.5), (15.5, 6), (25, 13.5)])
    g.rect(8, 19, 6.5, 21.5, 11)
    g.rect(6, 14, 17, 17.5, 23)
    g.rect(7, 10, 15, 13, 18)
    g.rect(7, 18.5, 15, 21.5, 18)
    g.polygon(9, [(14, 23), (17.5, 23), (20, 28), (11.5, 28)])
    return g, ["a2d2ff", "ffd60a", "52b788", "f2e8cf", "bc4749", "6f4518", "90e0ef", "7f5539", "d4a373",
               "f5f7fa"]


def picture3():  # a tree on a hill (45 x 42)
    g = Grid(45, 42, 1)
    g.circle(9, 36, 8, 4.5)
    g.ellipse(8, 10, 7, 6, 2.4)
    g.ellipse(8, 16, 6, 4.5, 2.2)
    g.ellipse(2, 22.5, 45, 30, 13)
    g.wave(3, 37, 1.2, 15)
    g.rect(4, 20, 22, 25, 36)
    g.circle(5, 22.5, 16, 10)
    g.circle(6, 16, 18, 5.5)
    g.circle(6, 29, 18, 5.5)
    g.circle(7, 18, 13, 1.2)
    g.circle(7, 27, 20, 1.2)
    g.circle(7, 23, 9, 1.2)
    return g, ["bde0fe", "95d5b2", "40916c", "7f5539", "2d6a4f", "52b788", "e63946", "f1f5f9", "ffd166"]


def picture4():  # a flower (50 x 50)
    g = Grid(50, 50, 1)
    g.rect(2, 0, 40, 50, 50)
    g.wave(3, 44, 1.5, 12)
    g.rect(4, 23.5, 25, 26.5, 45)
    g.polygon(5, [(25, 38), (12, 30), (15, 36)])
    g.polygon(5, [(25, 35), (38, 28), (35, 34)])
    for k in range(8):
        a = k * math.pi / 4
        g.ellipse(6 if k % 2 == 0 else 7, 25 + 8 * math.cos(a), 17 + 8 * math.sin(a), 4.6, 4.6)
    g.circle(8, 25, 17, 5)
    g.circle(9, 25, 17, 2.5)
    g.circle(10, 7, 7, 3)
    g.ellipse(11, 40, 6, 5, 2)
    g.ellipse(11, 44, 8, 4, 1.7)
    g.polygon(12, [(8, 46), (10, 41), (12, 46)])
    g.polygon(13, [(40, 47), (42, 42), (44, 47)])
    return g, ["cdeffd", "74c69d", "2d6a4f", "40916c", "52b788", "ff5d8f", "ff97b7", "ffbe0b", "fb8500",
               "ffe66d", "f5f7fa", "9d4edd", "4361ee"]


def picture5():  # mountains at a lake (71 x 73)
    g = Grid(71, 73, 1)
    g.rect(2, 0, 18, 71, 38)
    g.circle(3, 55, 12, 6)
    g.ellipse(4, 16, 10, 8, 2.5)
    g.ellipse(4, 36, 16, 7, 2)
    g.polygon(5, [(-5, 50), (20, 18), (45, 50)])
    g.polygon(6, [(25, 50), (48, 14), (76, 50)])
    g.polygon(7, [(20, 18), (15.5, 23.8), (18, 23), (20, 25), (22.5, 23), (24.5, 23.2)])
    g.polygon(7, [(48, 14), (42.3, 23), (45, 22), (48, 24.5), (51, 22), (53.7, 23)])
    g.rect(8, 0, 48, 71, 56)
    for k in range(9):
        x = 4 + k * 8
        g.polygon(9, [(x - 3, 54), (x, 44), (x + 3, 54)])
    g.rect(10, 0, 56, 71, 73)
    g.wave(11, 64, 1.0, 10)
    g.ellipse(12, 35, 60, 10, 1.2)
    g.polygon(13, [(10, 59), (20, 59), (18, 61.5), (12, 61.5)])
    return g, ["ffd6a5", "fec89a", "ffb703", "edf2f7", "6c757d", "495057", "f8f9fa", "95d5b2", "1b4332",
               "0077b6", "48cae4", "ade8f4", "9c6644"]


def picture6():  # a fish in the sea (67 x 71)
    g = Grid(67, 71, 1)
    g.rect(2, 0, 25, 67, 50)
    g.rect(3, 0, 50, 67, 71)
    g.wave(4, 63, 1.5, 14)
    for x in (8, 20, 52, 60):
        g.polygon(5, [(x - 1.5, 66), (x, 48 + (x % 7)), (x + 1.5, 66)])
    g.ellipse(6, 32, 33, 17, 11)
    g.polygon(7, [(47, 33), (60, 22), (60, 44)])
    g.polygon(8, [(26, 23), (34, 14), (40, 23)])
    g.polygon(8, [(28, 43), (34, 50), (38, 43)])
    for k, x in enumerate((25, 31, 37)):
        g.ellipse(9 if k % 2 == 0 else 10, x, 33, 1.8, 9)
    g.circle(11, 20, 30, 3)
    g.circle(12, 19.5, 30, 1.4)
    for (x, y, r) in ((12, 18, 1.5), (9, 11, 2.2), (14, 6, 1.2), (54, 8, 2)):
        g.circle(13, x, y, r)
    g.ellipse(14, 52, 57, 5, 2)
    return g, ["caf0f8", "90e0ef", "0096c7", "e9c46a", "2a9d8f", "f77f00", "fcbf49", "d62828", "faf3e8",
               "003049", "f2f6fa", "000000", "e0fbfc", "f4a261"]


def picture7():  # a rainbow and a car (49 x 41)
    g = Grid(49, 41, 1)
    bands = [2, 3, 4, 5, 6, 7]
    for k, n in enumerate(bands):
        g.ellipse(n, 24.5, 26, 22 - 2.2 * k, 20 - 2.2 * k)
    g.ellipse(1, 24.5, 26, 8.8, 6.8)
    g.rect(8, 0, 26, 49, 41)
    g.rect(9, 8, 25, 41, 32)
    g.polygon(9, [(14, 25), (18, 19), (31, 19), (35, 25)])
    g.polygon(10, [(17, 25), (19.5, 20.5), (24, 20.5), (24, 25)])
    g.polygon(10, [(25.5, 25), (25.5, 20.5), (30, 20.5), (32.5, 25)])
    g.circle(11, 15, 32, 3.2)
    g.circle(11, 34, 32, 3.2)
    return g, ["e0f7fa", "e63946", "f77f00", "fcbf49", "80ed99", "00b4d8", "7209b7", "95d5b2", "d00000",
               "caf0f8", "212529"]


def main():
    out = os.path.join("content", "paint", "pictures")
    os.makedirs(out, exist_ok=True)
    for n, make in enumerate((picture1, picture2, picture3, picture4, picture5, picture6, picture7), 1):
        grid, faces = make()
        data = {"picture": n, "buttons": [rgb(f) for f in faces], "grid": grid.rows()}
        used = {c for row in data["grid"] for c in row}
        assert len(used) == len(faces), (n, sorted(used))
        assert [1.0, 1.0, 1.0] not in data["buttons"], n
        assert len({tuple(b) for b in data["buttons"]}) == len(faces), n
        with open(os.path.join(out, "picture%d.json" % n), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
