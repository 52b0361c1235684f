#!/usr/bin/env python3
"""Draws the program's 32 x 32, 16-colour icon (a small slider-edit control) into Project1.png."""
import struct
import sys
import zlib

# The classic 16-colour palette, as (r, g, b).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREY, SILVER, LIME, BLUE, WHITE = 0, 8, 7, 10, 12, 15

SIZE = 32
pixels = [[SILVER] * SIZE for _ in range(SIZE)]


def fill(x1, y1, x2, y2, colour):
    for y in range(y1, y2):
        for x in range(x1, x2):
            pixels[y][x] = colour


def bevel(x1, y1, x2, y2, light, dark):
    fill(x1, y1, x2, y1 + 1, light)
    fill(x1, y1, x1 + 1, y2, light)
    fill(x1, y2 - 1, x2, y2, dark)
    fill(x2 - 1, y1, x2, y2, dark)


# Raised face
bevel(0, 0, SIZE, SIZE, WHITE, BLACK)
bevel(1, 1, SIZE - 1, SIZE - 1, SILVER, GREY)
# Readout with a lime "0"
fill(4, 4, 20, 14, BLACK)
fill(10, 6, 14, 7, LIME)
fill(10, 11, 14, 12, LIME)
fill(9, 7, 10, 11, LIME)
fill(14, 7, 15, 11, LIME)
# Spin buttons
bevel(21, 4, 28, 9, WHITE, GREY)
bevel(21, 9, 28, 14, WHITE, GREY)
fill(24, 6, 25, 7, BLACK)
fill(23, 7, 26, 8, BLACK)
fill(23, 10, 26, 11, BLACK)
fill(24, 11, 25, 12, BLACK)
# Ruler with ticks
fill(4, 22, 28, 23, GREY)
fill(4, 23, 28, 24, WHITE)
for x in range(4, 28, 3):
    fill(x, 25, x + 1, 28, BLACK)
# Thumb with its blue mark
bevel(13, 17, 20, 28, WHITE, GREY)
fill(16, 19, 17, 26, BLUE)

rows = b"".join(
    b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2)) for row in pixels
)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
png += chunk(b"IDAT", zlib.compress(rows, 9))
png += chunk(b"IEND", b"")
with open(sys.argv[1] if len(sys.argv) > 1 else "Project1.png", "wb") as f:
    f.write(png)
