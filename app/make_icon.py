#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's icon, a small slider-edit control, at every size a desktop asks for, and
the icon of the real-valued widget in Qt Designer's widget box, the same control showing "0.0".

One description of the picture (draw() below, laid out in units of 1/32 of the icon's side) is
drawn afresh at each size: every edge snaps to a whole pixel, and line widths, tick counts and
details are chosen for that size, so small sizes stay crisp and large ones gain detail instead
of being one bitmap scaled. The colours are the classic 16-colour palette, never blended.

Writes, under the folder given as the only argument (default: icons/ beside this script):

    hicolor/<N>x<N>/apps/project1.png    N = 16, 24, 32, 48, 64, 128, 256
    hicolor/scalable/apps/project1.svg   the same picture as vectors (its 256-pixel drawing)
    Project1.ico                         every PNG in one icon file, compiled into the program
    designer/<N>x<N>/doubleslideredit.png   N = 16, 24, 32, 48: the Designer plugin's icon of
                                         DoubleSliderEditWidget (SliderEditWidget's is the program's)

The output is the same bytes on every run; tests/package/check_icons.py checks that the
committed files are what this script writes.
"""
import os
import struct
import sys
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
SVG_SIZE = 256
NAME = "project1"
# The sizes a widget box shows.
DESIGNER_SIZES = (16, 24, 32, 48)
DESIGNER_DOUBLE = "doubleslideredit"

# The classic 16-colour palette, as (r, g, b).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, SILVER, LIME, BLUE, WHITE = 0, 8, 7, 10, 12, 15


class Picture:
    """A picture N pixels square as a list of shapes in painting order, each in whole pixels:
    ("rect", x1, y1, x2, y2, colour) covers x1 <= x < x2, y1 <= y < y2;
    ("rows", [(x1, x2, y), ...], colour) is a shape one pixel row at a time (the arrows)."""

    def __init__(self, n):
        self.n = n
        self.shapes = []

    def snap(self, units):
        """The pixel edge nearest to a position given in 1/32 of the side."""
        return (2 * units * self.n + 32) // 64

    def rect(self, x1, y1, x2, y2, colour):
        if x2 > x1 and y2 > y1:
            self.shapes.append(("rect", x1, y1, x2, y2, colour))

    def bevel(self, x1, y1, x2, y2, light, dark, width):
        """A frame WIDTH pixels wide: light along the top and left, dark along the bottom and
        right (the dark edges drawn last, so they own the corners they share)."""
        self.rect(x1, y1, x2, y1 + width, light)
        self.rect(x1, y1, x1 + width, y2, light)
        self.rect(x1, y2 - width, x2, y2, dark)
        self.rect(x2 - width, y1, x2, y2, dark)

    def arrow(self, centre, top, height, up, colour):
        """A solid triangle HEIGHT rows tall, one pixel wider on each side per row, whose point
        is at column CENTRE, pointing up or down; its rows start at TOP."""
        rows = []
        for i in range(height):
            half = i if up else height - 1 - i
            rows.append((centre - half, centre + half + 1, top + i))
        self.shapes.append(("rows", rows, colour))

    def pixels(self):
        grid = [[SILVER] * self.n for _ in range(self.n)]
        for shape in self.shapes:
            if shape[0] == "rect":
                _, x1, y1, x2, y2, colour = shape
                for y in range(y1, y2):
                    grid[y][x1:x2] = [colour] * (x2 - x1)
            else:
                _, rows, colour = shape
                for x1, x2, y in rows:
                    grid[y][x1:x2] = [colour] * (x2 - x1)
        return grid


def ring(p, x1, y1, x2, y2, stroke, colour):
    """A "0": a ring STROKE pixels wide; its corners are left out where the ring is wide enough
    to stay round without them."""
    cut = stroke if min(x2 - x1, y2 - y1) > 2 * stroke + 1 else 0
    p.rect(x1 + cut, y1, x2 - cut, y1 + stroke, colour)
    p.rect(x1 + cut, y2 - stroke, x2 - cut, y2, colour)
    p.rect(x1, y1 + cut, x1 + stroke, y2 - cut, colour)
    p.rect(x2 - stroke, y1 + cut, x2, y2 - cut, colour)


def draw(n, decimals=False):
    """The icon drawn at N pixels: a raised face holding the control's readout with a "0" (with
    DECIMALS, "0.0"), its two spin buttons, and a ruler with ticks under a raised thumb."""
    p = Picture(n)
    line = max(1, (2 * n + 85) // 170)  # frame and ruler lines: 1 px up to 64, then thicker
    stroke = max(1, (2 * n + 40) // 80)  # the digit's stroke

    # Raised face; the inner shadow once there is room for it.
    p.rect(0, 0, n, n, SILVER)
    p.bevel(0, 0, n, n, WHITE, BLACK, line)
    if n >= 24:
        p.bevel(line, line, n - line, n - line, SILVER, GREY, line)

    # Readout, sunken into the face at larger sizes, with a lime "0" in its middle.
    rx1, ry1, rx2, ry2 = p.snap(4), p.snap(4), p.snap(20), p.snap(14)
    if n >= 48:
        p.bevel(rx1 - line, ry1 - line, rx2 + line, ry2 + line, GREY, WHITE, line)
    p.rect(rx1, ry1, rx2, ry2, BLACK)
    margin = max(1, p.snap(2))
    gh = ry2 - ry1 - 2 * margin
    gw = min(max(3, p.snap(6)), gh)
    gy1 = ry1 + margin
    gy2 = gy1 + gh
    if not decimals:
        gx1 = rx1 + (rx2 - rx1 - gw) // 2
        ring(p, gx1, gy1, gx1 + gw, gy2, stroke, LIME)
    else:
        # Two digits and a point a stroke square on their baseline, a stroke apart; where the
        # readout is too narrow for the gaps, the point touches the digits one row below them,
        # so that it does not join their bottoms into a line.
        gap = stroke if 2 * gw + 3 * stroke <= rx2 - rx1 else 0
        point_y = gy2 - stroke if gap else gy2
        gx1 = rx1 + (rx2 - rx1 - (2 * gw + 2 * gap + stroke)) // 2
        ring(p, gx1, gy1, gx1 + gw, gy2, stroke, LIME)
        px = gx1 + gw + gap
        p.rect(px, point_y, px + stroke, point_y + stroke, LIME)
        ring(p, px + stroke + gap, gy1, px + stroke + gap + gw, gy2, stroke, LIME)

    # Spin buttons beside the readout: raised buttons from 32 pixels on, bare arrows below.
    sx1, sx2 = p.snap(21), p.snap(28)
    middle = ry1 + (ry2 - ry1) // 2
    for by1, by2, up in ((ry1, middle, True), (middle, ry2, False)):
        if n >= 32:
            p.bevel(sx1, by1, sx2, by2, WHITE, GREY, line)
            iw, ih = sx2 - sx1 - 2 * line, by2 - by1 - 2 * line
            height = max(1, min((ih + 1) // 2, (iw + 1) // 2 - 1))
            top = by1 + line + ((ih - height + 1) // 2 if up else (ih - height) // 2)
            p.arrow(sx1 + line + (iw - 1) // 2, top, height, up, BLACK)
        else:
            # Bare arrows meet at the middle row, which stays empty between them.
            height = max(1, min(middle - ry1, ry2 - middle - 1, (sx2 - sx1 + 1) // 2))
            top = middle - height if up else middle + 1
            p.arrow(sx1 + (sx2 - sx1 - 1) // 2, top, height, up, BLACK)

    # Ruler: a groove, evenly spaced ticks at least three line widths apart (as many as fit,
    # up to nine), and half-height ticks between them where there is room.
    ux1, ux2, uy = p.snap(4), p.snap(28), p.snap(22)
    p.rect(ux1, uy, ux2, uy + line, GREY)
    p.rect(ux1, uy + line, ux2, uy + 2 * line, WHITE)
    ty1, ty2 = p.snap(25), p.snap(28)
    span = ux2 - ux1 - line
    count = next(c for c in (9, 7, 5, 4, 3, 2) if span // (c - 1) >= 3 * line)
    step = span // (count - 1)
    first = ux1 + (span - step * (count - 1)) // 2
    ticks = [first + i * step for i in range(count)]
    for x in ticks:
        p.rect(x, ty1, x + line, ty2, BLACK)
    if step >= 4 * line + 2:
        for x in ticks[:-1]:
            mx = x + step // 2
            p.rect(mx, ty1, mx + line, ty1 + (ty2 - ty1 + 1) // 2, GREY)

    # Thumb over the middle tick, raised, with its blue mark over the tick.
    mark = ticks[count // 2]
    tw = p.snap(7)
    if (tw - line) % 2:
        tw += 1
    tx1 = mark - (tw - line) // 2
    tx2 = tx1 + tw
    hy1, hy2 = p.snap(17), p.snap(28)
    if n >= 24:
        p.bevel(tx1, hy1, tx2, hy2, WHITE, BLACK, line)
        p.rect(tx1 + line, hy1 + line, tx2 - line, hy2 - line, SILVER)
        if n >= 48:
            p.bevel(tx1 + line, hy1 + line, tx2 - line, hy2 - line, SILVER, GREY, line)
    else:
        p.bevel(tx1, hy1, tx2, hy2, WHITE, GREY, line)
        p.rect(tx1 + line, hy1 + line, tx2 - line, hy2 - line, SILVER)
    p.rect(mark, p.snap(19), mark + line, p.snap(26), BLUE)
    return p


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(picture):
    """The picture as a 4-bit indexed PNG."""
    n = picture.n
    rows = b"".join(
        b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, n, 2))
        for row in picture.pixels())
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
            + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def svg(picture):
    """The picture as SVG shapes on a grid of its own size."""
    n = picture.n
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{n}" height="{n}" '
           f'viewBox="0 0 {n} {n}">\n<title>Project1</title>\n']
    for shape in picture.shapes:
        if shape[0] == "rect":
            _, x1, y1, x2, y2, colour = shape
            out.append(f'<rect x="{x1}" y="{y1}" width="{x2 - x1}" height="{y2 - y1}" '
                       f'fill="#{"%02x%02x%02x" % PALETTE[colour]}"/>\n')
        else:
            # The arrow's outline as one staircase, so no seams show between its rows.
            _, rows, colour = shape
            left = [f"{x1} {y} {x1} {y + 1}" for x1, _, y in rows]
            right = [f"{x2} {y + 1} {x2} {y}" for _, x2, y in reversed(rows)]
            out.append(f'<path d="M{" L".join(left + right)}Z" '
                       f'fill="#{"%02x%02x%02x" % PALETTE[colour]}"/>\n')
    out.append("</svg>\n")
    return "".join(out).encode()


def ico(images):
    """An icon file holding each (size, PNG bytes) as one of its images."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for n, image in images:
        entries += struct.pack("<BBBBHHII", n % 256, n % 256, 16, 0, 1, 4, len(image), offset)
        data += image
        offset += len(image)
    return header + entries + data


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "icons")
    images = [(n, png(draw(n))) for n in SIZES]
    for n, image in images:
        write(os.path.join(out, "hicolor", f"{n}x{n}", "apps", NAME + ".png"), image)
    write(os.path.join(out, "hicolor", "scalable", "apps", NAME + ".svg"), svg(draw(SVG_SIZE)))
    write(os.path.join(out, "Project1.ico"), ico(images))
    for n in DESIGNER_SIZES:
        write(os.path.join(out, "designer", f"{n}x{n}", DESIGNER_DOUBLE + ".png"),
              png(draw(n, decimals=True)))


if __name__ == "__main__":
    main()
