"""Plants that have given up on standing still."""

from artkit import INK, RED
from sketch import BONE, BRASS, IVORY, MAW, darker, lighter
from sketch.shapes import Shape, blob, box, leaf, oval, poly, puff, star, sym, tube

from . import parts

GREEN = "#5cb854"


def _veined_leaf(s, x, y, length, turn, colour=GREEN):
    s.part(leaf(x, y, length, turn), colour)
    s.line(Shape("0,-.1 0,-.78", closed=False).at(x, y, length, turn), darker(colour, 0.55), 3)


def screaming_radish(s):
    root = "#f6e6d8"
    for length, turn in ((104, -58), (104, 58), (128, -26), (128, 26)):
        _veined_leaf(s, 0, -44, length, turn)
    s.rod("0,-50 -4,-110 4,-146", GREEN, 5)
    s.light(puff(4, -152, 22, 22, 5), parts.SULPHUR)
    for side in s.sides():
        s.part(tube("70,54 112,36 128,-6", 24, 5), root)
        s.part(tube("26,116 40,156 70,172" if side < 0 else "26,116 62,138 96,128", 32, 6), root)
    body = sym("0,-56 62,-38 88,24 68,96 24,136 0,156!")
    s.part(body, root)
    with s.inside(body):
        s.flat(puff(0, -50, 110, 50, 10), "#d8558f")
    s.line(body)
    for _ in s.sides():
        s.line("54,12 24,26! 54,36", width=6)
        s.inked(blob("60,36! 84,54 82,70 66,64"), parts.FROST, 3)
        s.line("142,40 166,32", IVORY, 4, 0.8)
        s.line("138,66 164,72", IVORY, 4, 0.8)
    s.mouth(sym("0,46 30,56 34,92 0,108"), "-10,46 10,46", tooth=13)


def toadstool(s):
    stalk, cap = "#efdcc0", "#9a4fd0"
    for x, size in ((-134, 1.0), (140, 0.75)):
        s.part(box(-9, -32, 18, 32, 6).at(x, 175, size), stalk)
        s.part(sym("0,-62 24,-52 32,-28! 0,-24").at(x, 175, size), cap)
    for _ in s.sides():
        s.part(oval(38, 162, 28, 14), darker(stalk, 0.15))
        s.part(tube("58,84 88,104 92,126", 24, 20), stalk)
    s.inked(oval(0, -14, 136, 32, -7), "#63407f")
    s.part(sym("46,-40! 66,60 72,124 46,158 0,162"), stalk)
    s.inked(sym("52,4! 70,32! 46,26! 34,40! 14,28! 0,40!"), lighter(stalk))
    with s.at(0, -14, turn=-7):
        dome = sym("0,-140 74,-120 128,-62 158,-8 130,2 70,-12 0,-14")
        s.part(dome, cap)
        for x, y, size in ((-70, -76, 24), (14, -104, 18), (78, -62, 26), (-4, -48, 14), (-120, -26, 11)):
            s.light(oval(x, y, size, size * 0.78, x / 3), "#c8ff70", 0.9)
    for _ in s.sides():
        s.eye(29, 66, 17, "#7a3fd0", 0.6)
        parts.blush(s, 48, 98, 11)
    s.teeth("12,111", 13)
    s.line("-20,106 2,113 26,102")
    for x, y in ((-150, 60), (152, 40), (-116, 92)):
        s.sparkle(x, y, 9, "#c8ff70")


def boxing_cactus(s):
    flesh, clay = "#4fb07a", "#d0703f"
    for spine, glove in (("-50,30 -112,26 -132,-30", (-134, -62)), ("50,44 104,66 134,36", (142, 14))):
        s.part(tube(spine, 40, 36), flesh)
        with s.at(*glove, turn=glove[0] / 12):
            s.part(box(-24, 20, 48, 22, 6), IVORY)
            s.part(oval(0, -6, 39, 36), "#e0404a")
            s.line("-34,4 -14,2 -8,20", width=4)
            parts.shine(s, "-22,-20 -8,-29", 6)
    parts.spikes(s, "-66,0 -66,-70 -36,-118 36,-118 66,-70 66,10", 25, BONE)
    s.part(sym("0,-130 52,-110 70,-50 64,40 52,104!"), flesh)
    for x in (-36, 0, 36):
        s.line([(x * 0.6, -116), (x, -80)], darker(flesh, 0.4), 4)
        s.line([(x, 40), (x * 0.9, 96)], darker(flesh, 0.4), 4)
    s.part(tube("62,-78 96,-96 122,-84", 16, 4), RED)
    s.part(sym("0,-84 66,-90! 70,-68! 0,-62"), RED)
    for _ in s.sides():
        s.eye(30, -36, 18, "#8a5634", 0.8)
    s.inked(box(-28, 0, 56, 24, 10), IVORY)
    for x in (-10, 10):
        s.line([(x, 0), (x, 24)], width=3)
    for turn in range(0, 360, 60):
        s.inked(leaf(-20, -140, 36, turn, 0.4), "#ff8fc0")
    s.light(oval(-20, -140, 11), parts.SULPHUR, 2)
    s.part(poly("-68,110 68,110 52,175 -52,175"), clay)
    s.part(box(-80, 92, 160, 30, 7), lighter(clay, 0.15))
    s.inked(star(0, 146, 19, 9), BRASS)


def _trap(s, colour):
    """A pair of jaws that open to the left."""
    s.inked(blob("-80,-40! 40,-20 40,30 -70,52! -40,6"), MAW)
    s.glow(-10, 8, 60, parts.SULPHUR, 0.8)
    s.part(tube("20,16 -30,24 -70,12 -96,26", 22, 8), "#f0708f")
    with s.at(0, 0, turn=-16):
        s.teeth("-72,34 -46,34 -20,34 6,34", -24, 20)
        s.part(blob("-88,32! 50,26! 34,66 -20,80 -68,66"), colour)
        s.rod("-86,34 44,30", "#e8508a", 8)
    with s.at(0, 0, turn=14):
        s.teeth("-86,-16 -58,-16 -30,-16 -2,-16", 28, 22)
        s.part(blob("-104,-16! -80,-70 -16,-96 50,-70 68,-10 52,24! 30,-12!"), colour)
        for x in (-70, -44, -18):
            s.flat(leaf(x, -18, 44, 16, 0.16), darker(colour, 0.4))
        s.fierce_eye(20, -52, 20, parts.SULPHUR)
        s.rod("-102,-16 28,-14 48,16", "#e8508a", 8)


def man_eater(s):
    parts.spikes(s, "10,140 70,70 92,0 70,-50", -22, BONE)
    s.part(tube("4,146 50,84 76,10 56,-56", 38, 28), GREEN)
    s.part(tube("-10,146 -60,120 -100,96", 18, 13), GREEN)
    s.part(tube("20,146 100,130 130,82", 18, 13), GREEN)
    for turn in (10, 50, 90, 130):
        s.part(leaf(40, -62, 108, turn), "#e8508a")
    with s.at(4, -62, 1.12):
        _trap(s, "#9ad04a")
    with s.at(-126, 84, 0.46, 10):
        _trap(s, "#58c898")
    with s.at(140, 62, 0.42, -24, flip=True):
        _trap(s, "#c8d850")
    for length, turn in ((80, -36), (80, 40), (112, -80), (112, 80)):
        _veined_leaf(s, 4, 154, length, turn, darker(GREEN, 0.1))


def elder_tree(s):
    bark, crown = "#8f6244", "#3f9f68"
    for x, y, size in ((-112, -86, 72), (112, -86, 72), (0, -124, 104)):
        s.part(puff(x, y, size, size * 0.6, 9), darker(crown, 0.15))
    for _ in s.sides():
        for finger in ("146,60 176,74 182,104", "146,60 154,92 146,122", "146,60 124,82 120,106"):
            s.part(tube(finger, 20, 0), bark)
        s.part(tube("60,0 122,12 148,62", 46, 30), bark)
        s.part(tube("40,-50 74,-86 84,-128", 36, 0), bark)
        _veined_leaf(s, 124, -4, 40, 40, "#8fd860")
    s.part(sym("70,-80! 74,20 72,110 96,150 134,174! 76,172! 52,152! 40,176! 12,172! 0,150!"), bark)
    for _ in s.sides():
        s.line("58,40 56,100 70,140", darker(bark, 0.55), 4)
        s.inked(blob("10,-18! 58,-40! 56,-6 32,4"), INK)
        s.light(oval(36, -14, 10), "#c8ff70", 2)
        s.part(tube("8,-28 40,-46 74,-48", 20, 0), "#8fd860")
    s.part(sym("46,36! 56,78! 38,74! 34,116! 16,104! 0,140!"), "#8fc890")
    s.inked(sym("0,42! 12,48! 28,42! 24,66! 10,62! 0,72!"), INK)
    s.part(sym("10,-18! 17,20 0,30"), lighter(bark, 0.12))
    for x, y, size in ((-70, -106, 58), (74, -108, 56), (0, -98, 60)):
        s.part(puff(x, y, size, size * 0.62, 7), crown)
    for x, y in ((-138, -80), (-62, -112), (16, -156), (88, -104), (148, -68)):
        s.light(oval(x, y, 11), parts.SULPHUR, 1.1)


KINDS = (screaming_radish, toadstool, boxing_cactus, man_eater, elder_tree)
