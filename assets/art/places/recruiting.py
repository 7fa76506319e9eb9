"""The recruiting places, each painted on a scroll. The left of a scroll stays quiet, for its name and price."""

from artkit import CANDLE, INK, MAGIC, RED
from sketch import BONE, BRASS, WOOD
from sketch.shapes import arch, blob, box, oval, poly, star, sym, tube

from . import props
from .props import LAMPLIGHT, VIOLET

WIDTH = 1080
ROLLER = 65  # the width of each end that a folded scroll keeps


def _sky(s, *colours):
    s.wash(box(0, 0, WIDTH, 344), *colours)


def wild_land(s):
    _sky(s, "#3b2a66", "#b0566a", "#f5a25c", "#f5a25c")
    props.moon(s, 560, 160, 62)
    props.cloud_bank(s, 400, 110, 240, "#e58a78", 0.6)
    s.flat(poly("60,260 110,160 220,156 250,220 330,226 360,176 430,180 470,260 860,260 890,130 990,126 1030,260"),
           "#7c4460")
    props.ridge(s, WIDTH, 262, 40, "#5a3550", 2, 170, False)
    props.ridge(s, WIDTH, 296, 26, "#80503f", 5, 200, False)
    props.dead_tree(s, 930, 296, 220, "#2a1730")
    props.tent(s, 790, 290, 190, "#9a5a3a")
    s.glow(640, 290, 150, CANDLE, 0.7, 0.4)
    s.rod("610,300 670,286", WOOD, 10)
    s.rod("610,286 670,300", WOOD, 10)
    s.flame(640, 286, 76)
    props.boulder(s, 450, 306, 60, "#8a6a70")
    props.horned_skull(s, 526, 286, 20, BONE)
    for x, y in ((700, 70), (752, 96), (660, 104)):
        props.bat(s, x, y, 44)


def stone_city(s):
    _sky(s, "#182450", "#3a5c8f", "#7fa6b8")
    props.stars(s, WIDTH, 180, 50)
    props.moon(s, 470, 96, 40, "#e6f2ff")
    props.ridge(s, WIDTH, 250, 130, "#31456e", 8)
    for x, height in ((625, 170), (855, 180), (740, 186)):
        props.tower(s, x, 290, 56, height, "#727c9c", "#3c4570")
    s.part(box(540, 186, 420, 110), "#8e96b0")
    for x, y, _ in props.scatter(2, 22, 550, 196, 370, 84):
        s.line(box(x, y, 30, 14, 3), width=2.5, opacity=0.3)
    for x in (540, 950):
        props.tower(s, x, 298, 76, 160, "#a3abc2")
    s.part(arch(745, 298, 132, 142), "#a3abc2")
    s.light(arch(745, 298, 84, 108), CANDLE, 0.9)
    for x in (724, 745, 766):
        s.line([(x, 198), (x, 250)])
    s.line("706,228 784,228")
    props.ridge(s, WIDTH, 306, 14, "#2a3352", 3, 180, False)
    for x in (640, 850):
        props.torch(s, x, 306, 56)


def chaos_land(s):
    _sky(s, "#0f2430", "#1f5c58", "#6a3f8f")
    for radius in (90, 160, 240, 330):
        s.line(oval(730, 130, radius, radius * 0.5, -12), MAGIC, 12, 0.13, "150 50")
    props.ridge(s, WIDTH, 330, 110, "#231a44", 4, 70)
    with s.neon():
        for bolt in ("590,20 560,90! 596,100! 548,190", "880,20 906,84! 872,96! 900,150"):
            s.line(bolt, "#c8ffe0", 5)
    for x, y, width in ((470, 220, 120), (940, 210, 110), (730, 236, 240), (380, 110, 54)):
        props.floating_rock(s, x, y, width, "#5b4a85")
    props.crystals(s, 470, 222, 70, MAGIC)
    props.dead_tree(s, 940, 212, 110)
    s.part(poly("690,240 704,80 736,44 762,86 774,240"), "#3b2f63")
    s.glow(733, 130, 90, MAGIC)
    s.inked(blob("694,130! 733,106 772,130! 733,154"), "#c8ffe0")
    s.flat(oval(733, 130, 7, 20), INK)
    for y in (178, 208):
        s.line(poly("0,-10 9,0 0,10 -9,0").at(733, y), MAGIC, 3.5)
    for x in (650, 812):
        props.boulder(s, x, 244, 40, "#7a68a8")


def abyss_purgatory(s):
    _sky(s, "#1c0a18", "#6f1a30", "#e8542e")
    props.ridge(s, WIDTH, 270, 170, "#451226", 6, 90)
    s.wash(box(0, 268, WIDTH, 80), "#ffd25a", "#f0602a")
    for x, y, size in props.scatter(3, 12, 0, 284, WIDTH, 34):
        s.flat(oval(x, y, 20 + size * 34, 5), "#8f2428")
    with s.at(750, 280):
        for _ in s.sides():
            s.part(tube("80,-130 160,-150 176,-236", 58, 0), "#d9b9a0")
        s.part(sym("0,-216 80,-196 124,-130 120,-50 150,6!"), "#54304a")
        s.light(arch(0, 6, 130, 104), "#ff8a30", 0.9)
        s.teeth("-44,-78 -16,-94 16,-94 44,-78", 36, 24)
        for _ in s.sides():
            s.fierce_eye(52, -144, 28, LAMPLIGHT, False)
    for x, height in ((480, 84), (545, 50), (965, 76)):
        s.flame(x, 292, height, "#ff7a30")
    for x, y, size in props.scatter(9, 40, 60, 30, 960, 230):
        s.flat(oval(x, y, 1.5 + size * 2.5), CANDLE, 0.8)


def endless_void(s):
    _sky(s, "#0c0822", "#231456", "#140d33")
    for x, y, colour in ((480, 200, "#3f5fe0"), (940, 70, "#e04fb0")):
        s.glow(x, y, 260, colour, 0.45, 0.5)
    props.stars(s, WIDTH, 292, 130)
    s.line(oval(790, 140, 190, 44, -14), VIOLET, 8, 0.6)
    props.vortex(s, 790, 140, 104, "#9a6bff")
    for x, y, width in ((680, 190, 54), (600, 212, 70), (504, 228, 90), (960, 200, 60)):
        props.floating_rock(s, x, y, width, "#4c4488")
    s.part(poly("488,230 488,140 500,128 508,142 520,134 520,230"), "#a79fd6")
    props.crystals(s, 960, 202, 48, "#7fe0f0")


def demon_king(s):
    props.masonry(s, WIDTH, 292, "#4a3566")
    s.glow(860, 140, 240, "#c25cff", 0.7)
    with s.at(860, 272):
        s.part(sym("0,-244! 24,-200! 52,-230! 62,-180! 92,-204! 82,0!"), BRASS)
        s.part(arch(0, 0, 130, 192, True), "#8f2440")
        for _ in s.sides():
            s.flat(tube("26,-122 58,-140 54,-186", 22, 0), INK)
        s.flat(sym("0,-146 32,-132 40,-100 30,-76! 66,-62 78,0!"), INK)
        for _ in s.sides():
            s.fierce_eye(17, -104, 11, "#ff5a6a", False)
            s.part(box(62, -56, 34, 60, 8), BRASS)
            s.candle(124, 0, 20, 60, VIOLET)


def scroll(s, scene, height):
    sheet = box(ROLLER - 20, 22, WIDTH - 2 * (ROLLER - 20), height - 44)
    with s.inside(sheet):
        scene(s)
        s.glow(150, height / 2, 400, INK, 0.55)
    s.line(sheet, INK, 20)
    s.line(sheet, "#e3cb98", 10)
    for x in (ROLLER / 2 + 3, WIDTH - ROLLER / 2 - 3):
        s.part(box(x - 13, 3, 26, height - 6, 10), BRASS)
        s.part(box(x - 27, 18, 54, height - 36, 12), "#efdcae")
        s.inked(box(x - 27, height / 2 - 14, 54, 28), RED)
        s.inked(star(x, height / 2, 18, 9, 4), BRASS)


SCROLLS = ((wild_land, 344), (stone_city, 344), (chaos_land, 344), (abyss_purgatory, 344), (endless_void, 292),
           (demon_king, 292))
