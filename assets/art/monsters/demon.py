"""Demons: horns, wings and ill intent."""

from artkit import CANDLE, INK, RED
from sketch import BONE, BRASS, IVORY, MAW, STEEL, WOOD, darker, lighter
from sketch.shapes import blob, box, leaf, oval, poly, puff, star, sym, tube

from . import parts


def flying_eye(s):
    skin = "#9a55c8"
    s.part(tube("0,50 -18,104 24,136 60,118", 26, 7), skin)
    s.part(poly("0,-26 20,10 0,2 -20,10").at(66, 112, turn=50), "#e8508a")
    for _ in s.sides():
        parts.bat_wing(s, 62, -14, 0.9, skin, "#e8709a")
        s.part(tube("34,-76 50,-108 42,-138", 28, 0), BONE)
        s.rod("40,56 52,84", skin, 11)
        s.teeth("46,90 60,88", 16, 11)
    s.part(oval(0, -10, 84), skin)
    s.glow(0, -24, 90, parts.SULPHUR, 0.5)
    s.eye(0, -26, 46, "#ffb030", look=(-0.12, 0.05))
    s.part(blob("-54,-48! -34,-78 0,-86 34,-78 54,-48! 0,-56"), darker(skin, 0.15))
    s.mouth(sym("0,38 40,30! 24,56 0,62"), "-20,34 0,38 20,34", tooth=13)


def mimic(s):
    timber = "#a8623a"
    for _ in s.sides():
        s.part(tube("84,120 126,118 132,158", 26, 20), "#7a3f8f")
        parts.paw(s, 134, 175, 22, "#7a3f8f")
    s.inked(poly("-100,60 -92,-70 104,-40 100,60"), MAW)
    s.glow(0, 30, 120, parts.SULPHUR, 0.6)
    s.inked(puff(0, 54, 84, 30, 9), parts.SULPHUR)
    s.teeth("-88,58 -56,58 -24,58 56,58 88,58", -34, 28)
    s.part(poly("-112,56 112,56 102,158 -102,158"), timber)
    for y in (96, 128):
        s.line([(-104, y), (104, y)], width=3, opacity=0.5)
    for _ in s.sides():
        s.part(poly("80,56 112,56 102,158 74,158"), BRASS)
        parts.spots(s, "93,90 90,136", 4.5, INK)
    s.part(box(-116, 52, 232, 20, 5), BRASS)
    s.part(blob("-14,10! 30,14 52,60 46,112 18,146 -16,132 -14,96 -4,56"), "#f0708f")
    s.line("18,34 24,76 14,116", "#a83058", 4)
    with s.at(4, -56, turn=9):
        s.teeth("-90,6 -54,6 -18,6 18,6 54,6 90,6", 40, 32)
        s.part(sym("0,-96 80,-88 110,-54 114,0!"), timber)
        for _ in s.sides():
            s.part(blob("76,-90! 102,-72 114,-40 114,0! 86,0! 86,-50"), BRASS)
            s.fierce_eye(42, -48, 27, parts.SULPHUR)
        s.part(box(-118, -10, 236, 20, 5), BRASS)
        s.part(sym("16,-22! 16,10 0,22!"), STEEL)
        s.flat(tube("0,-8 0,8", 9, 4), INK)
    for x, y in ((-146, -20), (152, 24)):
        s.inked(oval(x, y, 13, 16, 20), parts.SULPHUR)


def _hound_head(s, fur, asleep=False, barking=False):
    for _ in s.sides():
        s.part(blob("18,-44! 40,-78 60,-94! 66,-56 52,-20!"), fur)
        s.flat(poly("38,-46 56,-72 54,-36"), RED)
    s.part(box(-46, 36, 92, 30, 12), RED)
    s.teeth("-30,62 0,64 30,62", 16)
    s.part(sym("0,-56 44,-44 62,0 52,38 0,54"), fur)
    if barking:
        s.mouth(sym("32,18! 26,52 0,64"), "-18,28 18,28", tooth=16)
    else:
        s.teeth("-20,32 20,32", 16, 12)
    s.part(sym("0,-6 24,2 38,22 20,34 0,26!"), lighter(fur, 0.35))
    s.inked(sym("0,0 13,3 0,16!"), INK)
    for _ in s.sides():
        if asleep:
            s.line("16,-18 30,-10 44,-18")
        elif barking:
            s.fierce_eye(29, -18, 17, CANDLE)
        else:
            s.eye(28, -18, 14, CANDLE, look=(0, -0.25))


def three_headed_hound(s):
    fur = "#6f6290"
    s.part(tube("70,140 130,136 152,104", 22, 14), fur)
    s.flame(156, 108, 64, parts.EMBER, 12)
    s.flame(0, -92, 86, parts.EMBER)
    for _ in s.sides():
        s.part(oval(78, 138, 32, 34), darker(fur, 0.15))
    s.part(sym("0,-20 84,10 82,90 56,160!"), fur)
    s.flat(sym("34,40! 26,96 0,126!"), lighter(fur, 0.35))
    for _ in s.sides():
        s.part(tube("54,84 46,154", 46, 38), fur)
        parts.paw(s, 46, 175, 29, fur)
    with s.at(-108, 0, 0.92, -22):
        _hound_head(s, fur, asleep=True)
    with s.at(108, -4, 0.92, 20):
        _hound_head(s, fur)
        s.inked(tube("4,34 6,58", 18, 20), "#e8637a")
    with s.at(0, -48, 1.12):
        _hound_head(s, lighter(fur, 0.08), barking=True)


def charmer(s):
    skin, hair, gown, rose = "#f2c4dc", "#d8407f", "#63389a", "#ff6fa8"
    for _ in s.sides():
        parts.bat_wing(s, 44, 66, 1.05, gown, "#9a55c8", 6)
    s.rod("40,150 104,160 136,132", gown, 7)
    heart = sym("0,-.45! .42,-.9 .95,-.45 .6,.3 0,.9!")
    s.part(heart.at(142, 120, 19, 200), rose)
    s.part(sym("0,-146 70,-122 96,-50 92,10 112,52! 70,56 40,30!"), darker(hair, 0.15))
    s.part(sym("26,14! 28,70! 62,120 80,166! 52,160! 28,176! 0,164!"), gown)
    s.flat(sym("0,84! 20,130 26,168! 0,160!"), hair)
    s.rod("-27,74 0,80 27,74", BRASS, 5)
    s.part(tube("30,36 60,62 36,80", 19, 15), skin)
    s.part(tube("-30,36 -62,56 -92,38", 19, 15), skin)
    s.light(heart.at(-116, 6, 27, -14), rose, 1.1)
    s.part(sym("0,-116 60,-96 72,-40 50,6 0,24"), skin)
    s.eye(31, -36, 18, "#b03fd0", 0.25)
    s.line("48,-50 60,-58")
    s.line("-14,-32 -32,-42 -50,-34! -58,-42")
    s.teeth("9,2", 10, 8)
    s.line("-14,0 2,4 18,-4", width=4)
    s.part(blob("0,-140 60,-122 82,-64 72,-18! 56,-66 26,-92! 4,-68 -34,-58! -30,-76! -56,-58 -72,-18! -82,-64 "
                "-60,-122"), hair)
    parts.shine(s, "-50,-104 -30,-120 -10,-124", 6)
    for _ in s.sides():
        parts.blush(s, 44, -10, 11)
        parts.horn(s, "44,-116 82,-130 92,-158 74,-184", 28, BONE)


def goat_priest(s):
    wool, robe = "#ddd0dc", "#a82f48"
    s.rod("-146,172 -146,-70", WOOD, 9)
    s.part(blob("-174,-122! -164,-90 -146,-82 -128,-90 -118,-122! -116,-80 -146,-62 -176,-80"), BRASS)
    s.flame(-146, -88, 76, parts.HEX)
    s.part(sym("50,0! 72,90 100,172! 0,176"), robe)
    s.part(sym("22,30! 30,174!"), "#503a6a")
    for y in (112, 148):
        s.flat(star(0, y, 15, 5, 4), BRASS)
    for _ in s.sides():
        s.part(blob("44,16! 128,44! 116,116! 86,84 52,72!"), robe)
        s.rod("126,46 115,112", BRASS, 6)
        s.part(blob("20,30! 50,-12! 110,-4! 84,34 40,50!"), "#503a6a")
    parts.fist(s, -144, 58, 17, "#4a3560")
    with s.at(142, 40, turn=10):
        s.part(box(-30, -44, 60, 78, 6), "#4a2a70")
        s.light(blob("-20,-6! 0,-18 20,-6! 0,6"), parts.HEX)
        s.flat(oval(0, -6, 3, 8), INK)
    for _ in s.sides():
        s.part(leaf(46, -62, 72, 112), wool)
        parts.horn(s, "22,-110 50,-158 96,-160 116,-120 96,-92 76,-112", 44, "#b8894e")
    s.part(sym("22,14! 20,52 0,90!"), IVORY)
    s.part(sym("0,-128 46,-112 62,-66 42,-14 30,20 0,32"), wool)
    s.line("-12,-4 0,6! 12,-4! 0,6! 0,16! -16,18! 0,16! 16,18", width=4)
    for _ in s.sides():
        s.fierce_eye(32, -56, 19, parts.SULPHUR, False)
        s.line("25,-52 42,-54", width=5)
    s.light(poly("0,-112 11,-94 0,-76 -11,-94"), parts.HEX)


def flame_tyrant(s):
    hide, char = "#c8383a", "#5a3648"
    for _ in s.sides():
        parts.bat_wing(s, 44, -44, 1.08, char, "#e8602e")
    for x, height, turn in ((-40, 96, -22), (40, 96, 22), (0, 104, 0)):
        s.flame(x, -82, height, CANDLE, turn)
    for _ in s.sides():
        s.part(tube("36,110 62,130 56,158", 52, 36), char)
        parts.paw(s, 60, 175, 30, char)
        s.part(tube("80,10 130,48 134,94", 58, 44), hide)
        s.part(box(108, 66, 52, 26, 6), char)
        s.glow(136, 120, 62, parts.EMBER, 0.7)
        parts.fist(s, 136, 120, 31, hide)
    s.part(sym("0,-30 86,-10 82,50 50,120!"), hide)
    s.part(sym("58,104! 56,128! 26,130! 0,164!"), char)
    s.skull(0, 120, 19, colour=BRASS)
    with s.neon(4):
        for _ in s.sides():
            s.line("10,66 34,58! 44,70! 66,48", parts.SULPHUR, 4)
            s.line("8,80 26,92", parts.SULPHUR, 4)
    s.light(poly("0,50 17,70 0,94 -17,70"), parts.SULPHUR, 1)
    for _ in s.sides():
        parts.spikes(s, "78,-16 110,-8 132,22", 28, BRASS, steps=1)
        s.part(blob("62,22! 72,-16 114,-10 138,36!"), char)
        parts.horn(s, "42,-80 90,-98 104,-142 78,-186", 42, BONE)
    s.part(sym("0,-108 52,-94 70,-48! 82,-30! 68,-20! 56,22 0,42"), hide)
    s.part(sym("0,-122! 16,-104! 50,-98! 62,-74! 20,-62! 0,-48!"), char)
    s.light(sym("0,-12 46,-22! 36,14 0,26"), CANDLE, 0.7)
    s.teeth("-14,-13 14,-13", 13)
    s.teeth("-32,14 32,14", -36, 16)
    for _ in s.sides():
        s.fierce_eye(34, -48, 20, parts.SULPHUR, False)


KINDS = (flying_eye, mimic, three_headed_hound, charmer, goat_priest, flame_tyrant)
