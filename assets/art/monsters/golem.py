"""Golems: made of whatever was lying about, and woken with a spark."""

from artkit import CANDLE, INK, MAGIC, RED
from sketch import BONE, BRASS, IVORY, STEEL, darker, lighter
from sketch.shapes import arch, blob, box, oval, poly, puff, shard, star, sym, tube

from . import parts


def clay_pot(s):
    clay = "#d8854f"
    for _ in s.sides():
        s.part(tube("36,120 42,158", 34, 32), darker(clay, 0.15))
        s.part(arch(46, 175, 54, 24), clay)
    s.rod("-84,10 -132,24 -128,72 -88,84", clay, 17)
    s.rod("84,40 128,26 140,-18", clay, 17)
    s.part(oval(141, -28, 19), clay)
    body = sym("52,-64! 50,-36! 92,0 102,60 76,120 44,140!")
    s.part(body, clay)
    with s.inside(body):
        s.flat(box(-110, 86, 220, 28), "#35908f")
        s.line([(x, 100 + (7 if x % 40 else -7), True) for x in range(-100, 101, 20)], BONE, 4)
    s.line(body)
    s.part(box(-68, -78, 136, 24, 11), lighter(clay, 0.15))
    s.flame(30, -78, 74, parts.FROST, 22)
    with s.at(-34, -100, turn=-28):
        s.part(oval(0, -32, 13), clay)
        s.part(sym("0,-28 42,-18 62,6!"), "#35908f")
    for _ in s.sides():
        s.flat(oval(38, 22, 21, 23), INK)
        s.light(oval(37, 23, 11), parts.FROST)
    s.flat(oval(0, 60, 10, 13), INK)
    s.line("56,-28 52,-12! 68,-6! 70,10", width=3.5)
    parts.shine(s, "-82,24 -74,2 -58,-14", 6)


def mossy_boulder(s):
    rock, moss = "#9a9cb0", "#7cc05a"
    for _ in s.sides():
        s.part(poly("20,110 70,110 82,175 16,175"), darker(rock, 0.15))
    s.part(poly("-84,-70 0,-96 88,-66 96,40 54,128 -54,128 -94,40"), darker(rock, 0.08))
    for _ in s.sides():
        s.part(poly("108,0 156,0 164,70 112,70"), darker(rock, 0.15))
        s.part(poly("78,-62 124,-86 168,-52 170,4 120,22 84,-6"), rock)
        s.part(poly("102,70 140,54 180,74 186,140 160,168 106,164 92,120"), rock)
        for x in (126, 154):
            s.line([(x, 134), (x + 1, 164)], width=4)
        s.line("170,88 150,96! 154,110", width=3)
    s.part(blob("-76,-62! -100,-88 -130,-92 -170,-60 -168,-34 -148,-44 -134,-26 -116,-46 -94,-38"), moss)
    s.part(poly("-52,-104 -20,-124 44,-118 60,-80 56,-14 -56,-14 -62,-70"), lighter(rock, 0.12))
    s.flat(poly("-48,-78 0,-68 48,-78 46,-48 -46,-48"), INK)
    for _ in s.sides():
        s.light(oval(24, -60, 9), MAGIC, 1.8)
    s.part(poly("-64,-38 -34,-38 -28,-28 28,-28 34,-38 64,-38 54,8 -54,8"), rock)
    s.part(blob("-58,-100 -24,-132 44,-126 62,-96 42,-92 26,-102 8,-90 -14,-102 -38,-90"), moss)
    s.rod("14,-128 16,-152", moss, 3)
    s.inked(puff(16, -160, 17, 17, 5), "#ff9fc0")
    s.flat(oval(16, -160, 6), parts.SULPHUR)
    with s.neon(5):
        s.line("0,66 10,60 12,76 -8,84 -20,60 4,40 30,62 22,96", "#a8ffd4", 6)


def boiler_guard(s):
    copper, iron = "#d08a48", "#66708f"
    s.part(poly("50,-20 54,-110 84,-110 80,-20"), iron)
    s.part(box(46, -124, 46, 18, 4), copper)
    for x, y, size in ((84, -146, 18), (118, -164, 25)):
        s.inked(puff(x, y, size, size * 0.75, 6), "#e6e4fa")
    s.part(box(-92, 126, 184, 49, 24), "#3f3a58")
    for x in (-64, -21, 21, 64):
        s.inked(oval(x, 151, 14), STEEL)
    s.rod("-80,10 -132,22 -144,-24", iron, 18)
    s.part(poly("-174,-50 -144,-146 -114,-50"), STEEL)
    for y, half in ((-70, 23), (-92, 16), (-112, 10)):
        s.line([(-144 - half, y + 4), (-144 + half, y - 4)], width=3.5)
    s.part(box(-176, -52, 64, 26, 6), copper)
    s.rod("80,10 134,24 146,66", iron, 18)
    with s.at(146, 70):
        for _ in s.sides():
            s.part(tube("6,0 30,26 10,62", 22, 0), STEEL)
        s.part(oval(0, 0, 18), copper)
    s.part(sym("0,-40 70,-28 94,30 88,100 66,132!"), copper)
    for _ in s.sides():
        s.part(star(90, 4, 31, 24, 10), iron)
        s.inked(oval(90, 4, 9), BRASS)
        parts.spots(s, "70,52 70,80 62,110", 4.5, darker(copper, 0.6))
    s.part(arch(0, 118, 102, 96), iron)
    s.light(arch(0, 108, 78, 74), parts.EMBER, 1)
    for x in (-20, 0, 20):
        s.line([(x, 40), (x, 108)], width=6)
    with s.at(-8, -24):
        s.rod("0,-90 -6,-122", iron, 4)
        s.inked(oval(-7, -128, 9), RED)
        s.part(arch(0, 0, 124, 100), iron)
        s.part(box(-68, -12, 136, 22, 7), BRASS)
        s.part(oval(-20, -50, 29), BRASS)
        s.light(oval(-20, -50, 18), parts.SULPHUR)
        s.inked(oval(32, -44, 16), BRASS)
        s.light(oval(32, -44, 8), parts.SULPHUR)


def _faceted(s, shape, colour):
    """A cut stone, with facets that meet a little above its middle."""
    left, top, width, height = shape.bounds()
    apex = (left + width * 0.42, top + height * 0.4)
    s.flat(shape, colour)
    for start, end in zip(shape.points, shape.points[1:] + shape.points[:1]):
        lit = (start.x + end.x) / 2 - apex[0] + (start.y + end.y) / 2 - apex[1] < 0
        facet = poly([start[:2], end[:2], apex])
        s.flat(facet, lighter(colour, 0.3) if lit else darker(colour, 0.18))
        s.line(facet, lighter(colour, 0.6), 1.5, 0.6)
    s.line(shape)


def crystal_sentinel(s):
    ice, deep = "#6fd0f0", "#7a7ff0"
    for _ in s.sides():
        for x, y, length, turn in ((88, -20, 104, 56), (78, -30, 136, 26)):
            _faceted(s, shard(x, y, length, turn, 0.17), deep)
        _faceted(s, poly("118,34 150,24 174,78 148,156 112,84"), ice)
        _faceted(s, poly("66,-36 112,-48 142,-10 116,22 72,16"), ice)
        _faceted(s, poly("44,108 62,126 48,158 34,128"), deep)
    _faceted(s, poly("-18,120 18,120 0,178"), ice)
    _faceted(s, poly("-62,-20 62,-20 74,26 28,108 -28,108 -74,26"), deep)
    s.light(poly("0,14 25,46 0,82 -25,46"), "#ff8fe0", 1.1)
    for length, turn in ((70, -30), (70, 30), (88, 0)):
        _faceted(s, shard(turn * 0.7, -98, length, turn), deep)
    _faceted(s, poly("-40,-120 40,-120 64,-76 42,-22 0,0 -42,-22 -64,-76"), ice)
    s.flat(poly("-54,-84 0,-68 54,-84 42,-48 0,-40 -42,-48"), "#241a4a")
    for _ in s.sides():
        s.fierce_eye(26, -60, 14, "#ff8fe0", False)
    s.sparkle(-44, -112, 16)


def gilded_colossus(s):
    jade, bronze = "#2fa898", "#b8793a"
    s.glow(0, -56, 170, CANDLE, 0.5)
    s.part(star(0, -56, 132, 104, 14), bronze)
    s.inked(oval(0, -56, 98), jade)
    for _ in s.sides():
        s.part(poly("18,120 66,120 70,152 84,175 14,175"), bronze)
    s.part(sym("88,6! 78,70! 54,96! 64,132! 24,132! 20,156!"), BRASS)
    s.inked(box(-56, 96, 112, 16), jade)
    s.part(oval(0, 62, 29), bronze)
    s.light(oval(0, 62, 19), parts.FROST)
    for _ in s.sides():
        s.part(poly("66,-6 122,-12 150,-36 146,26 74,40"), BRASS)
        s.line("84,16 104,14! 104,2! 126,0! 126,16", jade, 5)
        s.glow(146, 58, 36, parts.FROST, 0.9, 0.5)
        s.part(box(118, 66, 58, 26, 4), jade)
        parts.fist(s, 147, 122, 38, BRASS)
        s.part(box(58, -84, 24, 58, 6), bronze)
        s.inked(oval(72, -16, 12), jade)
    s.part(sym("62,-112! 64,-16! 40,22!"), BRASS)
    s.part(sym("0,-176! 20,-138! 44,-156! 50,-128! 80,-146! 68,-96!"), lighter(BRASS, 0.15))
    s.light(poly("0,-140 13,-120 0,-102 -13,-120"), "#ff5a6a", 0.9)
    for _ in s.sides():
        s.light(poly("14,-62 52,-72 50,-50 18,-48"), parts.FROST, 0.9)
        s.line("8,-74 56,-86", width=7)
        s.line("40,-42 40,-22", jade, 6)
    s.part(poly("-7,-66 7,-66 14,-26 -14,-26"), lighter(BRASS, 0.15))
    s.inked(box(-28, -12, 56, 18, 3), IVORY)
    for x in (-14, 0, 14):
        s.line([(x, -12), (x, 6)], width=3)


KINDS = (clay_pot, mossy_boulder, boiler_guard, crystal_sentinel, gilded_colossus)
