#!/usr/bin/env python3
"""Draws the chat window's background and the hand cursor of the sample folder:
sample/Data/Pic/Chat/ChatBk.bmp (290x559, 24 bits) and
sample/Data/Pic/Cursor/Hand.tga (32x32, 32 bits with alpha, finger tip at (8, 0))."""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample", "Data", "Pic")


def write_bmp(path, width, height, pixel):
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + image)


def write_tga(path, width, height, pixel):
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, 32, 0x28)  # top-down, 8 alpha bits
    data = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixel(x, y)
            data += bytes((b, g, r, a))
    with open(path, "wb") as f:
        f.write(header + bytes(data))


def chat_background(x, y):
    width, height = 290, 559
    if x == 0 or y == 0 or x == width - 1 or y == height - 1:
        return (120, 100, 56)  # the outer frame
    if y == 36:
        return (200, 168, 80)  # under the title band
    if y < 36:
        shade = 70 - y
        return (shade // 2, shade // 2 + 6, shade + 20)
    # A dark slate running darker toward the bottom, with faint rules between the panes.
    t = (y - 37) / (height - 38)
    if y in (42, 216, 383, 546) and 12 <= x <= 271:
        return (60, 64, 84)
    return (int(30 - 14 * t), int(34 - 16 * t), int(50 - 22 * t))


def hand_mask():
    mask = set()
    # The pointing finger, rounded at the tip (8, 0).
    for y in range(0, 15):
        left, right = (7, 9) if y == 0 else (6, 10)
        for x in range(left, right + 1):
            mask.add((x, y))
    # The curled fingers and the palm.
    for y in range(11, 29):
        for x in range(6, 25):
            mask.add((x, y))
    for knuckle in (11, 16, 21):
        for y in range(9, 11):
            for x in range(knuckle, knuckle + 4):
                mask.add((x, y))
    for y in range(9, 11):
        for x in range(11, 25):
            if (x - 11) % 5 != 4:
                mask.add((x, y))
    # The thumb.
    for y in range(15, 23):
        for x in range(2, 6):
            mask.add((x, y))
    # The wrist.
    for y in range(29, 32):
        for x in range(9, 22):
            mask.add((x, y))
    return mask


def hand_pixel(mask):
    def pixel(x, y):
        if (x, y) not in mask:
            return (0, 0, 0, 0)
        edge = any((x + dx, y + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        if edge:
            return (0, 0, 0, 255)
        if y >= 29:
            return (70, 110, 200, 255)  # the sleeve
        shade = 255 - (y * 2)
        return (shade, shade - 20, shade - 50, 255)
    return pixel


def main():
    os.makedirs(os.path.join(ROOT, "Chat"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "Cursor"), exist_ok=True)
    write_bmp(os.path.join(ROOT, "Chat", "ChatBk.bmp"), 290, 559, chat_background)
    write_tga(os.path.join(ROOT, "Cursor", "Hand.tga"), 32, 32, hand_pixel(hand_mask()))


if __name__ == "__main__":
    main()
