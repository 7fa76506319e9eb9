"""Dragons, from the egg to the hoard."""

from artkit import CANDLE, INK
from sketch import BONE, BRASS, IVORY, MAW, darker, lighter
from sketch.shapes import Shape, along, blob, oval, polar, poly, puff, shard, sym, tongue, tube

from . import parts


def _profile(s, scales, horns, eye):
    """A head that roars to the left; the origin is its cheek."""
    parts.horn(s, "6,-40 34,-76 74,-92", 24, darker(horns, 0.15))
    s.part(poly("30,-24 84,-22 62,0 84,22 54,24 60,50 20,36"), horns)
    s.inked(poly("-84,4 0,0 0,34 -66,44"), MAW)
    s.teeth("-64,44 -42,38", -16, 13)
    s.part(blob("-80,44! -30,32 10,14! 30,36 -10,58 -60,60"), darker(scales, 0.08))
    s.teeth("-82,6 -60,10 -38,12", 17, 14)
    s.part(blob("-98,4! -102,-20 -84,-34 -52,-30! -26,-54 18,-54 48,-20 44,22 16,40! -8,16 -50,12"), scales)
    parts.horn(s, "22,-38 60,-56 100,-54", 26, horns)
    s.flat(oval(-82, -18, 6, 4, -20), INK)
    s.fierce_eye(-12, -20, 19, eye)
    s.line("-36,-18 -14,-32 14,-38", width=6)


def hatchling(s):
    scales, shell = "#7fd06a", "#f6ecd8"
    s.part(tube("70,130 130,124 150,84", 30, 8), scales)
    s.flame(152, 84, 46)
    for _ in s.sides():
        parts.bat_wing(s, 52, 50, 0.58, scales, "#ffd070", 14)
        s.part(tube("54,-70 76,-92 80,-118", 24, 0), BONE)
    s.part(oval(0, 70, 60, 60), scales)
    parts.belly(s, oval(0, 76, 34, 44), "#fff0b0")
    s.part(blob("-92,70! -62,98! -36,74! -6,104! 24,76! 54,100! 92,68! 88,130 50,170 0,177 -50,170 -88,130"), shell)
    parts.spots(s, "-50,134 -16,152 44,132", 13, "#b8a0e0")
    for _ in s.sides():
        parts.paw(s, 56, 92, 17, scales)
    s.part(sym("0,-100 62,-80 86,-22 66,28 0,46"), scales)
    s.flat(oval(0, 14, 46, 26), lighter(scales, 0.4))
    s.teeth("16,22", 12)
    s.line("-26,16 0,25 28,16", width=4)
    for _ in s.sides():
        s.eye(42, -26, 22, "#e08a20")
        s.flat(oval(11, 3, 3.5), INK)
        parts.blush(s, 64, 8, 11)
    s.part(blob("-54,6! -36,-34 0,-48 36,-34 54,6! 32,-6! 18,14! -2,-4! -20,14! -34,-4!").at(-10, -92, turn=-12), shell)
    s.flat(oval(-22, -118, 9), "#b8a0e0")


def potbelly_drake(s):
    scales = "#e0553f"
    with s.at(26, 0):
        parts.bat_wing(s, 44, 10, 0.66, scales, "#ffb060")
        parts.spikes(s, "40,-10 84,50 104,112", 26, BRASS)
        s.part(tube("60,134 124,146 148,100", 50, 8), scales)
        s.part(poly("0,-30 18,8 0,0 -18,8").at(148, 92, turn=8), BRASS)
        parts.paw(s, -52, 175, 31, darker(scales, 0.15))
        s.part(blob("-30,-30 44,-14 94,70 84,146 0,170 -78,146 -92,66"), scales)
        parts.belly(s, oval(-26, 90, 58, 68), "#ffdf9a")
        s.part(oval(58, 130, 34, 36), scales)
        parts.paw(s, 52, 175, 31, scales)
        s.part(tube("52,44 40,72 14,72", 28, 22), scales)
        s.teeth("4,78 16,82", 13, 10)
        with s.at(-2, -72, 1.14, 4):
            _profile(s, scales, BONE, parts.SULPHUR)
    s.flame(-76, -46, 112, CANDLE, -104)


def frost_wyvern(s):
    scales, web, ice = "#9ad4f5", "#5a7fe0", "#e6faff"
    with s.at(-14, 46, flip=True):
        parts.bat_wing(s, 0, 0, 1.14, darker(scales, 0.15), darker(web, 0.2), 28)
    parts.bat_wing(s, 26, 10, 1.3, scales, web, -14)
    s.part(tube("30,104 76,150 130,150 152,116", 46, 10), scales)
    for turn in (-24, 56, 16):
        s.part(shard(152, 118, 46, turn, 0.2), ice)
    for x, colour in ((-34, darker(scales, 0.2)), (26, scales)):
        s.part(tube([(x, 96), (x + 16, 128), (x, 158)], 42, 20), colour)
        parts.paw(s, x - 4, 175, 23, colour)
    s.part(blob("-44,-50! 6,-50! 12,10 54,60 48,112 -4,128 -54,96 -60,36"), scales)
    parts.belly(s, blob("-44,-30! -26,-30! -26,24 0,76 -8,122! -50,94 -57,36"), IVORY)
    s.light(poly("-34,26 -20,48 -34,72 -48,48"), parts.FROST)
    with s.at(-34, -86, turn=-6):
        for x, y, length, turn in ((-6, -30, 66, 4), (14, -22, 92, 36), (24, -4, 74, 72), (22, 16, 50, 108)):
            s.part(shard(x, y, length, turn, 0.16), ice)
        s.teeth("-76,30 -52,36", 24, 13)
        s.part(poly("-100,-6 -92,-44 -74,-14"), ice)
        s.part(blob("-118,24! -100,-8 -54,-26 -16,-52 30,-40 48,0 28,42 -24,50 -70,36"), scales)
        s.line("-114,24 -60,24 -20,26 2,14", width=4.5)
        s.teeth("-84,25 -56,25", 20, 13)
        s.fierce_eye(-10, -14, 20, "#3f7fff")
        s.line("-38,-12 -12,-27 18,-33", width=6)
    for x, y in ((-172, -40), (-140, -150), (120, -150)):
        s.sparkle(x, y, 13, parts.FROST)


def storm_serpent(s):
    scales, mane = "#38b8a8", "#f5784a"
    coils = "10,-70 92,-70 136,-10 96,46 0,50 -76,76 -70,132 10,148 96,128 150,142"
    s.part(tongue(140, 142, 58, 60), mane)
    parts.spikes(s, "50,-98 116,-86 160,-10 130,56", 30, mane, 20)
    s.part(tube(coils, 60, 16), scales)
    s.line("40,-56 86,-52 116,-10 86,30 0,34 -70,54 -94,104 -60,150 10,160 92,138", "#ffe6a0", 11, dashes="13 14")
    for x, y in along(coils, 2)[3:-3]:
        s.line([(x - 6, y - 6), (x, y + 1), (x + 8, y - 6)], darker(scales, 0.5), 3)
    s.part(tube("-56,70 -104,50 -126,62", 22, 18), scales)
    s.light(oval(-148, 44, 24), parts.SULPHUR, 1.1)
    s.teeth("-138,72 -124,68", -20, 12)
    s.part(tube("96,52 112,84 136,88", 22, 18), scales)
    s.teeth("130,94 142,92", 15, 10)
    for x, y, size in ((-130, 150, 48), (30, 100, 36)):
        s.part(puff(x, y, size, size * 0.5, 7), "#e6e4fa")
    with s.at(-42, -76, 1.1, -4):
        for turn in (40, 76, 112, 148):
            s.part(tongue(*polar(34, turn), 62, turn), mane)
        s.part(tube("34,-74 30,-90 34,-102", 13, 0), BRASS)
        s.part(tongue(-46, 54, 40, 190), mane)
        _profile(s, scales, BRASS, parts.SULPHUR)
        s.rod("-88,-10 -116,-24 -112,-58 -128,-78", BRASS, 3)
    parts.bolt(s, 148, -140, 70, 10)


def hoard_king(s):
    scales, web = "#4c4c5e", "#b8303f"
    for _ in s.sides():
        parts.bat_wing(s, 40, -30, 1.14, scales, web)
        s.part(blob("50,30! 130,0! 184,60! 156,56! 150,100! 124,84! 104,120! 60,90!"), darker(web, 0.2))
    s.part(sym("0,-20 66,10 92,90 84,150!"), scales)
    parts.belly(s, sym("0,0 36,20 50,90 44,150!"), BRASS)
    s.glow(0, 150, 190, parts.SULPHUR, 0.6, 0.25)
    s.part(blob("-180,176! -156,140 -118,112 -60,136 0,128 60,136 120,108 158,140 180,176!"),
           parts.SULPHUR)
    for x, y, _ in Shape("-146,162 -128,138 -24,152 4,164 28,146 128,134 146,160").points:
        s.inked(oval(x, y, 12, 6), BRASS, 2.5)
    for _ in s.sides():
        s.part(tube("66,50 96,92 80,136", 46, 38), scales)
        parts.paw(s, 80, 160, 31, scales)
        s.part(poly("56,-76 112,-70 88,-48 110,-22 78,-18 84,10 44,-6"), BRASS)
        parts.horn(s, "38,-96 76,-118 88,-154 70,-188", 36, BRASS)
    s.part(sym("44,-6! 40,44 22,66! 0,80!"), darker(scales, 0.1))
    s.light(sym("36,0! 30,40 0,56"), parts.EMBER, 0.9)
    s.teeth("-18,48 18,48", -17, 12)
    s.teeth("-30,10 -10,16 10,16 30,10", 19, 13)
    s.part(sym("0,-120 48,-108 72,-64 64,-28 46,-14! 44,6 24,16 0,18"), scales)
    s.line("-30,-16 -16,-38 0,-42 16,-38 30,-16", lighter(scales, 0.3), 4)
    for _ in s.sides():
        s.fierce_eye(38, -56, 21, parts.EMBER)
        s.part(tube("12,-56 38,-76 74,-86", 13, 0), BRASS)
        s.flat(oval(16, -8, 5, 7, 25), INK)
    s.crown(0, -108, 76, gem=parts.EMBER)


KINDS = (hatchling, potbelly_drake, frost_wyvern, storm_serpent, hoard_king)
