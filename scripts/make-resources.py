#!/usr/bin/env python3
"""Draws the program's resources: the window skins of both layouts, their
region bitmaps (white is cut away), the chat window's region, the caption
buttons and the program icon. Writes them as files under shell/res/ and as
C++ arrays (shell/res/ResourceData.inc) that the program compiles in.

Run it from anywhere after changing a picture; its output is committed.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "shell", "res")

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
EDGE = (118, 138, 178)
DARK = (22, 27, 40)
FRAME = (40, 50, 72)
GOLD = (196, 164, 88)
TEXT = (236, 226, 190)
FACE = (58, 70, 98)
SHADE = (14, 18, 28)

# A 5x7 font for the title.
GLYPHS = {
    "P": ["1111.", "1...1", "1...1", "1111.", "1....", "1....", "1...."],
    "e": [".....", ".....", ".111.", "1...1", "11111", "1....", ".1111"],
    "l": [".11..", "..1..", "..1..", "..1..", "..1..", "..1..", ".111."],
    "k": ["1....", "1....", "1..1.", "1.1..", "11...", "1.1..", "1..1."],
    "V": ["1...1", "1...1", "1...1", "1...1", ".1.1.", ".1.1.", "..1.."],
    "a": [".....", ".....", ".111.", "....1", ".1111", "1...1", ".1111"],
    "r": [".....", ".....", "1.11.", "11..1", "1....", "1....", "1...."],
    "n": [".....", ".....", "1.11.", "11..1", "1...1", "1...1", "1...1"],
}


class Picture:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.rows = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(max(top, 0), min(bottom, self.height)):
            row = self.rows[y]
            for x in range(max(left, 0), min(right, self.width)):
                row[x] = colour

    def outline(self, left, top, right, bottom, colour):
        self.fill(left, top, right, top + 1, colour)
        self.fill(left, bottom - 1, right, bottom, colour)
        self.fill(left, top, left + 1, bottom, colour)
        self.fill(right - 1, top, right, bottom, colour)

    def text(self, x, y, words, colour, scale):
        for ch in words:
            glyph = GLYPHS.get(ch)
            if glyph:
                for gy, line in enumerate(glyph):
                    for gx, bit in enumerate(line):
                        if bit == "1":
                            self.fill(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale,
                                      colour)
            x += 6 * scale

    def round_corners(self, radius, colour, top=True, bottom=True):
        """Paints what lies outside quarter circles of the radius at the corners."""
        for dy in range(radius):
            for dx in range(radius):
                cx, cy = radius - dx - 0.5, radius - dy - 0.5
                if cx * cx + cy * cy > radius * radius:
                    corners = []
                    if top:
                        corners += [(dx, dy), (self.width - 1 - dx, dy)]
                    if bottom:
                        corners += [(dx, self.height - 1 - dy), (self.width - 1 - dx, self.height - 1 - dy)]
                    for x, y in corners:
                        self.put(x, y, colour)


def palette_of(pictures):
    colours = []
    for picture in pictures:
        for row in picture.rows:
            for colour in row:
                if colour not in colours:
                    colours.append(colour)
    assert len(colours) <= 256, len(colours)
    return colours


def rle8_rows(indices, width):
    """Encodes one row in runs; absolute groups for runs of differing pixels."""
    out = bytearray()
    x = 0
    while x < width:
        run = 1
        while x + run < width and run < 255 and indices[x + run] == indices[x]:
            run += 1
        if run >= 3 or width - x < 3:
            out += bytes([run, indices[x]])
            x += run
            continue
        start = x
        while x < width and x - start < 255:
            if x + 2 < width and indices[x] == indices[x + 1] == indices[x + 2]:
                break
            x += 1
        count = x - start
        if count < 3:
            for i in range(start, x):
                out += bytes([1, indices[i]])
        else:
            out += bytes([0, count]) + bytes(indices[start:x])
            if count % 2:
                out += b"\x00"
    return out + b"\x00\x00"


def bmp(picture, compress):
    colours = palette_of([picture])
    index = {c: i for i, c in enumerate(colours)}
    rows = [[index[c] for c in row] for row in reversed(picture.rows)]  # bottom-up
    if compress:
        data = bytearray()
        for row in rows:
            data += rle8_rows(row, picture.width)
        data[-2:] = b"\x00\x01"  # the last end-of-line becomes the end of the picture
    else:
        stride = (picture.width + 3) // 4 * 4
        data = b"".join(bytes(row) + b"\x00" * (stride - picture.width) for row in rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)
    header = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height, 1, 8, 1 if compress else 0, len(data),
                         2835, 2835, len(colours), 0)
    offset = 14 + len(header) + len(palette)
    return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + header + palette + bytes(data)


def icon(picture):
    """A 32x32 icon of 24 bits with its transparency mask."""
    size = picture.width
    xor = b"".join(bytes(v for (r, g, b) in row for v in (b, g, r)) for row in reversed(picture.rows))
    mask = b"\x00" * (size * ((size + 31) // 32) * 4)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), 22) + image


def frame(width, height, client, right, bottom):
    """The skin around a client area at (client, 38)."""
    top = 38
    p = Picture(width, height, FRAME)
    for y in range(top):  # the caption darkens toward its bottom
        t = y / (top - 1)
        shade = tuple(int(a + (b - a) * t) for a, b in zip((70, 86, 122), DARK))
        p.fill(0, y, width, y + 1, shade)
    p.outline(0, 0, width, height, EDGE)
    p.outline(1, 1, width - 1, height - 1, SHADE)
    p.outline(client - 2, top - 2, width - right + 2, height - bottom + 2, GOLD)
    p.outline(client - 1, top - 1, width - right + 1, height - bottom + 1, SHADE)
    for i in range(7):  # an emblem: a diamond
        p.fill(18 - i, 12 + i, 19 + i, 13 + i, GOLD)
        p.fill(18 - i, 25 - i, 19 + i, 26 - i, GOLD)
    p.text(40, 12, "PelkVarnel", TEXT, 2)
    p.round_corners(10, WHITE, bottom=False)
    p.round_corners(4, WHITE, top=False)
    return p


def region(width, height, top_radius, bottom_radius):
    p = Picture(width, height, BLACK)
    p.round_corners(top_radius, WHITE, bottom=False)
    p.round_corners(bottom_radius, WHITE, top=False)
    return p


def button(glyph, pressed):
    p = Picture(16, 16, FACE)
    light, dark = (SHADE, EDGE) if pressed else (EDGE, SHADE)
    p.fill(0, 0, 16, 1, light)
    p.fill(0, 0, 1, 16, light)
    p.fill(0, 15, 16, 16, dark)
    p.fill(15, 0, 16, 16, dark)
    d = 1 if pressed else 0
    if glyph == "minimize":
        p.fill(4 + d, 10 + d, 12 + d, 12 + d, TEXT)
    elif glyph == "maximize":
        p.outline(4 + d, 4 + d, 12 + d, 12 + d, TEXT)
        p.fill(4 + d, 5 + d, 12 + d, 6 + d, TEXT)
    elif glyph == "close":
        for i in range(8):
            p.fill(4 + i + d, 4 + i + d, 5 + i + d, 5 + i + d, TEXT)
            p.fill(11 - i + d, 4 + i + d, 12 - i + d, 5 + i + d, TEXT)
            p.fill(5 + i + d, 4 + i + d, 6 + i + d, 5 + i + d, TEXT)
            p.fill(10 - i + d, 4 + i + d, 11 - i + d, 5 + i + d, TEXT)
    return p


def program_icon():
    p = Picture(32, 32, DARK)
    p.outline(0, 0, 32, 32, EDGE)
    for i in range(12):
        p.fill(16 - i, 4 + i, 16 + i, 5 + i, GOLD)
        p.fill(16 - i, 27 - i, 16 + i, 28 - i, GOLD)
    return p


def main():
    resources = [
        # id, file, bytes
        (224, "PelkVarnel.ico", icon(program_icon())),
        (231, "frame800.bmp", bmp(frame(866, 668, 33, 33, 30), True)),
        (232, "region800.bmp", bmp(region(866, 668, 10, 4), True)),
        (233, "close.bmp", bmp(button("close", False), False)),
        (234, "close_down.bmp", bmp(button("close", True), False)),
        (235, "maximize.bmp", bmp(button("maximize", False), False)),
        (236, "maximize_down.bmp", bmp(button("maximize", True), False)),
        (237, "minimize.bmp", bmp(button("minimize", False), False)),
        (238, "minimize_down.bmp", bmp(button("minimize", True), False)),
        (239, "button.bmp", bmp(button("", False), False)),
        (243, "chatregion.bmp", bmp(region(290, 559, 8, 4), True)),
        (244, "region1024.bmp", bmp(region(1089, 830, 10, 4), True)),
        (245, "frame1024.bmp", bmp(frame(1089, 830, 33, 32, 24), True)),
    ]
    os.makedirs(RES, exist_ok=True)
    lines = ["// Generated by scripts/make-resources.py from the pictures beside it: do not edit.", ""]
    for ident, name, data in resources:
        with open(os.path.join(RES, name), "wb") as f:
            f.write(data)
        lines.append("// %s" % name)
        lines.append("const unsigned char kResource%d[] = {" % ident)
        for at in range(0, len(data), 16):
            lines.append("    " + ", ".join("0x%02x" % b for b in data[at:at + 16]) + ",")
        lines.append("};")
        lines.append("")
    lines.append("const ResourceEntry kResources[] = {")
    for ident, name, data in resources:
        kind = "RT_GROUP_ICON" if name.endswith(".ico") else "RT_BITMAP"
        lines.append("    {%s, %d, kResource%d, sizeof kResource%d}," % (kind, ident, ident, ident))
    lines.append("};")
    with open(os.path.join(RES, "ResourceData.inc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
