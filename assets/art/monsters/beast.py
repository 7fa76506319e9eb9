"""Beasts: fur, tusks and bad tempers."""

from artkit import CANDLE, INK, MAGIC
from sketch import BONE, BRASS, IVORY, MAW, STEEL, WOOD, darker, lighter
from sketch.shapes import blob, box, leaf, oval, polar, poly, star, sym, tongue, tube

from . import parts


def cheese_rat(s):
    fur, pink = "#9a8fb0", "#f5a0b0"
    s.part(tube("40,150 120,150 156,96 126,50 146,10", 17, 4), pink)
    s.part(sym("0,30 48,50 68,120 48,166 0,172"), fur)
    for side in s.sides():
        parts.paw(s, 44, 175, 24, pink)
        s.part(oval(84, -84, 52, 56, 20), fur)
        s.flat(oval(82, -80, 33, 38, 20), pink)
        if side > 0:
            s.line(oval(128, -52, 12), BRASS, 5)
    s.part(blob("-14,-76! -16,-104! 2,-88! 14,-108! 20,-76! 62,-54 82,-8! 98,8! 78,16! 50,48 0,60 -50,48 -78,16! "
                "-98,8! -82,-8! -62,-54"), fur)
    s.flat(oval(0, 26, 42, 28), lighter(fur, 0.55))
    s.inked(box(-14, 32, 28, 28, 4), IVORY)
    for _ in s.sides():
        s.eye(36, -18, 19, "#e04058", 0.55)
        s.line("0,58 0,26! 18,35 36,24", width=4)
        for tip in (22, 44):
            s.line([(52, 24), (116, tip)], width=3)
    s.inked(oval(0, 12, 13, 10), "#e8637a")
    s.glow(0, 110, 90, parts.SULPHUR)
    s.part(poly("-50,100 34,72 52,98 52,142 -50,142"), parts.SULPHUR)
    s.line("-50,100 52,98", width=3.5)
    parts.spots(s, "-18,122 8,112 24,128", 9, "#d9972a")
    for _ in s.sides():
        s.part(oval(52, 112, 14, 17), pink)


def tusk_boar(s):
    hide = "#a8653f"
    s.rod("146,50 172,36 170,14 156,22 182,28", hide, 6)
    for x, colour in ((-34, darker(hide)), (84, darker(hide)), (10, hide), (122, hide)):
        s.part(tube([(x, 100), (x + 2, 156)], 46, 32), colour)
        s.inked(poly("-18,0 18,0 20,20 3,20 0,10 -3,20 -20,20").at(x + 2, 155), "#3a2a48")
    s.part(blob("-90,-40! -84,-112! -52,-80! -24,-140! 0,-88! 48,-126! 52,-70! 108,-88! 100,-38! 152,-34! 126,20!"),
           "#6f3540")
    s.part(blob("-50,-50 40,-54 126,-6 152,66 118,128 20,138 -60,100"), hide)
    with s.neon(4):
        for x in (66, 94):
            s.line([(x, 6), (x + 16, 40), (x + 8, 76)], parts.EMBER, 7)
    with s.at(-56, 34):
        for _ in s.sides():
            s.part(blob("36,-74! 74,-102 104,-100! 100,-66 76,-40!"), hide)
        s.part(sym("0,-88 58,-68 88,-10! 104,20! 88,26! 70,72 0,96"), lighter(hide, 0.1))
        s.part(sym("26,-92! 20,-64! 0,-44!"), "#6f3540")
        s.line("-40,74 0,68 40,74")
        for _ in s.sides():
            s.eye(40, -20, 17, parts.EMBER, 0.8)
            s.part(tube("44,66 88,48 104,-14", 28, 0), IVORY)
        s.part(oval(0, 28, 42, 30), "#f0988a")
        for _ in s.sides():
            s.flat(oval(15, 28, 7, 12), MAW)


def moon_wolf(s):
    fur, ruff = "#5f77b8", "#dbe6fa"
    s.part(blob("50,166! 126,156 172,100 176,30 146,-34! 138,6! 118,-8! 122,40! 104,34! 100,90 50,116!"), fur)
    s.flat(blob("146,-28! 170,24 171,56! 156,42! 146,62! 137,10!"), ruff)
    with s.at(-26, 0):
        for _ in s.sides():
            s.part(oval(62, 132, 34, 40), darker(fur, 0.12))
        s.part(sym("50,20! 62,100 50,168!"), fur)
        for _ in s.sides():
            s.part(tube("32,80 30,158", 38, 32), fur)
            parts.paw(s, 32, 175, 25, ruff)
            s.part(blob("24,-104! 54,-150 88,-178! 98,-120 80,-66!"), fur)
            s.flat(blob("50,-104! 80,-150! 80,-90!"), "#2f3566")
        s.part(sym("64,10! 78,56! 52,54! 48,92! 24,82! 0,120!"), ruff)
        s.part(sym("0,-118 58,-102 88,-60! 124,-40! 100,-28! 122,0! 88,2! 94,28! 50,28 0,44"), fur)
        s.mouth(sym("42,-4! 32,34 0,52"), "-24,10 24,10", "-12,52 12,52", 19)
        s.part(sym("0,-46 20,-34 46,-10 34,10 14,12 0,4!"), ruff)
        s.inked(sym("0,-30 16,-26 0,-8!"), INK)
        for _ in s.sides():
            s.fierce_eye(48, -50, 23, parts.FROST)
        s.glow(0, -88, 40, parts.FROST)
        s.flat(blob("-19,-102! 0,-88 19,-102! 15,-78 0,-70 -15,-78"), IVORY)


def owl_bear(s):
    fur, down = "#7a5644", "#ecd3a4"
    for _ in s.sides():
        s.part(tube("52,100 62,152", 66, 54), fur)
        parts.paw(s, 66, 175, 36, darker(fur, 0.1))
        for x, y, turn in ((96, 44, 160), (120, 30, 140), (138, 8, 124)):
            s.part(leaf(x, y, 62, turn), down)
        s.part(tube("70,24 128,10 150,-44", 60, 48), fur)
        for x, turn in ((132, -16), (152, 4), (170, 24)):
            s.inked(leaf(x, -68, 40, turn, 0.2), IVORY)
        s.part(oval(151, -54, 30), fur)
        s.flat(oval(151, -50, 15, 13), "#d99a8a")
    s.part(sym("0,-30 84,0 102,80 72,146 0,158"), fur)
    s.flat(oval(0, 84, 62, 62), down)
    for x, y in ((-28, 66), (28, 66), (0, 88), (-28, 110), (28, 110)):
        s.line([(x - 11, y), (x, y + 11, True), (x + 11, y)], fur, 5)
    s.part(sym("0,-128 50,-124! 112,-172! 98,-138! 116,-136! 96,-98! 102,-40 80,6! 70,30! 46,20! 28,44! 0,30!"), fur)
    s.inked(sym("0,-74! 44,-104 84,-70 76,-16 34,4 0,-8!"), down)
    for _ in s.sides():
        s.glow(44, -50, 56, CANDLE)
        s.eye(44, -50, 27, "#ffb030", 0.5)
        s.part(tube("4,-64 50,-88 100,-116", 20, 0), IVORY)
    s.part(sym("0,-52 18,-34 12,-2 0,20!"), BRASS)


def minotaur(s):
    hide = "#9c4a38"
    s.rod("-140,170 -132,-110", WOOD, 11)
    with s.at(-134, -58, turn=2):
        for _ in s.sides():
            s.part(blob("6,-18! 26,-26 38,-48! 56,0 38,48! 26,26 6,18!"), STEEL)
        s.light(oval(0, 0, 11), parts.EMBER)
    with s.at(22, 0):
        for _ in s.sides():
            s.part(tube("34,104 46,150", 48, 34), darker(hide, 0.15))
            s.part(poly("26,152 66,152 72,175 22,175"), "#3a2a48")
        s.part(tube("-76,10 -116,54 -150,52", 54, 36), hide)
        s.part(tube("76,10 122,50 122,96", 58, 42), hide)
        s.part(sym("0,-40 84,-16 84,40 56,116!"), hide)
        s.line("-52,52 -22,60 0,48! 22,60 52,52", width=4)
        s.part(sym("62,100! 64,130! 28,128! 22,156! 0,164!"), "#3f5f7a")
        s.part(box(-64, 90, 128, 20, 6), "#4a3040")
        s.skull(0, 100, 18, colour=BRASS)
        parts.fist(s, -156, 52, 24, hide)
        s.part(box(98, 72, 48, 22, 5), BRASS)
        parts.fist(s, 122, 114, 27, hide)
        parts.spikes(s, "74,-22 106,-14 126,16", 28, IVORY, steps=1)
        s.part(blob("58,14! 70,-22 110,-16 132,30!"), "#6f7896")
        for _ in s.sides():
            s.part(leaf(54, -70, 54, 104), hide)
            parts.horn(s, "40,-100 96,-112 116,-146 102,-184", 38)
        s.part(sym("0,-128 52,-112 66,-60 54,0 0,20"), hide)
        s.part(sym("0,-146! 16,-130! 36,-136! 34,-104! 14,-106! 0,-86!"), "#3a2030")
        s.part(sym("0,-44 44,-34 56,0 36,28 0,32"), "#e8b092")
        s.line("-30,12 0,6 30,12", width=4)
        for _ in s.sides():
            s.fierce_eye(33, -66, 19, parts.EMBER)
            s.flat(oval(20, -16, 7, 9, 25), MAW)
        s.rod("-16,-10 -18,14 0,26 18,14 16,-10", BRASS, 5)


def manticore(s):
    fur, mane = "#eab04e", "#c23f3a"
    for _ in s.sides():
        parts.bat_wing(s, 56, -50, 1.0, "#8f3f78", "#c8609a")
    for x, y, size in ((96, 150, 20), (126, 144, 19), (150, 124, 18), (164, 98, 17), (168, 70, 16)):
        s.part(oval(x, y, size), "#8f3f78")
    s.light(blob("166,60 184,38 174,12 134,-2! 152,20 148,44"), MAGIC, 0.6)
    for _ in s.sides():
        s.part(oval(72, 132, 36, 40), darker(fur, 0.12))
    s.part(sym("62,20! 70,100 56,166!"), fur)
    for _ in s.sides():
        s.part(tube("40,80 40,152", 48, 42), fur)
        s.inked(box(17, 124, 46, 14, 4), mane)
        parts.paw(s, 42, 175, 32, fur)
    for angle in range(15, 360, 30):
        s.part(tongue(*polar(66, angle), 74, angle).at(0, -26), darker(mane, 0.2))
    s.part(star(0, -26, 122, 94, 12), mane)
    for _ in s.sides():
        s.part(oval(62, -88, 21), fur)
        s.flat(oval(62, -88, 10), darker(mane))
    s.part(sym("0,-100 56,-84 78,-28 60,30 0,58"), fur)
    s.mouth(sym("38,4! 30,42 0,56"), "-22,16 22,16", "-12,56 12,56", 20)
    for _ in s.sides():
        s.inked(oval(21, 4, 25, 17), BONE)
        s.fierce_eye(38, -42, 21, MAGIC)
        s.line("12,-48 18,-58 58,-70", width=6)
    s.inked(sym("0,-22 18,-19 0,0!"), MAW)
    s.crown(0, -98, 92, gem=MAGIC)


KINDS = (cheese_rat, tusk_boar, moon_wolf, owl_bear, minotaur, manticore)
