#!/usr/bin/python3
"""Builds the pictures whose resource paths start with the given prefixes, and lays them out on one labelled sheet."""

import argparse
import base64
import json
import math
import re
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True

import build
from cache import BuildError

MARGIN = 8
LABEL_HEIGHT = 22
LABEL_SIZE = 13
SHEET_WIDTH = 1900


def natural_order(path):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", path)]


def draw_cell(res, path, size, cell):
    """A picture, shrunk to fit but never enlarged, above as much of the end of its path as there is room for."""
    scale = min(1, cell / max(size))
    width, height = size[0] * scale, size[1] * scale
    data = base64.b64encode((res / f"{path}.png").read_bytes()).decode()
    label = escape(path[-int(cell / (LABEL_SIZE * 0.55)):])
    return (f'<image x="{(cell - width) / 2}" y="{(cell - height) / 2}" width="{width}" height="{height}" '
            f'href="data:image/png;base64,{data}"/><text x="{cell / 2}" y="{cell + LABEL_SIZE + 2}">{label}</text>')


def draw_sheet(res, sizes, cell, columns, background):
    step_x, step_y = cell + MARGIN, cell + LABEL_HEIGHT + MARGIN
    columns = min(len(sizes), columns or max(1, SHEET_WIDTH // step_x))
    cells = (f'<g transform="translate({MARGIN + index % columns * step_x} {MARGIN + index // columns * step_y})">'
             f'{draw_cell(res, path, size, cell)}</g>' for index, (path, size) in enumerate(sizes.items()))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{MARGIN + columns * step_x}" '
            f'height="{MARGIN + math.ceil(len(sizes) / columns) * step_y}" font-family="Noto Sans CJK SC" '
            f'font-size="{LABEL_SIZE}" text-anchor="middle" fill="#f3e7cf">'
            f'<rect width="100%" height="100%" fill="{background}"/>{"".join(cells)}</svg>')


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="+", metavar="PREFIX")
    parser.add_argument("--out", type=Path, required=True, help="the PNG file to write")
    parser.add_argument("--assets", type=Path, default=build.REPOSITORY / "build" / "assets")
    parser.add_argument("--match", default="", metavar="REGEX", help="keep only the paths that contain a match")
    parser.add_argument("--cell", type=int, default=220, help="side of a cell in pixels")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--background", default="#2e2244")
    arguments = parser.parse_args()

    try:
        for prefix in arguments.prefixes:
            build.build(arguments.assets, prefix)
    except BuildError as error:
        sys.exit(f"assets: {error}")
    res = arguments.assets / "res"
    sprites = json.loads((res / "index.json").read_bytes())["sprites"]
    sizes = {path: sprites[path]["size"] for prefix in arguments.prefixes for path in sorted(sprites, key=natural_order)
             if path.startswith(prefix) and re.search(arguments.match, path)}
    if not sizes:
        sys.exit("no picture matches")
    sheet = draw_sheet(res, sizes, arguments.cell, arguments.columns, arguments.background)
    subprocess.run(["rsvg-convert", "--unlimited", "-o", arguments.out], input=sheet.encode(), check=True)
    print(f"{len(sizes)} pictures in {arguments.out}")


if __name__ == "__main__":
    main()
