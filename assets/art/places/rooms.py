"""The scenes that head a window: both stores with their keepers, the study, the training yard and the battlefield."""

from artkit import CANDLE, INK, MAGIC, RED
from sketch import BONE, BRASS, IVORY, STEEL, WOOD, darker
from sketch.shapes import arch, blob, box, leaf, oval, poly, star, sym, tube

from . import props
from .props import LAMPLIGHT, VIOLET

WIDTH = 940


def goblin_grocer(s):
    """The origin is under the keeper's chin, a little above the counter."""
    skin = "#8fc455"
    s.part(sym("0,-20 60,-8 88,40 92,110!"), "#e9d9b8")
    s.part(sym("34,6! 40,40! 62,50! 66,110!"), "#a3502f")
    for _ in s.sides():
        s.part(blob("62,-96! 112,-116 166,-122! 140,-74 100,-48 64,-46!"), skin)
        s.flat(blob("84,-84! 140,-106! 112,-70 84,-60!"), "#e58f86")
    s.part(sym("0,-142 56,-126 80,-76 74,-24 40,6 0,12"), skin)
    s.part(blob("-66,-118! -52,-156 0,-172 60,-160 88,-132 66,-118! 0,-132"), RED)
    s.part(blob("-74,-112! -40,-136 30,-138 72,-116! 0,-122"), darker(RED))
    s.inked(leaf(-40, -146, 56, -48, 0.2), IVORY)
    for _ in s.sides():
        s.eye(33, -80, 18, "#d98a1f", look=(0.15, 0))
        s.line("16,-108 34,-116 54,-106", width=6)
    s.line(oval(33, -80, 25), BRASS, 5)
    s.mouth(sym("0,-30 50,-42! 32,-10 0,-2"), "-28,-36 28,-36", tooth=14)
    s.inked(oval(0, -52, 12, 8), darker(skin, 0.1))
    s.part(tube("78,40 116,46 132,8", 34, 28), "#e9d9b8")
    props.potion(s, 136, -10, 0, VIOLET)
    s.part(oval(134, 0, 19), skin)


def veiled_dealer(s):
    """A cat in a deep hood; the origin is as for the grocer."""
    robe = "#4b3a9c"
    s.part(sym("0,-30 66,-10 104,50 116,110!"), robe)
    s.part(sym("0,-152 34,-148! 88,-192! 92,-116! 102,-60 78,-6 0,18"), robe)
    face = sym("0,-122 52,-106 74,-60 54,-16 0,0")
    s.flat(face, INK)
    s.line(face, BRASS, 6)
    for _ in s.sides():
        s.flat(poly("54,-144 79,-170 81,-126"), "#e58fb8")
        s.fierce_eye(32, -70, 21, "#7fe0f0")
        for tip in (-48, -30):
            s.line([(30, -38), (92, tip)], "#d8ccf5", 2.5)
        s.part(tube("88,44 76,70 48,62", 44, 34), robe)
        s.part(oval(46, 56, 17), "#30284a")
    s.flat(poly("-7,-48 7,-48 0,-40"), "#e58fb8")
    s.line("-22,-34 -11,-26 0,-34! 11,-26 22,-34", "#d8ccf5", 3)
    s.light(poly("0,-150 11,-134 0,-118 -11,-134"), "#7fe0f0")


def _keeper(s, draw, y):
    with s.at(WIDTH / 2, y):
        s.figure(draw)


def _awning(s):
    for index, x in enumerate(range(-20, WIDTH, 70)):
        s.part(blob("0,-10! 70,-10! 70,30 58,50 35,56 12,50 0,30").at(x, 0), RED if index % 2 else BONE)


def normal_store(s):
    props.masonry(s, WIDTH, 380, "#80564c")
    s.glow(470, 180, 420, CANDLE, 0.55)
    props.books(s, 50, 150, 9, 1)
    props.books(s, 150, 256, 5, 2)
    props.potion(s, 70, 256, 0, MAGIC)
    props.potion(s, 120, 256, 2, "#ff7fa8")
    for x, kind, colour in ((700, 1, "#63c6f0"), (764, 0, "#ff6a5a"), (820, 2, LAMPLIGHT), (874, 1, VIOLET)):
        props.potion(s, x, 150, kind, colour)
    s.skull(870, 232, 25)
    props.books(s, 690, 256, 6, 5)
    for y in (150, 256):
        props.shelf(s, 34, y, 250)
        props.shelf(s, 660, y, 250)
    _awning(s)
    _keeper(s, goblin_grocer, 232)
    s.part(box(-10, 322, WIDTH + 20, 80), darker(WOOD, 0.15))
    for x in range(40, WIDTH, 108):
        s.line([(x, 330), (x, 380)], width=3, opacity=0.5)
    s.part(box(-10, 306, WIDTH + 20, 26), "#b87c48")
    s.part(oval(392, 302, 24, 16), "#8fc455")
    for x, count in ((590, 3), (630, 5), (668, 2)):
        props.coins(s, x, 312, count)
    s.part(sym("22,-78! 12,-58! 40,-32 38,0 0,4").at(306, 310), "#c99a5e")
    s.rod("293,252 319,252", RED, 5)
    s.inked(star(306, 286, 14, 7), BRASS)


def mystery_store(s):
    s.wash(box(0, 0, WIDTH, 380), "#140d33", "#33206b")
    props.stars(s, WIDTH, 300, 70)
    s.glow(470, 170, 300, "#7a5cff", 0.7)
    with s.at(WIDTH / 2, 170):
        s.line(oval(0, 0, 178), VIOLET, 3, 0.6)
        s.rune_ring(156, VIOLET, 20, 10)
        for _ in s.sides():
            s.part(blob("200,-180! 280,-70 400,20! 380,120 400,220! 480,220! 480,-180!"), "#6a2a78")
            s.line("300,-170 340,-70 420,10", width=4, opacity=0.4)
            s.line("400,-170 410,-70 440,10", width=4, opacity=0.4)
            s.rod("396,22 470,30", BRASS, 10)
            s.line("330,-170 330,-96", BRASS, 3)
            s.light(poly("330,-100 350,-72 330,-40 310,-72"), LAMPLIGHT)
    for x, y, turn, cover in ((232, 196, -14, RED), (712, 190, 14, "#2f8f9c")):
        with s.at(x, y, turn=turn):
            s.glow(0, -20, 110, "#7fe0f0")
            props.open_book(s, 0, 0, 112, cover, "#7a4bb0")
            s.sparkle(0, -66, 15, "#7fe0f0")
    _keeper(s, veiled_dealer, 214)
    s.part(box(-10, 306, WIDTH + 20, 90), "#7a2450")
    s.line("0,330 940,330", BRASS, 4)
    for x in range(38, WIDTH, 72):
        s.flat(star(x, 354, 12, 4, 4), BRASS)
    s.light(oval(470, 276, 37), "#9ff0ff")
    s.part(poly("444,304 496,304 508,322 432,322"), BRASS)
    for x, height in ((150, 52), (186, 30), (790, 44)):
        s.candle(x, 314, 22, height, "#7fe0f0")
    props.crystals(s, 660, 314, 62, VIOLET)
    s.skull(290, 288, 26, MAGIC)


def study(s):
    props.masonry(s, WIDTH, 300, "#45406e")
    window = arch(800, 200, 150, 170, True)
    s.wash(window, "#1c1a55", "#7a3f8f")
    props.moon(s, 826, 112, 24)
    s.rod(window, "#6b5c96", 9)
    s.line("800,34 800,200")
    s.part(box(300, 28, 340, 156, 6), WOOD)
    s.inked(box(314, 42, 312, 128), "#23423f")
    for drawing in (blob("336,146! 342,104 376,72 408,104 416,146!"), oval(364, 116, 4), oval(388, 116, 4),
                    "432,108 462,108", "447,93 447,123", tube("484,136 490,104 516,80", 22, 0),
                    "530,100 554,100", "530,116 554,116", "574,90 592,74 608,92 592,112 592,124", oval(592, 142, 2)):
        s.line(drawing, "#d8f0e0", 3.5)
    for y, seed in ((96, 3), (196, 4)):
        props.books(s, 36, y, 9, seed)
        props.shelf(s, 22, y, 236)
    s.part(box(-10, 252, WIDTH + 20, 60), WOOD)
    s.glow(470, 220, 170, MAGIC, 0.5)
    props.open_book(s, 470, 252, 210, RED, "#2f9f70")
    s.skull(300, 234, 28)
    s.candle(300, 210, 18, 28)
    s.rod("668,186 690,160 722,172 736,206", "#cfe3ee", 4)
    with s.at(668, 262, 1.3):
        props.potion(s, 0, 0, 0, MAGIC)
    props.potion(s, 738, 264, 1, "#ff7fa8")
    s.inked(leaf(872, 240, 92, 18, 0.16), IVORY)
    s.part(box(848, 234, 44, 32, 10), "#30284a")
    for x, y in ((410, 188), (540, 180)):
        s.sparkle(x, y, 12, MAGIC)


def _straw_hero(s):
    s.rod("0,0 0,-110", WOOD, 12)
    for _ in s.sides():
        s.rod("0,-100 72,-106", WOOD, 9)
        s.inked(star(78, -106, 18, 8, 6), "#f0cf6a")
    s.part(sym("0,-124 38,-116 42,-70 34,-36! 0,-30"), "#4d74c4")
    s.inked(star(0, -78, 18, 8), BRASS)
    s.part(oval(0, -156, 44, 40), "#e3c08a")
    for x in (-17, 17):
        s.line([(x - 7, -160), (x + 7, -146)], width=4)
        s.line([(x + 7, -160), (x - 7, -146)], width=4)
    s.line("-14,-130 0,-135 14,-130", width=4)
    s.part(poly("-44,-170 -30,-214 34,-208 46,-172"), STEEL)


def training_yard(s):
    s.wash(box(0, 0, WIDTH, 300), "#3b2a66", "#c8606a", "#f5a25c")
    props.moon(s, 620, 80, 40)
    props.ridge(s, WIDTH, 150, 80, "#69406e", 2)
    for index, x in enumerate(range(-10, WIDTH, 42)):
        s.part(poly("0,26 21,0 42,26 42,130 0,130").at(x, 108 + index * 7 % 3 * 7), "#74503f")
    s.wash(box(0, 222, WIDTH, 80), "#8a6248", "#bf9464")
    s.line("0,222 940,222")
    s.rod("160,272 190,150! 220,272", WOOD, 9)
    for radius, colour in ((62, BONE), (46, RED), (30, BONE), (14, RED)):
        s.inked(oval(190, 176, radius), colour)
    for x, y in ((214, 148), (160, 200)):
        s.rod([(x, y), (x + 50, y - 26)], WOOD, 3)
        s.inked(leaf(x + 42, y - 22, 28, 62), MAGIC)
    with s.at(470, 272, turn=-4), s.contoured():
        _straw_hero(s)
    for x, turn in ((740, -8), (790, 3), (840, 10)):
        props.sword(s, x, 258, 140, turn)
    s.rod("706,268 706,204! 880,204! 880,268", WOOD, 9)
    s.rod("574,262 664,262", STEEL, 7)
    for x in (574, 664):
        s.skull(x, 258, 24, colour="#6a6f8f")
    for x in (60, 320):
        props.torch(s, x, 262, 130)


def battlefield(s):
    s.wash(box(0, 0, WIDTH, 400), "#2a1c55", "#9a3f68", "#ffa060")
    props.stars(s, WIDTH, 140, 30)
    props.moon(s, 470, 270, 104, "#ffd9a0")
    for x, y, width in ((230, 150, 300), (700, 120, 260), (560, 260, 220)):
        props.cloud_bank(s, x, y, width, "#d9707a", 0.65)
    props.ridge(s, WIDTH, 350, 120, "#6d3a68", 7)
    with s.silhouetted("#472a58", "#472a58"):
        s.flat(box(660, 310, 130, 60), INK)
        for x, height in ((660, 80), (724, 120), (788, 90)):
            props.tower(s, x, 370, 32, height, INK, INK)
    for x, y in ((660, 316), (724, 280), (788, 306)):
        s.light(arch(x, y, 11, 18), LAMPLIGHT)
    props.ridge(s, WIDTH, 384, 50, "#472a58", 3, 190, False)
    s.wash(blob("-10,400! 240,380 520,396 950,378! 950,630! -10,630!"), "#8a5a52", "#4a3044")
    for x in (240, 700):
        s.flat(oval(x, 520, 190, 52), "#c8906a", 0.35)
    for x, y, size in props.scatter(6, 26, 0, 410, WIDTH, 200):
        s.line([(x - 9, y - 9 - size * 6), (x - 2, y, True), (x, y - 18, True), (x + 3, y, True), (x + 11, y - 11)],
               "#33203a", 3)
    props.dead_tree(s, 220, 400, 130, "#2a1730")
    for x, colour, flip in ((56, RED, False), (884, "#4d74c4", True)):
        with s.at(x, 470, flip=flip):
            s.rod("0,0 8,-290", WOOD, 8)
            s.part(blob("8,-282! 60,-290 124,-268! 96,-246! 118,-216! 84,-222! 70,-204! 6,-200!"), colour)
    s.inked(star(832, 224, 22, 10, 8), BRASS)
    with s.at(106, 230, 0.6):
        props.horned_skull(s, 0, 0, 28)
    props.sword(s, 440, 420, 84, -16)
    props.sword(s, 510, 414, 66, 20)
    props.boulder(s, 50, 616, 110, "#5f4a68")
    props.boulder(s, 900, 620, 90, "#5f4a68")
    s.skull(474, 580, 20)


def framed(s, scene, height):
    frame = box(6, 6, WIDTH - 12, height - 12, 24)
    with s.inside(frame):
        scene(s)
        s.vignette(frame, 0.45)
    props.gilt_frame(s, frame)


ROOMS = (("Store/normal", normal_store, 380), ("Store/mystery", mystery_store, 380), ("Research/study", study, 300),
         ("Training/yard", training_yard, 300), ("Encounter/battlefield", battlefield, 620))
