"""Things from the bottom of the sea."""

from sketch import BONE, BRASS, IVORY, MAW, darker, lighter
from sketch.shapes import Shape, blob, oval, poly, puff, star, sym, tube

from . import parts


def _fin(s, x, y, length, turn, colour):
    s.part(sym("0,-1! .16,-.84! .4,-.92! .42,-.7! .62,-.62! .14,0!").at(x, y, length, turn), colour)
    for ray in (-24, 0, 24):
        s.line(Shape("0,-.2 0,-.72", closed=False).at(x, y, length, turn + ray), darker(colour, 0.5), 3)


def pufferfish(s):
    skin, fin = "#f5c04e", "#f0784a"
    _fin(s, 90, 30, 86, 84, fin)
    with s.at(-12, 24):
        for angle in range(0, 360, 24):
            s.part(poly("-13,-96 0,-134 13,-96").at(0, 0, turn=angle), BONE)
        body = oval(0, 0, 108, 104)
        s.part(body, skin)
        with s.inside(body):
            s.flat(oval(-8, 86, 120, 66), "#fff2d0")
        s.line(body)
        for x, y in ((-30, -78), (8, -84), (44, -68), (76, -36)):
            s.light(oval(x, y, 7), parts.FROST)
        _fin(s, 68, 30, 52, 110, fin)
        with s.at(-16, 0):
            for _ in s.sides():
                s.eye(44, -22, 25, "#2f7fb8", 0.5)
                parts.blush(s, 58, 22, 16)
            s.part(oval(0, 26, 21, 18), "#f0708f")
            s.flat(oval(0, 26, 8, 7), MAW)
    parts.bubbles(s, "-150,-90 -130,-124 -158,-146", 14, parts.FROST)


def storm_jelly(s):
    bell = "#e890e8"
    for _ in s.sides():
        s.part(tube("84,10 124,54 118,98 160,118", 15, 5), darker(bell, 0.15))
        s.part(tube("56,10 78,70 60,116 88,164", 17, 5), "#8fa8ff")
        s.part(tube("20,10 32,60 14,110 30,150 20,176", 30, 6), lighter(bell, 0.35))
    s.part(puff(0, 12, 120, 32, 12), lighter(bell, 0.35))
    s.part(sym("0,-150 76,-126 116,-60 116,-6 70,8 0,12"), bell)
    s.glow(0, -96, 80, parts.SULPHUR, 0.7, 0.7)
    parts.bolt(s, 0, -102, 66)
    parts.shine(s, "-94,-62 -80,-96 -54,-120", 10)
    parts.spots(s, "62,-102 84,-78 44,-124", 9, lighter(bell, 0.6))
    for _ in s.sides():
        s.eye(44, -40, 19, "#5a49c4", 0.3)
        parts.blush(s, 78, -16)
        parts.bolt(s, 156, 30, 64, -16)
    s.line("-14,-16 -7,-9 0,-15! 7,-9 14,-16", width=4)


def hermit_crab(s):
    shell, conch = "#e8583f", "#8f7fd8"
    with s.at(40, 16, turn=24):
        for y, half, height in ((-138, 20, 38), (-98, 48, 34), (-46, 78, 46), (24, 104, 70)):
            for _ in s.sides():
                s.part(tube([(half * 0.7, y), (half + 24, y - 26)], 26, 0), BONE)
            s.part(oval(0, y, half, height), conch)
            stripe = [(-half * 0.8, y - height * 0.2), (0, y - height * 0.05), (half * 0.8, y - height * 0.5)]
            s.line(stripe, "#d8ccf5", 8)
    s.light(star(96, -14, 24, 11), parts.FROST, 0.9)
    for _ in s.sides():
        for spine in ("50,120 110,122 134,174", "40,130 76,140 88,176"):
            s.part(tube(spine, 24, 0), darker(shell, 0.12))
    with s.at(-8, 0):
        for _ in s.sides():
            s.rod("26,60 34,12", shell, 13)
            s.eye(36, -2, 22, "#2f4f9c", 0.6)
        s.part(oval(0, 98, 80, 52), shell)
        s.mouth(sym("0,98 32,90! 20,118 0,124"), "-14,94 14,94", tooth=12)
    claw = blob("0,40 -40,20 -50,-30 -30,-76 -4,-92! -8,-50 2,-22! 20,-44 26,-74! 46,-36 38,18")
    s.rod("-76,108 -120,98 -130,70", shell, 18)
    s.part(claw.at(-132, 42, 1.05, -4), shell)
    parts.shine(s, "-168,12 -162,-14 -152,-32", 6)
    s.rod("62,108 112,106", shell, 14)
    s.part(claw.at(132, 96, 0.58, 40), shell)


def anglerfish(s):
    skin, fin = "#3f6aa0", "#48c0b8"
    _fin(s, 110, 36, 78, 92, fin)
    _fin(s, 54, -36, 84, 36, fin)
    _fin(s, 56, 110, 62, 150, fin)
    s.rod("-20,-70 -34,-140 -90,-166 -134,-134", skin, 8)
    s.inked(blob("-124,-6! 10,0 20,80 -128,84! -104,40"), MAW)
    s.flat(oval(-46, 84, 56, 22), "#e8637a")
    for x, y, length in ((-112, -6, 36), (-84, 0, 46), (-54, 8, 34), (-26, 20, 28)):
        s.teeth([(x, y)], length, 19)
    for x, y, length in ((-140, 74, 60), (-104, 88, 44), (-70, 90, 40), (-36, 84, 34), (-8, 72, 26)):
        s.teeth([(x, y)], -length, 19)
    s.part(blob("-132,-8! -96,-60 -20,-88 64,-62 118,4 128,50 90,118 0,152 -100,140 -150,104 -158,64! -90,86 -24,78 "
                "14,48! -40,10"), skin)
    s.line("-140,92 -86,108 -16,100 28,62", lighter(skin, 0.3), 6)
    s.eye(-14, -34, 27, "#c8e860", 0.55, (-0.25, 0))
    _fin(s, 52, 52, 60, 104, fin)
    for x, y in ((44, -32), (68, -12), (90, 12)):
        s.light(oval(x, y, 6), parts.FROST)
    s.light(oval(-140, -108, 25), "#fff2a0", 1.15)


def kraken(s):
    skin, sucker = "#2fa89a", "#d0f8d8"
    s.rod("-160,170 -160,-120", BRASS, 8)
    with s.at(-160, -118):
        s.part(sym("0,-68! 10,-42! 5,-42! 5,-12! 18,-16 18,-36! 26,-56! 30,-14 20,2 0,6"), BRASS)
    for side in s.sides():
        raised = "60,60 130,50 164,0 150,-44 170,-66" if side < 0 else "60,60 136,40 164,-30 146,-96 116,-100 120,-74"
        parts.tentacle(s, raised, 46, darker(skin, 0.18), sucker)
        parts.tentacle(s, "50,70 96,132 150,150 176,116 156,96", 50, darker(skin, 0.06), sucker)
        s.part(blob("70,-60! 122,-60! 108,-36! 126,-16! 104,-6! 108,20! 70,16!"), "#e8709a")
    for _ in s.sides():
        parts.tentacle(s, "28,60 34,124 62,162 96,164", 50, skin, sucker)
    s.part(sym("0,-150 68,-128 96,-66 80,-4 86,44 54,82 0,92"), skin)
    parts.spots(s, "-52,-84 -70,-58 60,-80 44,-58 74,-56", 11, darker(skin, 0.25))
    for _ in s.sides():
        s.fierce_eye(42, 6, 28, parts.SULPHUR)
        s.line("10,4 40,-14 76,-24", width=7)
    s.mouth(sym("0,46 30,44! 20,70 0,76"), "-16,44 0,46 16,44", tooth=13)
    s.crown(0, -116, 100, gem="#ff6fa8")
    for x, y in ((-54, -171), (0, -184), (54, -171)):
        s.inked(oval(x, y, 8), IVORY)


KINDS = (pufferfish, storm_jelly, hermit_crab, anglerfish, kraken)
