"""The undead: none of them is at rest."""

from artkit import CANDLE, INK, MAGIC, RED
from sketch import BONE, BRASS, STEEL, WOOD, darker, lighter
from sketch.shapes import arch, blob, box, leaf, oval, poly, puff, sym, tube

from . import parts


def lantern_ghost(s):
    sheet = "#e6e4fa"
    s.part(tube("70,0 112,-4 126,-30", 38, 24), sheet)
    s.part(blob("10,-126 76,-98 98,-20 92,60 112,112 160,118! 118,154 56,150! 32,128! 8,152! -20,124! -50,142! -72,70 "
                "-78,-20 -56,-98"), sheet)
    s.rod(oval(16, -156, 44, 12, 10), BRASS, 7)
    with s.at(2, -40):
        for _ in s.sides():
            s.bead_eye(32, 0, 15)
            parts.blush(s, 54, 28)
        s.mouth(sym("0,28 20,26! 14,48 0,54"))
        s.inked(tube("2,46 4,70", 20, 22), "#e8637a")
    s.rod("-70,40 -106,-20 -140,-34", WOOD, 5)
    s.line("-138,-34 -138,0", width=3)
    s.inked(box(-154, -6, 32, 76, 4), "#4a3040")
    s.light(oval(-138, 32, 33, 31), MAGIC, 1.1)
    for bulge in (-18, 18):
        s.line([(-138 + bulge / 2, 2), (-138 + bulge, 32), (-138 + bulge / 2, 62)], width=2.5, opacity=0.5)
    s.part(tube("-44,34 -80,30", 34, 26), sheet)


def skeleton_soldier(s):
    with s.at(-112, 46, turn=-14):
        s.part(poly("0,-176 17,-148 17,-106 6,-98 17,-88 17,-24 -17,-24 -17,-148"), STEEL)
        s.line("0,-140 0,-30", width=3, opacity=0.4)
        s.rod("0,-20 0,24", WOOD, 10)
        s.rod("-30,-22 30,-22", BRASS, 9)
    for _ in s.sides():
        parts.bone(s, (22, 112), (34, 154), 12)
        s.part(blob("16,175! 18,150! 48,148! 68,162 70,175!"), "#6a4038")
    parts.bone(s, (-40, 40), (-76, 64), 11)
    parts.bone(s, (-76, 64), (-108, 48), 11)
    s.part(sym("42,20! 44,60 26,88!"), "#30284a")
    for y, half in ((38, 42), (58, 38), (77, 28)):
        s.rod([(-half, y - 4), (0, y + 3), (half, y - 4)], BONE, 8)
    s.rod("0,20 0,96", BONE, 9)
    s.part(poly("-38,92 38,92 46,126 22,116 8,134 -12,118 -44,128"), RED)
    s.skull(0, -52, 80, MAGIC)
    s.line("52,-18 62,-6! 54,2", width=3)
    with s.at(4, -86, turn=8):
        s.part(tube("0,-60 30,-84 74,-66", 26, 0), RED)
        s.part(sym("0,-66 56,-48 80,0!"), "#8590ad")
        s.part(box(-92, -8, 184, 20, 9), STEEL)
        parts.spots(s, "-60,2 0,2 60,2", 4, INK)
    s.part(oval(88, 82, 54), STEEL)
    s.inked(oval(88, 82, 42), WOOD)
    for x in (68, 108):
        s.line([(x, 46), (x, 118)], width=3)
    s.part(oval(88, 82, 14), STEEL)
    s.rod("108,62 160,30", BONE, 3)
    s.inked(leaf(150, 36, 30, 58), RED)


def hopping_corpse(s):
    skin, robe = "#a4d4c4", "#3f68b8"
    with s.at(24, -4, turn=5):
        s.rod("60,-70 104,-40 112,10 132,44", "#4f4670", 12)
        for x in (-20, 24):
            s.part(blob("-26,18! -20,2 0,-10! 18,-10! 18,18!").at(x, 150), "#4f4670")
        s.part(tube("-20,26 -124,18", 38, 48), darker(robe))
        s.part(sym("40,0! 58,70 68,140! 0,146"), robe)
        s.rod("-62,132 0,138 62,132", RED, 7)
        s.inked(box(-6, 76, 46, 40, 4), BRASS)
        s.flat(puff(17, 96, 15, 11, 5), RED)
        s.part(tube("20,44 -96,56", 42, 54), robe)
        for x, y in ((-146, 18), (-118, 58)):
            s.teeth([(x - 22, y + 16), (x - 10, y + 20)], 18, 10)
            s.part(blob("6,-16! -22,-14 -32,14 -12,20 6,14!").at(x, y), skin)
            s.inked(box(x, y - 26, 16, 52, 6), BONE)
        s.part(oval(0, -50, 78, 68), skin)
        for _ in s.sides():
            s.flat(oval(42, -40, 23), "#6a5a9c", 0.7)
            s.eye(42, -44, 16, "#e04058", look=(-0.25, 0))
        s.teeth("-20,-6 20,-6", 17, 12)
        s.line("-32,-8 0,-5 32,-8")
        s.part(arch(0, -116, 104, 46), RED)
        s.inked(oval(0, -166, 10), BRASS)
        s.part(sym("0,-124 90,-136! 72,-84! 0,-92"), "#4f4670")
        s.glow(-4, -70, 70, parts.SULPHUR, 0.5)
        s.inked(poly("-16,-118 18,-118 14,-24 -22,-28"), parts.SULPHUR)
        s.line("-8,-104 9,-104! 0,-104! 0,-90 -9,-80 7,-72 -10,-60 4,-52 -4,-38", RED, 4)


def _bandaged(s, shape, colour):
    left, top, width, height = shape.bounds()
    s.part(shape, colour)
    with s.inside(shape):
        for index, y in enumerate(range(int(top) + 12, int(top + height), 19)):
            tilt = 9 if index % 2 else -7
            s.line([(left, y - tilt), (left + width, y + tilt)], darker(colour, 0.6), 3)
    s.line(shape)


def mummy_prince(s):
    linen, lapis = "#e6d5ac", "#2f62b8"
    s.part(blob("40,90! 100,116 140,96 178,120! 144,116 104,138 40,112!"), linen)
    for _ in s.sides():
        _bandaged(s, tube("26,110 34,158 52,162", 42, 30), linen)
    _bandaged(s, tube("-46,44 -100,60 -132,30", 36, 30), linen)
    _bandaged(s, tube("46,44 104,40 134,6", 36, 30), linen)
    _bandaged(s, sym("52,10! 56,80 46,132!"), linen)
    s.rod("-136,170 -136,-70 -146,-104 -170,-106 -178,-80", BRASS, 9)
    parts.fist(s, -134, 28, 19, linen)
    for turn in (-70, 70):
        s.inked(leaf(148, -46, 38, turn), BRASS)
    s.light(oval(148, -46, 13, 17), parts.FROST)
    s.part(sym("62,14! 52,56 0,74"), BRASS)
    s.line("-44,40 0,58 44,40", lapis, 8)
    headdress = sym("0,-158 62,-142 100,-80 118,-10! 80,10! 74,56! 46,56! 40,0!")
    s.part(headdress, BRASS)
    with s.inside(headdress):
        for y in range(-130, 60, 30):
            s.line([(-130, y - 8), (0, y + 8), (130, y - 8)], lapis, 13)
    s.line(headdress)
    _bandaged(s, oval(0, -46, 66, 68), linen)
    s.inked(blob("-58,-66! 0,-64 60,-76! 60,-34! 0,-36 -58,-40!"), "#241a3a")
    s.light(oval(27, -53, 14), parts.FROST)
    s.line("-42,-54 -28,-49 -14,-53", parts.FROST, 5)
    s.mouth(blob("-22,-10! 24,-14! 14,4 -12,4"), "-6,-13", tooth=11)
    s.part(sym("0,-116 64,-104! 64,-86! 0,-96"), BRASS)
    s.part(sym("0,-162 16,-146 7,-112 0,-102"), "#35b5b0")


def pumpkin_knight(s):
    plate, cape = "#66688f", "#7a2458"
    s.part(blob("-50,-10! 60,-14! 130,30 186,110! 150,104! 152,150! 116,130! 100,168! 60,140! -70,150!"), cape)
    with s.at(-126, 0):
        s.glow(0, 80, 90, CANDLE, 0.4)
        s.part(poly("-22,16 22,16 22,146 0,176 -22,146"), STEEL)
        s.line("0,32 0,140", CANDLE, 6)
        s.rod("0,10 0,-46", cape, 10)
        s.part(sym("0,6 34,4 46,-10! 42,22! 0,24"), BRASS)
        s.inked(oval(0, -52, 11), BRASS)
    for _ in s.sides():
        s.part(tube("28,110 36,152", 42, 36), plate)
        s.part(blob("14,175! 18,148! 54,148! 78,175!"), lighter(plate, 0.2))
    s.part(tube("-60,36 -96,30 -120,-10", 34, 30), plate)
    parts.fist(s, -126, -18, 20, lighter(plate, 0.2))
    s.part(tube("60,36 100,66 66,98", 34, 30), plate)
    s.part(sym("56,92! 64,128! 0,136"), darker(plate, 0.1))
    s.part(sym("58,4! 62,56 44,100! 0,112!"), plate)
    s.light(poly("0,42 14,62 0,84 -14,62"), CANDLE, 0.8)
    for _ in s.sides():
        s.inked(tube("74,14 92,-10 98,-32", 20, 0), BONE)
        s.part(blob("40,34! 50,2 86,4 104,46!"), lighter(plate, 0.2))
    s.part(oval(0, 6, 40, 13), INK)
    s.flame(0, 8, 56)
    with s.at(8, -86, turn=7):
        s.part(tube("0,-54 4,-78 28,-88", 24, 12), "#5a8f45")
        for x, half in ((-46, 42), (46, 42), (0, 48)):
            s.part(oval(x, 0, half, 62), "#f07f2a")
        s.glow(0, 8, 90, parts.SULPHUR, 0.5)
        for _ in s.sides():
            s.inked(poly("12,-4 58,-32 50,4"), "#fff2a0")
        s.inked(sym("0,28! 14,18! 28,28! 62,14! 44,42! 28,38! 14,52! 0,44!"), "#fff2a0")


def reaper(s):
    robe = "#5f4aa0"
    for _ in s.sides():
        for x, y, length, turn in ((60, 30, 112, 112), (60, 14, 128, 88), (60, 0, 134, 64)):
            s.part(leaf(x, y, length, turn, 0.17), "#4a4070")
    s.rod("-122,172 -112,20 -128,-156", "#9a7060", 10)
    s.glow(-10, -160, 130, MAGIC, 0.4, 0.3)
    s.part(blob("-134,-168! -50,-188 50,-176 134,-116! 50,-146 -40,-150 -128,-132!"), "#cfeee4")
    s.line("-100,-144 -40,-156 50,-152 110,-128", MAGIC, 5)
    s.skull(-130, -150, 23, MAGIC)
    s.part(blob("-54,0! 54,0! 72,80 112,160! 72,146! 60,176! 30,150! 4,180! -20,150! -54,174! -60,140! -92,150! "
                "-68,80"), robe)
    s.flat(sym("16,30! 30,146! 0,168!"), "#241a3a")
    s.rod("-58,82 0,96 58,82", BRASS, 5)
    for _ in s.sides():
        s.part(blob("44,12! 108,34! 104,96! 76,70 48,60!"), robe)
    parts.fist(s, -112, 40, 17, BONE)
    s.part(blob("98,36! 124,40 150,26! 142,50 120,58 98,52!"), BONE)
    s.flame(128, 30, 72, MAGIC)
    s.part(blob("34,-142! 44,-116! 76,-76 88,-20 60,24 0,42! -60,24 -86,-24 -70,-86 -24,-128"), robe)
    opening = sym("0,-100! 50,-70 66,-20 42,14 0,28!")
    s.flat(opening, INK)
    s.line(opening, BRASS, 5)
    s.skull(0, -30, 46, MAGIC)
    s.light(poly("0,34 12,50 0,68 -12,50"), MAGIC, 0.8)


KINDS = (lantern_ghost, skeleton_soldier, hopping_corpse, mummy_prince, pumpkin_knight, reaper)
