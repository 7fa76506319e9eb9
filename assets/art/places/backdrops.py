"""Whole-screen scenes. They are drawn about the middle of the screen and bleed past it on every side."""

from artkit import CANDLE, INK, MAGIC
from sketch import BONE, BRASS, darker, lighter
from sketch.shapes import arch, blob, box, leaf, oval, polar, poly, puff, star, sym, tube

from . import branding, props
from .props import LAMPLIGHT, VIOLET

WIDTH, HEIGHT = 1440, 2400
SCREEN = box(0, 0, WIDTH, HEIGHT)
MIDDLE = WIDTH / 2


def _chimney_smoke(s):
    for x, y, size in ((176, -470, 34), (204, -524, 46), (258, -584, 62)):
        s.glow(x, y, size * 2, MAGIC, 0.35)
        s.flat(puff(x, y, size, size * 0.72, 7), MAGIC, 0.75 - size / 160)


def workshop_keep(s):
    """The workshop from outside: a horned hall between four towers that are candles. It stands on the origin."""
    wall = "#5d4784"
    _chimney_smoke(s)
    s.part(poly("138,-300 146,-440 200,-446 196,-260"), darker(wall))
    for _ in s.sides():
        s.part(box(150, -150, 230, 150), darker(wall))
        for x, height, wax in ((262, 250, 130), (384, 150, 110)):
            s.part(box(x - 44, -height, 88, height), wall)
            s.light(arch(x, -height + 104, 30, 56, True), LAMPLIGHT, 1)
            s.candle(x, -height - 14, 62, wax)
            s.part(poly("-64,-20 64,-20 44,16 -44,16").at(x, -height), BRASS)
        s.part(tube("70,-420 128,-490 96,-590", 58, 0), BONE)
    s.part(sym("170,-310! 186,0!"), wall)
    for x, y, _ in props.scatter(5, 16, -160, -270, 280, 240):
        s.line(box(x, y, 42, 20, 4), width=3, opacity=0.3)
    s.part(sym("0,-560! 56,-450 130,-350 216,-290! 0,-276"), "#a32f48")
    for y, half in ((-330, 140), (-384, 90), (-440, 52)):
        s.line([(-half, y), (0, y + 12), (half, y)], width=4, opacity=0.4)
    s.light(oval(0, -378, 30), MAGIC)
    for _ in s.sides():
        s.fierce_eye(86, -208, 44, LAMPLIGHT, False)
    s.part(arch(0, 0, 190, 164), lighter(wall, 0.15))
    s.light(arch(0, 0, 146, 138), MAGIC, 1.3)
    s.teeth("-50,-112 -18,-134 18,-134 50,-112", 42, 30)


def title(s):
    s.wash(box(0, 0, WIDTH, 1750), "#120c2c", "#2a1c5c", "#6a2f78", "#c8506a", "#ffa060")
    props.stars(s, WIDTH, 1100, 170)
    props.moon(s, MIDDLE, 1170, 330)
    for x, y, width in ((230, 1010, 520), (1220, 1130, 560), (1150, 860, 340), (190, 1290, 420)):
        props.cloud_bank(s, x, y, width, "#b8548a", 0.55)
    for x, y, span, turn in ((400, 930, 84, -14), (320, 1060, 54, 8), (1120, 980, 66, 16), (520, 1010, 44, -6)):
        props.bat(s, x, y, span, turn)
    props.ridge(s, WIDTH, 1560, 240, "#7a3a70", 3, 130)
    props.ridge(s, WIDTH, 1660, 190, "#4e2a62", 9, 150)
    s.inked(sym("0,-16 300,-12 470,14 560,90 640,250 780,340! 780,900!").at(MIDDLE, 1540), "#3a2656", 7)
    s.wash(blob("650,1540! 790,1540! 830,1640 720,1740 840,1900! 520,1900! 560,1730 680,1630"), MAGIC + "b0",
           "#55f0a000")
    with s.at(MIDDLE, 1544), s.contoured(4):
        workshop_keep(s)
    for x, y, height in ((330, 1620, 70), (440, 1590, 50), (1010, 1600, 56), (1120, 1630, 76)):
        s.part(arch(0, 0, height * 0.7, height).at(x, y, turn=(x - MIDDLE) / 40), "#6a5694")
        s.line([(x - 10, y - height / 2), (x + 10, y - height / 2)], width=4)
    s.glow(MIDDLE, 1790, 1000, "#e07aa8", 0.85, 0.2)
    props.dead_tree(s, 50, 1930, 600)
    props.dead_tree(s, 1400, 1930, 560)
    props.ridge(s, WIDTH, 1900, 30, "#1c1230", 4, 240, False)
    for x, y, size in props.scatter(2, 40, 0, 1900, WIDTH, 400):
        for lean in (-26, 0, 30):
            s.flat(leaf(x, y, 26 + size * 26, lean, 0.1), "#30214c")
    for x, y, height, colour in ((250, 2090, 110, VIOLET), (340, 2130, 64, MAGIC), (1190, 2110, 96, MAGIC)):
        props.crystals(s, x, y, height, colour)
    s.skull(1090, 2112, 30, CANDLE, "#b9a8d4")
    for x, y, size in props.scatter(8, 26, 100, 1900, 1240, 440):
        s.sparkle(x, y, 3 + size * 5, MAGIC if size < 0.5 else CANDLE)
    s.vignette(SCREEN)


def splash(s):
    s.flat(SCREEN, "#171021")
    s.glow(MIDDLE, 1100, 900, "#4a2f70", 0.8)
    with s.at(MIDDLE, 1040, 1.5):
        branding.crest(s)
    s.lettering("FOUR CANDLES", MIDDLE, 1480, 84, branding.GILDING, ((INK, 14),))
    s.line("470,1540 690,1540", BRASS, 3)
    s.line("750,1540 970,1540", BRASS, 3)
    s.sparkle(MIDDLE, 1540, 18, BRASS)


def story(s):
    s.wash(SCREEN, "#0e0a1c", "#231848", "#171021")
    for x, y, colour in ((300, 700, "#5a3fd0"), (1150, 1300, "#b03f90"), (MIDDLE, 1000, "#2f9f80")):
        s.glow(x, y, 700, colour, 0.3)
    props.stars(s, WIDTH, 2000, 240)
    props.ridge(s, WIDTH, 2060, 260, "#1c1438", 3, 130)
    props.ridge(s, WIDTH, 2200, 180, INK, 5, 160)
    s.vignette(SCREEN)


def story_ring(s):
    """Drawn about the origin, to turn there."""
    s.glow(0, 0, 440, MAGIC, 0.25)
    with s.neon(8):
        for radius, width in ((410, 7), (394, 3), (322, 5), (150, 5), (132, 2)):
            s.line(oval(0, 0, radius), "#a8ffd4", width)
        s.rune_ring(358, "#a8ffd4", 28, 19)
        for start in (0, 45):
            s.line(poly([polar(322, start + corner * 90) for corner in range(4)]), MAGIC, 4)
        s.line(star(0, 0, 132, 40, 4), MAGIC, 4)
    for quarter in range(4):
        with s.at(0, 0, turn=quarter * 90):
            s.inked(oval(0, -236, 62), "#171021")
            s.line(oval(0, -236, 62), "#a8ffd4", 5)
            s.candle(0, -194, 28, 46)


def _curtains(s):
    for _ in s.sides():
        s.part(blob("230,200! 300,620 450,960! 420,1200 440,1480! 760,1480! 760,200!"), "#b02f48")
        for fold in ("330,300 380,640 480,940", "440,300 470,640 520,940", "560,300 570,640 570,940",
                     "490,1000 476,1240 496,1470", "570,1000 566,1240 580,1470"):
            s.flat(tube(fold, 30, 6), "#6f1a30", 0.7)
        s.rod("448,960 560,990 740,980", BRASS, 18)
        s.part(poly("470,980 492,1080 448,1080"), BRASS)
    s.flat(box(-MIDDLE, 0, WIDTH, 330), "#6f1a30")
    for x in range(-680, 720, 85):
        s.flat(box(x, 0, 34, 240), "#8f2440")
    for x in (-600, 600, -300, 300, 0):
        s.part(sym("170,240! 150,380 80,450 0,466").at(x, 0), "#c2414b")
        s.line([(x - 146, 372), (x - 76, 432), (x, 448), (x + 76, 432), (x + 146, 372)], BRASS, 8)
        s.line([(x - 120, 310), (x, 384), (x + 120, 310)], "#6f1a30", 10, 0.7)
    s.part(box(-MIDDLE - 10, 226, WIDTH + 20, 44), BRASS)


def _audience(s):
    for row, (y, colour) in enumerate(((1900, "#33244e"), (2060, "#241a3a"), (2240, INK))):
        for seat, x in enumerate(range(40 - row % 2 * 90, WIDTH + 90, 180)):
            with s.at(x, y + seat * 37 % 40, 1 + row * 0.15):
                headgear = ("30,-30 62,-56 58,-108", "40,-10 76,-26 104,-50", "24,-40 36,-84 34,-130")[(seat + row) % 3]
                for _ in s.sides():
                    s.flat(tube(headgear, 38, 0), colour)
                s.flat(sym("0,-60 44,-42 58,4 44,46! 88,84 100,300!"), colour)


def award_stage(s):
    props.masonry(s, WIDTH, 1400, "#453268", 140)
    with s.at(MIDDLE, 860):
        for angle in range(0, 360, 20):
            s.flat(poly([(0, 0), polar(900, angle - 4), polar(900, angle + 4)]), BRASS, 0.1)
        s.glow(0, 0, 460, CANDLE, 0.55)
        for _ in s.sides():
            for angle in range(160, 40, -15):
                for lean in (-120, -62):
                    s.part(leaf(*polar(216, angle), 78, angle + lean), BRASS)
        s.part(oval(0, 0, 160), "#6f1a30")
        s.line(oval(0, 0, 144), BRASS, 6)
        props.horned_skull(s, 0, 22, 76, eyes=MAGIC)
    props.floorboards(s, WIDTH, 1380, 1680, "#a86c44")
    s.part(box(-10, 1680, WIDTH + 20, 760), "#3a2148")
    s.part(box(-10, 1664, WIDTH + 20, 36), BRASS)
    with s.at(MIDDLE, 0):
        for half, y in ((330, 1490), (240, 1430)):
            s.part(sym([(half, y, True), (half, y + 56, True), (half * 0.6, y + 96), (0, y + 106)]), "#8f2440")
            s.inked(oval(0, y, half, 48), "#d9525a", 6)
            s.line(oval(0, y, half - 16, 38), BRASS, 4)
        for _ in s.sides():
            props.spotlight(s, (420, 380), -30, 1430, 220)
        _curtains(s)
        for _ in s.sides():
            for x in (130, 400):
                s.candle(x, 1668, 38, 56)
        s.crown(0, 400, 170)
    for index, (x, y, size) in enumerate(props.scatter(7, 60, 300, 480, 840, 860)):
        s.flat(box(-7, -4, 14, 8).at(x, y, 0.8 + size, size * 720), (BRASS, MAGIC, "#ff8fb0")[index % 3], 0.85)
    s.glow(MIDDLE, 1820, 900, "#a8508a", 0.5, 0.2)
    _audience(s)
    s.vignette(SCREEN)
