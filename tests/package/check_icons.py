#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks the program's icons.

    check_icons.py ICONS [INSTALLED]

ICONS is the committed folder (app/icons); INSTALLED, if given, a hicolor folder as installed
(usr/share/icons/hicolor of the unpacked package). Checks that make_icon.py, run again, writes
the committed files byte for byte; that each PNG is a picture of its own size in the 16-colour
palette with no blended pixels, not the next larger size scaled down; that the SVG draws the
256-pixel picture; that the icon file the program embeds holds exactly the PNGs; and that the
installed icons are the committed ones. The Designer plugin's icon of the real-valued widget
(designer/) is held to the same palette, and must differ from the program's icon of each size.
Prints one line per failure and exits 1 on any.
"""
import filecmp
import io
import os
import struct
import subprocess
import sys
import tempfile

from PIL import Image

SIZES = (16, 24, 32, 48, 64, 128, 256)
DESIGNER_SIZES = (16, 24, 32, 48)
PALETTE = {
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
}
# A smaller size must differ from the next larger one scaled down in at least this share of its
# pixels: a real drawing at each size, not a resampled copy with a few rounding differences.
MIN_DIFFERENT = 0.02

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def files_under(root):
    return sorted(os.path.relpath(os.path.join(d, f), root)
                  for d, _, names in os.walk(root) for f in names)


def png_path(root, n):
    return os.path.join(root, "hicolor", f"{n}x{n}", "apps", "project1.png")


def designer_path(root, n):
    return os.path.join(root, "designer", f"{n}x{n}", "doubleslideredit.png")


def same_tree(a, b, what):
    if files_under(a) != files_under(b):
        fail(f"{what}: files differ: {files_under(a)} against {files_under(b)}")
        return
    for name in files_under(a):
        if not filecmp.cmp(os.path.join(a, name), os.path.join(b, name), shallow=False):
            fail(f"{what}: {name} differs")


def check_regenerated(icons):
    generator = os.path.join(os.path.dirname(os.path.abspath(icons)), "make_icon.py")
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, generator, out], check=True)
        same_tree(out, icons, "make_icon.py output against the committed icons")


def rgb_pixels(image):
    return list(image.convert("RGB").getdata())


def check_png(icons, n, path=None):
    path = path or png_path(icons, n)
    with open(path, "rb") as f:
        head = f.read(24)
    width, height = struct.unpack(">II", head[16:24])
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR" or (width, height) != (n, n):
        fail(f"{n}x{n}: header says {width}x{height}")
    image = Image.open(path)
    if image.size != (n, n):
        fail(f"{n}x{n}: decodes as {image.size}")
    stray = set(rgb_pixels(image)) - PALETTE
    if stray:
        fail(f"{n}x{n}: {len(stray)} colours outside the palette (blended edges?)")
    return image


def check_sizes(icons):
    images = {n: check_png(icons, n) for n in SIZES}
    for small, large in zip(SIZES, SIZES[1:]):
        own = rgb_pixels(images[small])
        for method, name in ((Image.NEAREST, "nearest"), (Image.BOX, "box")):
            scaled = rgb_pixels(images[large].convert("RGB").resize((small, small), method))
            share = sum(a != b for a, b in zip(own, scaled)) / len(own)
            if share < MIN_DIFFERENT:
                fail(f"{small}x{small} is {large}x{large} scaled down ({name}): only "
                     f"{share:.1%} of its pixels differ")
    return images


def check_designer(icons, images):
    for n in DESIGNER_SIZES:
        own = check_png(icons, n, designer_path(icons, n))
        if rgb_pixels(own) == rgb_pixels(images[n]):
            fail(f"designer {n}x{n}: the same picture as the program's icon")


def check_svg(icons, large):
    svg = os.path.join(icons, "hicolor", "scalable", "apps", "project1.svg")
    drawn = subprocess.run(["rsvg-convert", "--width=256", "--height=256", svg],
                           check=True, capture_output=True).stdout
    image = Image.open(io.BytesIO(drawn))
    if image.size != (256, 256) or rgb_pixels(image) != rgb_pixels(large):
        fail("the SVG drawn at 256 pixels is not the 256x256 PNG")


def check_ico(icons):
    with open(os.path.join(icons, "Project1.ico"), "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data)
    if (reserved, kind, count) != (0, 1, len(SIZES)):
        fail(f"Project1.ico: header {reserved, kind, count}")
        return
    for i, n in enumerate(SIZES):
        w, h, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        with open(png_path(icons, n), "rb") as f:
            png = f.read()
        if (w or 256, h or 256) != (n, n) or data[offset:offset + size] != png:
            fail(f"Project1.ico: image {i} is not the {n}x{n} PNG")


def main():
    icons = sys.argv[1]
    check_regenerated(icons)
    images = check_sizes(icons)
    check_designer(icons, images)
    check_svg(icons, images[256])
    check_ico(icons)
    if len(sys.argv) > 2:
        same_tree(sys.argv[2], os.path.join(icons, "hicolor"), "installed icons")
    print(f"icons: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
