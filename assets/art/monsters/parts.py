"""Body parts that several monsters share. Wings and horns are drawn for the right side."""

import math

from sketch import BONE, IVORY, darker
from sketch.shapes import Shape, along, blob, box, oval, poly, sym, tube

BLUSH = "#ff7f9a"
EMBER = "#ff7a30"
SULPHUR = "#ffdd55"
FROST = "#7fe0f0"
HEX = "#d07bff"


def bat_wing(s, x, y, scale, skin, web, turn=0):
    """Rooted at (x, y); at scale 1 it reaches 130 out and 110 up."""
    wrist = "62,-104"
    s.part(blob(f"0,-10! {wrist}! 108,-84 134,-30! 112,-38 98,-4! 76,-18 56,14! 34,4 6,26!").at(x, y, scale, turn), web)
    for tip in ("92,-60 98,-4", "64,-50 56,14"):
        s.line(Shape(f"{wrist} {tip}", closed=False).at(x, y, scale, turn), width=3.5)
    s.inked(tube(f"{wrist} 60,-116 50,-128", 13, 0).at(x, y, scale, turn), BONE)
    s.part(tube(f"{wrist} 108,-84 134,-30", 14, 0).at(x, y, scale, turn), skin)
    s.part(tube(f"0,-4 36,-46 {wrist}", 18, 14).at(x, y, scale, turn), skin)


def horn(s, spine, width, colour=BONE):
    """A ridged horn."""
    shape = tube(spine, width, 0)
    s.part(shape, colour)
    centres = along(spine, 3)
    with s.inside(shape):
        for (x, y), (next_x, next_y) in list(zip(centres, centres[1:]))[1:-1]:
            across = math.degrees(math.atan2(next_y - y, next_x - x))
            s.line(Shape("-.1,-.5 .06,0 -.1,.5", closed=False).at(x, y, width, across), width=2.5, opacity=0.45)


def paw(s, x, y, size, colour):
    """A clawed foot standing on (x, y)."""
    s.part(sym("0,-1.1 .75,-.85 1.05,-.2 .8,0!").at(x, y, size), colour)
    for toe in (-0.56, 0, 0.56):
        s.inked(sym("0,-.44 .2,-.24 0,.18!").at(x + toe * size, y, size), IVORY, 3)


def fist(s, x, y, size, colour):
    s.part(box(x - size, y - size * 0.9, size * 2, size * 1.8, size * 0.7), colour)
    for knuckle in (-0.35, 0.3):
        s.line([(x + knuckle * size, y + size * 0.2), (x + knuckle * size, y + size * 0.85)], width=3.5)


def bone(s, start, end, width=10):
    for x, y in (start, end):
        s.inked(oval(x, y, width * 0.95), BONE)
    s.rod([start, end], BONE, width * 0.8)
    for x, y in (start, end):
        s.flat(oval(x, y, width * 0.75), BONE)


def spikes(s, spine, length, colour, lean=0, steps=2):
    """A row of spines along the left of a curve, as seen travelling along it."""
    roots = along(spine, steps)
    for (x, y), (next_x, next_y) in zip(roots, roots[1:]):
        heading = math.degrees(math.atan2(next_y - y, next_x - x))
        s.part(poly("-.5,.3 0,-1.15 .5,.3").at((x + next_x) / 2, (y + next_y) / 2, length, heading + lean), colour)


def belly(s, shape, colour):
    """A scaly underside."""
    left, top, width, height = shape.bounds()
    s.flat(shape, colour)
    with s.inside(shape):
        for y in range(int(top) + 16, int(top + height), 20):
            s.line([(left, y - 4), (left + width / 2, y + 4), (left + width, y - 4)], darker(colour, 0.45), 3)
    s.line(shape, width=3.5)


def tentacle(s, spine, width, colour, suckers):
    s.part(tube(spine, width, 7), colour)
    spots = along(spine, 2)[2:-1]
    for index, (x, y) in enumerate(spots):
        s.flat(oval(x, y, width * 0.17 * (1 - 0.6 * index / len(spots))), suckers)


def shine(s, course, width=8):
    s.line(course, IVORY, width, 0.75)


def blush(s, x, y, size=13):
    s.flat(oval(x, y, size, size * 0.6), BLUSH, 0.65)


def spots(s, centres, radius, colour):
    for index, (x, y, _) in enumerate(Shape(centres).points):
        s.flat(oval(x, y, radius * (1, 0.65, 0.85)[index % 3]), colour)


def bubbles(s, centres, radius, colour):
    for index, (x, y, _) in enumerate(Shape(centres).points):
        bubble = oval(x, y, radius * (1, 0.6, 0.8)[index % 3])
        s.flat(bubble, colour, 0.3)
        s.line(bubble, colour, 2.5, 0.85)


def bolt(s, x, y, length, turn=0):
    s.glow(x, y, length * 0.8, SULPHUR)
    s.inked(poly(".14,-.5 -.24,.06 -.02,.06 -.14,.5 .26,-.12 .03,-.12").at(x, y, length, turn), SULPHUR, 3)
