"""Slimes: whatever they swallowed last is still in there."""

from artkit import CANDLE, INK, MAGIC, RED
from sketch import BRASS, IVORY, STEEL, darker, lighter
from sketch.shapes import arch, blob, box, leaf, oval, poly, star, sym, tube

from . import parts


def dewdrop(s):
    jelly = "#5fe0a0"
    s.part(blob("-120,172! -146,160 -116,140! -112,70 -66,6 -20,-30 -8,-76 34,-96 62,-70! 34,-62 38,-24 90,30 116,90 "
                "118,142! 150,158 126,174 0,177"), jelly)
    s.glow(0, 130, 90, "#eaffb0", 0.7, 0.45)
    s.light(blob("72,-56! 84,-32 72,-20 60,-32"), jelly)
    parts.shine(s, "-88,76 -72,42 -48,16", 11)
    parts.bubbles(s, "74,128 88,104 -70,142", 11, IVORY)
    for _ in s.sides():
        s.bead_eye(38, 74, 15)
        parts.blush(s, 66, 102, 15)
    s.mouth(sym("0,102 22,98! 15,120 0,127"), "-9,99", tooth=12)


def jelly_cube(s):
    jelly = "#62c4f0"
    body = blob("-128,-34 -112,-56 -76,-84 -50,-90 116,-88 138,-66 136,110 156,140 112,172 -110,175 -150,166 -128,136")
    s.part(body, jelly)
    with s.inside(body):
        s.flat(poly("88,-40 150,-96 170,150 90,190"), darker(jelly, 0.25))
        s.flat(poly("-140,-40 88,-40 146,-96 -70,-100"), lighter(jelly, 0.45))
        with s.faded(0.5):
            s.skull(-70, 122, 30)
            parts.bone(s, (10, 146), (60, 124))
            s.inked(poly("-12,0 12,0 12,62 0,84 -12,62").at(40, -66, turn=20), STEEL)
        s.light(oval(108, 60, 13, 16), parts.SULPHUR)
    s.line(body)
    with s.at(40, -66, turn=20):
        s.part(box(-12, -54, 24, 54), STEEL)
        s.rod("0,-58 0,-92", RED, 10)
        s.rod("-30,-56 30,-56", BRASS, 9)
        s.inked(oval(0, -98, 9), BRASS)
    s.line("12,-70 38,-62 70,-62")
    parts.shine(s, "-110,10 -108,-18 -80,-24", 9)
    parts.bubbles(s, "56,84 68,58 -104,70", 10, IVORY)
    with s.at(-22, 30):
        for _ in s.sides():
            s.eye(40, 0, 21, "#2f4f9c", 0.45, (0.2, 0))
        s.line("-22,50 -8,43 8,50 22,43")


def dumpling_stack(s):
    with s.at(0, 175):
        s.part(sym("0,-132 80,-112 122,-50 128,-14 100,0!"), "#9ad65a")
        parts.shine(s, "-102,-50 -90,-78 -72,-94")
        for _ in s.sides():
            s.line("58,-70 30,-58! 58,-46", width=6)
        s.inked(box(-26, -38, 52, 20, 8), IVORY)
        for x in (-9, 9):
            s.line([(x, -38), (x, -18)], width=3)
        s.inked(blob("98,-112! 108,-90 98,-80 88,-90"), parts.FROST)
    with s.at(-18, 68, turn=-8):
        for _ in s.sides():
            s.part(tube("70,-44 108,-54 122,-78", 32, 22), "#fff0d0")
        s.part(sym("0,-112 62,-96 92,-46 88,-8 50,6 0,0"), "#fff0d0")
        for _ in s.sides():
            s.eye(31, -54, 16, "#8a5634", look=(0.1, -0.3))
        s.mouth(oval(0, -22, 10, 12))
    with s.at(4, -34, turn=12):
        s.part(sym("0,-104! 16,-88 54,-68 68,-30 54,0 0,4"), "#ff94bc")
        parts.shine(s, "-50,-42 -42,-60 -26,-72", 7)
        for _ in s.sides():
            s.line("14,-40 25,-51 36,-40")
        s.mouth(sym("0,-28 18,-30! 11,-12 0,-8"))
        s.line("0,-118 6,-136 20,-144", "#4f8a55", 5)
        s.light(oval(0, -110, 16), "#ff4a60")


def magma_snail(s):
    lava, basalt = "#ff8a3a", "#725a72"
    for x, y, height, turn in ((30, -92, 62, -24), (84, -92, 62, 24), (56, -94, 92, 0)):
        s.flame(x, y, height, CANDLE, turn)
    for spine in ("-120,-10 -140,-50 -146,-78", "-80,-10 -72,-56 -66,-88"):
        s.part(tube(spine, 22, 14), lava)
    s.part(blob("-100,-30 -50,-4 -30,80 80,116 150,136 186,170! 90,176 -120,176 -166,166 -144,134 -160,60 -150,0"),
           lava)
    s.glow(-60, 156, 110, parts.SULPHUR, 0.8, 0.25)
    shell = poly("20,-96 92,-96 112,-40 150,10 160,84 124,136 10,140 -36,96 -34,20 2,-36")
    s.part(shell, basalt)
    for crack in ("-32,30 -8,40! -4,62", "128,-14 108,-8! 104,-24", "20,138 28,116! 50,112", "156,70 140,84"):
        s.line(crack, width=3.5)
    with s.neon(4):
        s.line("60,60 76,48 88,70 62,94 28,66 46,18 98,14 128,66 100,118", lava, 7)
    s.part(blob("16,-100! 96,-100! 104,-62 90,-56 80,-72 68,-34 52,-34 44,-68 28,-56 10,-62"), parts.SULPHUR)
    s.eye(-148, -88, 23, RED, 0.4)
    with s.at(-64, -98, flip=True):
        s.eye(0, 0, 23, RED, 0.4)
    s.mouth(blob("-140,36! -104,44 -66,32! -80,70 -106,80 -130,66"), "-120,40 -86,38", tooth=15)
    parts.shine(s, "-138,12 -128,-6 -112,-14", 7)


def slime_king(s):
    jelly = "#b07bf0"
    s.part(sym("100,0! 160,70 188,168! 0,172"), RED)
    s.part(sym("0,-112 80,-90 126,-10 146,90 152,150 120,174 84,168 50,178 0,172"), jelly)
    s.glow(0, 124, 100, "#ffb0f0", 0.8, 0.5)
    parts.bubbles(s, "-92,132 -70,150 96,136", 12, IVORY)
    parts.shine(s, "-100,-26 -86,-56 -62,-78", 10)
    for _ in s.sides():
        s.part(blob("10,86! 70,62 122,10! 150,26 152,62 100,102 50,112"), IVORY)
        for x, y in ((60, 90), (98, 72), (130, 44)):
            s.flat(leaf(x, y + 8, 17), INK)
        s.eye(42, -26, 21, "#5a2fa8", 0.45)
        s.part(tube("20,-58 48,-68 76,-58", 16, 0), IVORY)
    s.mouth(oval(0, 36, 17, 15))
    for _ in s.sides():
        s.part(tube("6,12 40,26 70,18 80,-4", 28, 0), IVORY)
    s.part(oval(0, 102, 26), BRASS)
    s.light(oval(0, 102, 15), MAGIC)
    s.part(arch(4, -104, 96, 56), RED)
    s.crown(2, -94, 126, 3, MAGIC)
    s.rod("-150,140 -164,-40", BRASS, 8)
    s.light(star(-165, -62, 25, 13), MAGIC, 0.7)
    s.part(oval(-152, 92, 22, 19), jelly)


KINDS = (dewdrop, jelly_cube, dumpling_stack, magma_snail, slime_king)
