"""Pieces of scenery that several places share. Each stands on the point it is given."""

import math
import random

from artkit import CANDLE, INK, RED, mix
from sketch import BONE, BRASS, IVORY, STEEL, WOOD, darker, lighter
from sketch.shapes import arch, blob, box, oval, polar, poly, puff, shard, star, sym, tube

LAMPLIGHT = "#ffd873"
VIOLET = "#b57bff"
STONE = "#9a93b0"


def scatter(seed, count, left, top, width, height):
    """Yields x, y and a size from 0 to 1; the same seed always gives the same places."""
    draw = random.Random(seed)
    for _ in range(count):
        yield left + draw.random() * width, top + draw.random() * height, draw.random()


def stars(s, width, height, count):
    for x, y, size in scatter(1, count, 0, 0, width, height):
        if size > 0.88:
            s.sparkle(x, y, 12 * size)
        else:
            s.flat(oval(x, y, 1.2 + size * 2.2), IVORY, 0.3 + size * 0.6)


def moon(s, x, y, radius, colour="#ffe6b0"):
    s.glow(x, y, radius * 2.3, colour, 0.55)
    s.flat(oval(x, y, radius), colour)
    for dx, dy, size in ((-0.45, -0.3, 0.2), (0.4, 0.3, 0.25), (0.3, -0.55, 0.11), (-0.4, 0.45, 0.12)):
        s.flat(oval(x + dx * radius, y + dy * radius, size * radius), mix(colour, RED, 0.12))


def ridge(s, width, base, height, colour, seed, step=110, jagged=True):
    """A skyline of peaks or hills across the picture, filled downwards."""
    draw = random.Random(seed)
    crest = [(x + draw.uniform(-0.2, 0.2) * step, base - height * (draw.uniform(0.55, 1) if index % 2 else
                                                                  draw.uniform(0, 0.35)), jagged)
             for index, x in enumerate(range(-step, width + 2 * step, step))]
    s.flat(blob(crest + [(width + step, base + 2000, True), (-step, base + 2000, True)]), colour)


def cloud_bank(s, x, y, width, colour, opacity=1.0):
    shape = blob("-.5,0! -.42,-.05 -.3,-.06! -.22,-.13 -.1,-.12! 0,-.19 "
                 ".14,-.17 .2,-.1! .3,-.11 .37,-.05! .45,-.04 .5,0!")
    s.flat(shape.at(x, y, width), colour, opacity)


def bat(s, x, y, span, turn=0):
    s.flat(sym("0,-.08! .05,-.16! .08,-.04! .26,-.2 .5,-.12! .38,-.02 .36,.08! .24,.04 .17,.13! .08,.08 0,.2!")
           .at(x, y, span, turn), INK)


def masonry(s, width, height, colour, brick=110):
    s.flat(box(0, 0, width, height), darker(mix(colour, INK, 0.5)))
    draw = random.Random(3)
    course = brick // 2
    for row, y in enumerate(range(0, height, course)):
        for x in range(-course * (row % 2), width, brick):
            s.flat(box(x + 3, y + 3, brick - 6, course - 6, 7), mix(colour, INK, draw.uniform(0, 0.22)))


def floorboards(s, width, top, bottom, colour):
    s.wash(box(0, top, width, bottom - top), darker(colour, 0.45), colour)
    for x in range(-width, width, 90):
        s.line([(width / 2 + x * 0.6, top), (width / 2 + x * 1.1, bottom)], width=3, opacity=0.4)
    s.line([(0, top), (width, top)])


def pennant(s, x, y, colour=RED, height=26):
    s.line([(x, y), (x, y - height)])
    s.inked(blob("0,-1! .4,-.98 .85,-.72! .4,-.6 0,-.48!").at(x, y, height), colour)


def tower(s, x, y, width, height, wall, roof=None):
    """A tower under a pointed roof, or with battlements when it has no roof colour."""
    top = y - height
    s.part(box(x - width / 2, top, width, height), wall)
    if roof:
        s.part(sym("0,-1.25! .26,-.5 .7,.04! 0,.1").at(x, top, width), roof)
    else:
        s.part(sym(".13,-.42! .13,-.22! .36,-.22! .36,-.42! .62,-.42! .62,.08!").at(x, top, width), wall)
    s.inked(arch(x, top + width * 0.85, width * 0.32, width * 0.5), LAMPLIGHT, 2.5)


def cottage(s, x, y, width, roof, wall=BONE):
    s.part(box(-0.42, -0.55, 0.84, 0.55).at(x, y, width), wall)
    s.part(poly("-.58,-.48 -.32,-1 .32,-1 .58,-.48").at(x, y, width), roof)
    s.inked(arch(x - width * 0.15, y, width * 0.22, width * 0.36), WOOD, 2.5)
    s.inked(box(0.1, -0.36, 0.18, 0.18).at(x, y, width), LAMPLIGHT, 2.5)


def pine(s, x, y, height, colour):
    s.inked(box(-0.06, -0.2, 0.12, 0.2).at(x, y, height), darker(WOOD))
    s.part(sym("0,-1! .2,-.68! .11,-.68! .29,-.4! .18,-.4! .37,-.12! 0,-.09").at(x, y, height), colour)


def tree(s, x, y, height, colour):
    s.inked(box(-0.07, -0.4, 0.14, 0.4).at(x, y, height), WOOD)
    s.part(puff(x, y - height * 0.62, height * 0.42, height * 0.38, 6), colour)


def dead_tree(s, x, y, height, colour=INK):
    for spine, width in (("0,0 -.04,-.4 .06,-.7 0,-1", 0.16), ("-.03,-.35 -.24,-.5 -.34,-.8", 0.08),
                         (".02,-.55 .26,-.62 .4,-.86", 0.07), ("-.24,-.5 -.38,-.52 -.5,-.62", 0.04),
                         (".2,-.6 .2,-.78 .16,-.9", 0.035)):
        s.flat(tube(spine, width, 0).at(x, y, height), colour)


def peak(s, x, y, height, colour, snow=None):
    shape = poly("-.72,0 -.38,-.52 -.28,-.5 0,-1 .3,-.56 .4,-.6 .76,0").at(x, y, height)
    s.flat(shape, colour)
    with s.inside(shape):
        if snow:
            s.flat(poly("-.5,-1 .5,-1 .4,-.5 .14,-.64 0,-.5 -.12,-.66 -.4,-.48").at(x, y, height), snow)
        s.flat(poly("0,-1 .06,-.55 -.04,-.36 .16,0 1,0 1,-1").at(x, y, height), "#2a1450", 0.3)
    s.line(shape)


def boulder(s, x, y, size, colour=STONE):
    s.part(poly("-.6,0 -.52,-.42 -.15,-.7 .34,-.58 .62,0").at(x, y, size), colour)


def floating_rock(s, x, y, width, colour):
    s.part(poly("-.5,0 .5,0 .38,.24 .24,.28 .04,.66 -.14,.34 -.3,.4").at(x, y, width), colour)
    s.inked(oval(x, y, width * 0.5, width * 0.11), lighter(colour, 0.22))


def crystals(s, x, y, height, colour):
    s.glow(x, y - height * 0.4, height, colour, 0.5)
    for dx, share, turn in ((-0.18, 0.62, -28), (0.18, 0.7, 24), (0, 1, -3)):
        s.part(shard(x + dx * height, y, height * share, turn), colour)


def tent(s, x, y, width, colour):
    shape = sym("0,-.8! .2,-.52 .5,-.34! .46,0!").at(x, y, width)
    s.part(shape, BONE)
    with s.inside(shape):
        for left in (-0.62, -0.12, 0.38):
            s.flat(poly([(0, -0.85), (left, 0), (left + 0.24, 0)]).at(x, y, width), colour)
    s.line(shape)
    s.flat(sym("0,-.38! .06,-.16 .16,0!").at(x, y, width), INK)


def torch(s, x, y, height, fire=CANDLE):
    s.rod([(x, y), (x, y - height)], darker(WOOD), 8)
    s.flame(x, y - height - 4, 58, fire)
    s.part(poly("-22,-10 22,-10 11,12 -11,12").at(x, y - height), "#5b5273")


def horned_skull(s, x, y, radius, colour=BRASS, eyes=None):
    """The workshop's badge."""
    with s.at(x, y):
        for _ in s.sides():
            s.part(tube(".6,-.4 1.25,-.8 1.15,-1.6", 0.56, 0).at(0, 0, radius), colour)
        s.skull(0, 0, radius, eyes, colour)


def shelf(s, left, y, width):
    for x in (left + 24, left + width - 24):
        s.inked(poly("-8,0 8,0 8,34 -8,16").at(x, y + 8), darker(WOOD))
    s.part(box(left, y, width, 15, 3), WOOD)


def books(s, left, y, count, seed):
    draw = random.Random(seed)
    for _ in range(count):
        width, height = draw.randint(17, 27), draw.randint(48, 72)
        s.inked(box(left, y - height, width, height, 3), draw.choice((RED, "#3f7f8c", "#7a4bb0", "#b9783a", "#4f8a55")))
        for band in (10, height - 12):
            s.line([(left + 5, y - band), (left + width - 5, y - band)], BRASS, 3)
        left += width


def open_book(s, x, y, width, cover, script):
    with s.at(x, y, width / 160):
        s.part(sym("0,-40! 86,-52! 90,6! 14,12! 0,18"), cover)
        for _ in s.sides():
            s.inked(blob("0,-46! 32,-62 76,-60! 80,-4! 34,-6 0,8!"), BONE)
            for row in (-44, -31, -18):
                s.line([(14, row + 4), (36, row - 3), (64, row - 3)], script, 4)


FLASKS = ("8,-62! 8,-42! 24,-30 26,-12 14,0!", "7,-66! 7,-40! 27,-4 22,0!", "12,-56! 12,-48! 19,-42 19,0!")


def potion(s, x, y, kind, colour):
    shape = sym(FLASKS[kind]).at(x, y)
    s.glow(x, y - 20, 52, colour, 0.45)
    s.inked(box(x - 8, shape.bounds()[1] - 9, 16, 12, 2), "#c99a5e")
    s.flat(shape, "#cfe3ee", 0.55)
    with s.inside(shape):
        s.flat(box(x - 30, y - 30, 60, 30), colour)
    s.line(shape, width=4)
    s.line([(x - 10, y - 22), (x - 12, y - 11)], IVORY, 4, 0.8)


def coins(s, x, y, count):
    for index in range(count):
        s.inked(box(x - 19 + 3 * math.sin(index * 2), y - 10 - index * 9, 38, 10, 4), BRASS, 3)


def sword(s, x, y, length, turn):
    with s.at(x, y, length / 120, turn):
        s.part(poly("0,10 10,-8 10,-84 -10,-84 -10,-8"), STEEL)
        s.rod("0,-88 0,-112", WOOD, 7)
        s.rod("-22,-86 22,-86", BRASS, 7)
        s.inked(oval(0, -117, 7), BRASS)


def vortex(s, x, y, radius, colour):
    s.glow(x, y, radius * 1.6, colour, 0.9)
    s.flat(oval(x, y, radius), darker(colour, 0.75))
    for arm in range(6):
        spine = [polar(radius * (0.12 + step * 0.22), arm * 60 + step * 48) for step in range(5)]
        s.flat(tube(spine, radius * 0.26, 0).at(x, y), colour if arm % 2 else lighter(colour, 0.55))
    s.glow(x, y, radius * 0.55, INK, 1)
    s.flat(oval(x, y, radius * 0.2), INK)
    s.flat(star(x, y, radius * 0.16, radius * 0.04, 4), IVORY)


def gilt_frame(s, outline):
    s.line(outline, INK, 12)
    s.line(outline, BRASS, 4)


def spotlight(s, source, x, y, radius, colour=LAMPLIGHT):
    """A beam from the point `source` onto a pool of light at (x, y)."""
    s.wash(poly([source, (x + radius, y), (x - radius, y)]), colour + "70", colour + "14")
    s.glow(x, y, radius * 1.3, colour, 0.5, 0.25)
