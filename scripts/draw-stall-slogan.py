#!/usr/bin/env python3
"""Draws the stall banner of the sample folder: sample/StallSlogan.bmp (21x18, 24 bits).
A stall stretches it to its slogan: the left cap (4 columns), the cloth tile
(13 columns from x = 4) repeated, and the right cap (the last 4 columns)."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT, CAP = 21, 18, 4


def load_writer():
    # The chat pictures' script holds the BMP writer; its name has a dash, so it is run, not imported.
    return runpy.run_path(os.path.join(HERE, "draw-chat-pictures.py"))["write_bmp"]


def banner(x, y):
    cap = x < CAP or x >= WIDTH - CAP
    if cap:
        # Two turned wooden rods, lit from the left.
        edge = x in (0, WIDTH - 1) or y in (0, HEIGHT - 1)
        return (60, 34, 14) if edge else (150 - 12 * (x % CAP), 92 - 6 * (x % CAP), 40)
    if y in (1, HEIGHT - 2):
        return (230, 190, 70)  # the gold hem
    if y in (0, HEIGHT - 1):
        return (60, 34, 14)
    return (170, 28 + y, 30)  # the red cloth, a touch lighter toward the bottom


def main():
    load_writer()(os.path.join(HERE, "..", "sample", "StallSlogan.bmp"), WIDTH, HEIGHT, banner)


if __name__ == "__main__":
    main()
