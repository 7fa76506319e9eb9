"""The five effect levels: a picture behind the monster and one in front, each level richer than the last."""

import math

from artkit import CANDLE, MAGIC
from sketch import IVORY, darker, lighter
from sketch.shapes import Shape, oval, polar, poly, star, tongue, tube

from . import parts

# The colours of the grades: grey, green, blue, violet, gold.
COLOURS = ("#d8d4e8", MAGIC, "#62b4ff", "#d07bff", "#ffd24a")
GROUND = 158
WHEEL = 154
MOTES = "-150,60 158,-40 -124,-120 138,104 110,-150 -170,-30 -108,140 172,36 -56,-172 60,168"


def _floor_ring(s, colour):
    with s.neon(4):
        s.line(oval(0, GROUND, 170, 24), lighter(colour), 4)
        s.line(oval(0, GROUND, 146, 17), colour, 3, dashes="14 10")


def _wheel(s, colour):
    s.line(oval(0, 0, WHEEL), darker(colour, 0.8), 28)
    with s.neon(3):
        for rim in (-14, 14):
            s.line(oval(0, 0, WHEEL + rim), lighter(colour, 0.3), 3)
    s.rune_ring(WHEEL, lighter(colour), 26, 8.5)


def _blaze(s, colour):
    """Flames around the wheel, tallest towards the corners of the picture, where there is room."""
    for angle in range(-135, 136, 15):
        height = 43 + 40 * math.sin(math.radians(angle * 2)) ** 4
        root, lean = polar(WHEEL, angle), angle * 0.8
        s.flat(tongue(*root, height, lean), colour)
        s.flat(tongue(*root, height * 0.62, lean), lighter(colour, 0.65))


def _sun(s, colour):
    s.flat(oval(0, 0, WHEEL), parts.EMBER, 0.7)
    s.flat(star(0, 0, WHEEL, 96, 16), colour)
    s.glow(0, 0, WHEEL, IVORY, 1)


def back(s, level, figure):
    colour = COLOURS[level - 1]
    s.glow(0, 0, 198, colour, 0.14 * level)
    if level >= 5:
        _sun(s, colour)
    if level >= 4:
        _blaze(s, CANDLE if level >= 5 else colour)
    if level >= 3:
        _wheel(s, colour)
    if level >= 2:
        _floor_ring(s, colour)
    # The wheel takes the rim's place, so from level 3 on every monster shares one picture.
    if level < 3:
        with s.faded(level / 2), s.haloed(lighter(colour, 0.25), 4 + level, 4):
            s.paste(figure)


def front(s, level):
    colour = COLOURS[level - 1]
    for index, (x, y, _) in enumerate(Shape(MOTES).points[:2 * level]):
        s.sparkle(x, y, (8 + level * 2) * (1, 0.7)[index % 2], colour)
    if level >= 4:
        for _ in s.sides():
            s.flame(160, 168, 50, colour, 8)
    if level >= 5:
        with s.neon(4):
            s.flat(tube("-186,84 -150,128 -20,146 130,112 186,50", 9, 0), lighter(colour, 0.5), 0.9)
        for _ in s.sides():
            s.flame(112, 188, 38, CANDLE, 4)
            s.light(poly("0,-19 11,0 0,19 -11,0").at(172, -168), colour, 0.9)
