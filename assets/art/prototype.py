"""The pictures of the prototype: its own world map and three races, and the shared art under the names it asks for."""

import math
from dataclasses import replace

import monsters
from artkit import GOLD_LIGHT, INK, MAGIC, RED, Clip, ClipSet, Picture, emblem
from figures import summoners
from monsters import parts
from places import props
from sketch import BONE, BRASS, IVORY, WOOD, Sketch, darker, lighter
from sketch.shapes import blob, box, leaf, oval, poly, puff, sym, tube

ROOT = "prototype/"
RANKS = range(1, 6)
STAFF_LOOKS = (1, 9)  # the art numbers of the two staff templates
SPARE_LOOKS = (8, 5)
DIM = "#54426f"


def _tongue(s, x, y, length=28):
    s.part(poly(f"{x - 4},{y} {x - 5},{y + length * 0.7} {x - 14},{y + length} {x},{y + length * 0.75} "
                f"{x + 14},{y + length} {x + 5},{y + length * 0.7} {x + 4},{y}"), RED)


# 娜迦: from a coiled hatchling to a queen with a hood of heads

def naga_hatchling(s):
    skin = "#7fd08a"
    s.part(tube("96,140 146,124 162,94", 26, 0), darker(skin, 0.15))
    s.part(oval(0, 138, 118, 30), darker(skin, 0.15))
    s.part(oval(-6, 106, 92, 28), skin)
    s.part(oval(4, 78, 66, 24), darker(skin, 0.06))
    s.part(tube("24,76 34,26 18,-24 0,-40", 46, 40), skin)
    parts.belly(s, tube("20,70 26,28 12,-18", 22, 18), "#fff0c0")
    s.part(oval(0, -78, 70, 56), skin)
    for _ in s.sides():
        s.eye(30, -86, 22, "#d99a20")
        parts.blush(s, 50, -56, 10)
    s.line("-20,-46 0,-38 20,-46", width=5)
    _tongue(s, 0, -40, 26)


def naga_cobra(s):
    skin = "#4fc0b0"
    hood = darker(skin, 0.3)
    s.part(oval(0, 140, 132, 32), darker(skin, 0.12))
    s.part(sym("0,-176 52,-162 90,-104 84,-40 50,0 0,10"), hood)
    for _ in s.sides():
        s.flat(oval(64, -80, 13, 20), "#f0e0a0")
        s.flat(oval(64, -78, 5, 9), INK)
        s.line("36,-146 74,-110 78,-50", lighter(hood, 0.3), 4, 0.7)
    s.part(tube("-70,134 -30,112 14,74 20,20 0,-60", 62, 50), skin)
    parts.belly(s, tube("18,76 18,24 2,-40", 28, 22), "#fff0c0")
    s.part(oval(0, -104, 50, 42), skin)
    for _ in s.sides():
        s.eye(20, -112, 15, "#d99a20", 0.35)
    s.line("-16,-80 0,-74 16,-80", width=5)
    s.teeth("-9,-77 9,-77", 11)
    _tongue(s, 0, -70, 22)


def naga_warrior(s):
    skin = "#4f94d8"
    s.part(tube("40,140 130,140 160,90 140,44", 56, 0), darker(skin, 0.12))
    s.part(oval(0, 136, 116, 40), skin)
    s.part(oval(-6, 98, 86, 34), skin)
    s.part(sym("0,-146 72,-130 106,-60 72,14 0,50"), darker(skin, 0.25))
    for _ in s.sides():
        s.light(oval(86, -52, 7, 13), GOLD_LIGHT)
    s.rod("-128,168 -128,-110", WOOD, 9)
    s.rod("-154,-150 -150,-112 -128,-102 -106,-112 -102,-150", BRASS, 8)
    s.part(poly("-138,-104 -128,-172 -118,-104"), BRASS)
    for _ in s.sides():
        s.part(tube("30,14 80,46 116,28", 26, 20), skin)
        parts.fist(s, 122, 24, 18, skin)
    s.part(sym("0,-20 38,-10 46,50 40,100 0,110"), skin)
    parts.belly(s, sym("0,0 22,6 28,54 22,100 0,106"), "#fff0c0")
    s.part(sym("0,-130 54,-114 74,-64 48,-18 0,-6"), skin)
    for _ in s.sides():
        s.eye(34, -72, 20, "#d99a20", 0.36)
    s.line("-30,-36 0,-26 30,-36", width=5)
    s.teeth("-18,-30 18,-30", 16)


def naga_sorceress(s):
    skin, hair = "#a070d8", "#3a2a6a"
    s.part(tube("-10,116 70,150 146,136 170,96 150,62", 66, 0), darker(skin, 0.15))
    s.part(sym("0,-150 64,-140 94,-84 100,0 72,34 40,-16 0,-30"), hair)
    s.part(tube("-28,0 -72,44 -48,76", 24, 20), skin)
    parts.fist(s, -46, 80, 16, skin)
    s.part(sym("0,-20 40,-8 44,60 48,120 0,128"), skin)
    parts.belly(s, sym("0,4 20,10 24,60 26,112 0,118"), "#f3d8ff")
    s.part(tube("30,0 86,-30 114,-84", 24, 20), skin)
    parts.fist(s, 116, -88, 16, skin)
    s.light(oval(122, -130, 26), MAGIC)
    for _ in s.sides():
        parts.horn(s, "30,-118 44,-160 74,-174", 20)
    s.part(oval(0, -80, 52, 50), skin)
    s.part(sym("0,-132 40,-124 58,-90 30,-104 0,-100"), hair)
    for _ in s.sides():
        s.eye(22, -78, 17, "#55f0a0", 0.4)
        s.line("44,-40 64,10 60,60", lighter(hair, 0.2), 5, 0.6)
    s.line("-16,-46 0,-42 18,-50", width=5)


def naga_queen(s):
    skin = "#d8506c"
    neck = darker(skin, 0.2)
    s.part(tube("60,146 150,136 176,96", 52, 0), neck)
    s.part(oval(0, 142, 150, 32), neck)
    s.part(oval(0, 112, 118, 30), skin)
    for turn in (-66, -34, 34, 66):
        tip_x, tip_y = 140 * math.sin(math.radians(turn)), -30 - 130 * math.cos(math.radians(turn))
        s.part(tube(f"0,0 {tip_x * 0.5:.0f},{tip_y * 0.6:.0f} {tip_x:.0f},{tip_y:.0f}", 34, 28), neck)
        s.part(oval(tip_x, tip_y, 30, 24, turn), neck)
        with s.at(tip_x, tip_y, turn=turn):
            for _ in s.sides():
                s.bead_eye(12, -4, 5)
    s.part(sym("0,-20 40,-8 48,60 44,110 0,118"), skin)
    parts.belly(s, sym("0,4 22,10 28,60 24,104 0,110"), "#fff0c0")
    s.part(sym("0,-22 46,-14 40,16 0,26"), BRASS)
    for _ in s.sides():
        s.part(tube("34,0 82,40 40,70", 24, 20), skin)
        parts.fist(s, 34, 70, 16, skin)
        s.light(oval(26, 4, 7), RED)
    s.part(oval(0, -72, 56, 52), skin)
    for _ in s.sides():
        s.eye(24, -74, 18, "#ffd86a", 0.45)
    s.line("-18,-40 0,-34 18,-40", width=5)
    s.crown(0, -118, 84)


# 昆虫: a beetle, a caterpillar, a bee, a mantis and the stag-beetle king

def bug_beetle(s):
    shell = "#9cc84a"
    hide = darker(shell, 0.55)
    for _ in s.sides():
        for leg in ("70,60 136,52 158,104", "70,100 122,112 134,172", "40,130 66,146 70,176"):
            s.part(tube(leg, 22, 10), hide)
    s.part(oval(0, 66, 104, 92), shell)
    s.line("0,0 0,158")
    for _ in s.sides():
        parts.spots(s, "58,70 36,118 78,108", 13, hide)
        s.rod("34,-84 58,-134 92,-144", hide, 7)
        s.light(oval(96, -144, 11), MAGIC)
    parts.shine(s, "-88,70 -82,40 -70,22")
    s.part(oval(0, -30, 82, 68), lighter(shell, 0.25))
    for _ in s.sides():
        s.eye(38, -40, 24, "#5a2c8c", 0.1)
        s.part(tube("44,14 48,37 12,49", 22, 0), BONE)
    s.line("-14,4 0,12 14,4", width=5)


def bug_caterpillar(s):
    body = "#e8603f"
    rings = ((150, 128, 30), (104, 136, 34), (56, 138, 36), (10, 126, 38), (-28, 98, 40), (-50, 58, 42))
    for index, (x, y, radius) in enumerate(rings):
        s.part(oval(x, y + radius - 4, 9, 11), darker(body, 0.45))
        s.part(oval(x, y, radius, radius * 0.94), body if index % 2 else lighter(body, 0.18))
        s.flat(oval(x - radius * 0.2, y - radius * 0.5, radius * 0.28, radius * 0.16), lighter(body, 0.6), 0.7)
    s.part(tube("150,104 170,70 186,62", 12, 6), darker(body, 0.45))
    s.rod("-70,-92 -96,-150 -124,-158", darker(body, 0.5), 7)
    s.rod("-30,-94 -20,-154 6,-166", darker(body, 0.5), 7)
    s.light(oval(-128, -158, 11), GOLD_LIGHT)
    s.light(oval(10, -168, 11), GOLD_LIGHT)
    s.part(oval(-56, -30, 72, 66), lighter(body, 0.3))
    s.eye(-86, -38, 20, "#3a2c20")
    s.eye(-32, -40, 20, "#3a2c20")
    parts.blush(s, -104, -6, 10)
    parts.blush(s, -10, -8, 10)
    s.line("-80,0 -58,12 -36,0", width=5)


def bug_bee(s):
    fur, stripe = "#f2c14a", "#3a2c20"
    for _ in s.sides():
        with s.faded(0.85):
            s.part(leaf(36, -10, 140, 58, 0.34), "#d8f0ff")
            s.part(leaf(40, 10, 100, 96, 0.34), "#c4e4ff")
        s.part(tube("30,120 46,150 40,172", 14, 10), stripe)
        s.part(tube("40,40 92,52 108,90", 16, 12), stripe)
    s.part(poly("-16,146 0,186 16,146"), stripe)
    body = oval(0, 66, 84, 96)
    s.part(body, fur)
    with s.inside(body):
        for y in (40, 92, 144):
            s.flat(box(-100, y, 200, 24), stripe)
    parts.shine(s, "-70,40 -64,14 -52,0")
    s.part(puff(0, -58, 68, 60, 11), stripe)
    for _ in s.sides():
        s.rod("24,-108 36,-152 66,-160 70,-140", stripe, 6)
        s.eye(28, -62, 22, "#7a3a1c")
        parts.blush(s, 50, -28, 10)
    s.line("-14,-20 0,-10 14,-20", width=5)


def bug_mantis(s):
    body = "#c87ad8"
    limb = darker(body, 0.25)
    for _ in s.sides():
        s.part(tube("20,74 70,116 96,164", 12, 9), limb)
        s.part(tube("14,84 34,126 30,164", 12, 9), limb)
    s.part(tube("0,40 36,90 60,136", 64, 26), lighter(body, 0.15))
    s.part(tube("0,70 0,-40", 30, 24), body)
    for _ in s.sides():
        s.part(tube("10,-20 74,-56 104,-12", 22, 18), limb)
        s.part(tube("104,-12 92,-70 70,-110", 18, 0), body)
        s.teeth("96,-48 90,-70", -10, 8)
    s.part(sym("0,-158 62,-150 80,-118 24,-76 0,-70"), lighter(body, 0.3))
    for _ in s.sides():
        s.eye(52, -134, 20, "#2f7566", 0.2)
        s.rod("18,-152 36,-190", limb, 5)
    s.line("-10,-90 0,-84 10,-90", width=4)


def bug_stag_king(s):
    gold = "#e0b040"
    hide = darker(gold, 0.55)
    for _ in s.sides():
        with s.faded(0.85):
            s.part(leaf(40, 0, 170, 62, 0.3), "#d8f0ff")
        for leg in ("60,70 120,70 146,124", "56,110 100,130 110,172"):
            s.part(tube(leg, 20, 10), hide)
        s.part(leaf(20, 40, 150, 28, 0.46), gold)
        parts.shine(s, "60,-40 76,-80", 6)
    s.part(oval(0, 96, 64, 70), darker(gold, 0.2))
    for _ in s.sides():
        s.part(tube("26,-56 84,-104 88,-160 56,-184", 32, 0), hide)
    s.part(oval(0, -30, 76, 58), lighter(gold, 0.2))
    for _ in s.sides():
        s.eye(34, -36, 20, "#7a1c30", 0.45)
    s.line("-16,0 0,8 16,0", width=5)
    s.crown(0, -84, 78)


# 鸟人: a chick, a courier crow, an eagle, a heron mage and the phoenix

def bird_chick(s):
    plume = "#f5d05a"
    for _ in s.sides():
        for feather in range(2):
            tone = darker(plume, 0.2) if feather % 2 else lighter(plume, 0.15)
            s.part(leaf(46, 44, 112, 128 - 24 * feather, 0.22), tone)
        s.rod("32,120 36,160", BRASS, 11)
        s.rod("14,174 36,160 60,174", BRASS, 9)
    s.part(oval(0, 68, 68, 72), plume)
    s.flat(oval(0, 76, 42, 50), lighter(plume, 0.7))
    s.part(leaf(0, -96, 88, 0, 0.2), RED)
    s.part(oval(0, -48, 78, 70), plume)
    for _ in s.sides():
        s.eye(36, -58, 21, "#8c4a20")
        parts.blush(s, 56, -26, 10)
    s.part(sym("0,-48 26,-30! 12,-4 0,14!"), "#ffa447")


def bird_crow(s):
    feather, leg = "#4a4a6a", "#e89a3a"
    s.rod("-6,110 -10,162", leg, 9)
    s.rod("28,110 32,162", leg, 9)
    s.rod("-30,172 -10,162 8,172", leg, 7)
    s.rod("14,172 32,162 52,172", leg, 7)
    s.part(poly("36,80 128,128 120,150 96,140 100,158 30,120"), darker(feather, 0.25))
    s.part(oval(8, 50, 66, 82), feather)
    s.flat(oval(-14, 60, 34, 54), lighter(feather, 0.25))
    s.line("-50,-10 56,110", WOOD, 9)
    s.part(box(24, 78, 74, 52, 10), WOOD)
    s.part(box(40, 64, 40, 28, 4), IVORY)
    s.light(oval(60, 104, 8), RED)
    s.part(leaf(40, -4, 130, 166, 0.3), darker(feather, 0.15))
    s.part(poly("-40,-76 -138,-56 -40,-38"), "#c9c2b0")
    s.part(oval(-6, -64, 58, 54), feather)
    s.eye(-22, -72, 17, "#e04040", 0.35)
    s.part(box(-44, -136, 80, 24, 8), RED)
    s.part(box(-58, -118, 108, 12, 6), darker(RED, 0.3))


def bird_eagle(s):
    plume = "#5a9ce0"
    for _ in s.sides():
        for feather, turn in enumerate((24, 44, 64, 84)):
            tone = darker(plume, 0.2) if feather % 2 else lighter(plume, 0.1)
            s.part(leaf(36, 10, 178 - 14 * feather, turn, 0.2), tone)
        s.rod("26,124 30,160", BRASS, 12)
        s.rod("8,174 30,160 54,174", BRASS, 10)
    s.part(oval(0, 60, 70, 82), plume)
    s.part(sym("0,10 50,24 48,84 0,104"), BRASS)
    s.light(oval(0, 50, 12), parts.FROST)
    s.part(oval(0, -52, 62, 58), IVORY)
    for _ in s.sides():
        s.eye(28, -62, 17, "#e0a020", 0.55)
    s.part(sym("0,-52 24,-44 18,-10 0,6! "), BRASS)
    s.part(poly("-8,4 0,18 8,4"), darker(BRASS, 0.3))


def bird_heron(s):
    plume, leg = "#9f8ad8", "#e89a3a"
    s.rod("6,70 0,118 -6,162", leg, 8)
    s.rod("40,70 48,118 42,162", leg, 8)
    s.rod("-26,170 -6,162 12,170", leg, 6)
    s.rod("22,170 42,162 62,170", leg, 6)
    s.part(leaf(60, 50, 110, 120, 0.3), darker(plume, 0.2))
    s.part(oval(24, 36, 74, 46, -14), plume)
    s.part(leaf(40, 10, 110, 112, 0.3), lighter(plume, 0.15))
    s.part(tube("-4,20 -40,-30 -10,-70 -20,-96", 26, 22), lighter(plume, 0.3))
    s.part(poly("-40,-112 -152,-100 -40,-94"), BRASS)
    s.part(oval(-22, -104, 32, 28), lighter(plume, 0.3))
    s.eye(-26, -108, 11, "#3a2c20", 0.3)
    hat = "#4a3a8c"
    s.part(oval(-20, -130, 54, 12), hat)
    s.part(poly("-50,-134 10,-134 -6,-166 -30,-194"), hat)
    s.sparkle(-18, -150, 9, GOLD_LIGHT)
    s.light(oval(-30, -196, 8), MAGIC)


def bird_phoenix(s):
    fire, gold = "#e8583f", "#ffd86a"
    s.glow(0, 0, 200, "#ffa447", 0.35)
    for _ in s.sides():
        s.part(tube("10,100 70,150 140,140 170,110", 30, 0), gold)
        for feather, turn in enumerate((14, 34, 54, 74, 94)):
            s.part(leaf(34, 0, 180 - 12 * feather, turn, 0.2), fire if feather % 2 else "#ffa447")
        s.flame(150, -130, 40, "#ffa447")
    s.part(tube("0,100 0,176", 30, 0), gold)
    s.part(oval(0, 54, 62, 72), fire)
    s.flat(oval(0, 66, 36, 46), gold)
    for x, height in ((-26, 54), (0, 78), (26, 54)):
        s.flame(x, -86, height, "#ffa447")
    s.part(oval(0, -48, 54, 50), fire)
    for _ in s.sides():
        s.eye(24, -56, 16, "#ffd86a", 0.5)
    s.part(sym("0,-44 20,-30! 10,-4 0,10!"), BRASS)


RACE_DRAWINGS = {
    "娜迦": (naga_hatchling, naga_cobra, naga_warrior, naga_sorceress, naga_queen),
    "昆虫": (bug_beetle, bug_caterpillar, bug_bee, bug_mantis, bug_stag_king),
    "鸟人": (bird_chick, bird_crow, bird_eagle, bird_heron, bird_phoenix),
}


def _races():
    """The drawings of each race's five ranks, by the word that its pictures are named with."""
    for word, folder in (("野兽", "Beast"), ("不死", "Undead"), ("海王", "Abyss"), ("龙", "Dragon"), ("怪物", "Slime")):
        yield word, monsters.RACES[folder].KINDS
    yield from RACE_DRAWINGS.items()


def _drawn(path, size, draw, *arguments, pen=5, **options):
    s = Sketch(pen)
    with s.at(size[0] / 2, size[1] / 2):
        draw(s, *arguments)
    return s.picture(ROOT + path, *size, **options)


def _egg(s):
    s.glow(0, 0, 96, MAGIC, 0.25)
    s.part(sym("0,-76 40,-50 60,16 42,62 0,74"), DIM)
    s.line("-56,0! -30,-14! -12,10! 12,-14! 32,8! 57,-4!")
    parts.shine(s, "-34,-30 -26,-48 -12,-58", 6)


# The world map, in pixels from its middle with y down. The layout lifts it by 200.

MAP_SIZE = (1700, 2200)
LANDS = (
    ("#8fbb68", "-450,300 -330,200 -130,220 -10,130 40,-40 180,-100 330,-40 380,110 470,230 450,400 280,480 60,500 "
                "-150,490 -390,450"),
    ("#b8cf9a", "-440,-40 -390,-150 -250,-180 -120,-130 -90,-10 -170,90 -330,100"),
    ("#dcc568", "-470,-400 -400,-520 -260,-530 -160,-450 -170,-310 -280,-250 -420,-280"),
    ("#d99a68", "-100,-370 -40,-450 70,-450 130,-370 100,-260 0,-224 -90,-270"),
    ("#ecc985", "180,-380 240,-480 380,-480 470,-380 440,-240 320,-180 200,-240"),
    ("#4fb888", "-330,690 -200,630 -60,680 -120,770 -280,770"),
    ("#94858c", "140,720 260,660 380,710 320,790 190,790"),
)
ROUTE = "-290,340 0,370 290,330 170,50 -260,-10 -290,-360 10,-320 300,-300"


def _world(s):
    s.glow(0, 0, 850, "#4f9cc0", 1, 1.29)
    s.glow(0, 0, 800, "#4f9cc0", 0.8, 1.29)
    for x, y, size in props.scatter(7, 130, -640, -900, 1280, 1800):
        s.line([(x - 20, y), (x - 10, y - 7), (x, y, True), (x + 10, y - 7), (x + 20, y)], IVORY, 3, 0.1 + 0.2 * size)
    for colour, outline in LANDS:
        coast = blob(outline)
        s.line(coast, IVORY, 40, 0.2)
        s.inked(coast.at(0, 18), "#8a6040", 6)
        s.flat(coast, colour)
        with s.inside(coast):
            s.line(coast, lighter(colour, 0.45), 34, 0.7)
        s.line(coast, width=6)
    s.line(ROUTE, INK, 12, 0.3, "2 26")
    s.line(ROUTE, IVORY, 8, dashes="2 26")
    for x, y, height in ((-50, 210, 70), (10, 190, 50), (330, 120, 76), (380, 170, 50), (-150, -50, 56), (240, 750, 80),
                         (300, 760, 56)):
        props.peak(s, x, y, height, "#968597", IVORY)
    for x, y in ((420, 290), (410, 370), (160, 300), (150, 440), (-400, -40), (-230, 720), (-170, 740)):
        props.pine(s, x, y, 66, "#2f7566")
    for x, y in ((-150, 300), (-410, 340), (-150, 450), (60, 110), (290, 0), (-425, -370), (-120, 710)):
        props.tree(s, x, y, 54, "#4fa865")
    for x, y, width in ((-20, -120, 150), (470, -90, 190), (-480, 170, 170), (40, -560, 200), (20, 620, 220)):
        props.cloud_bank(s, x, y, width, IVORY, 0.75)


def _staff():
    stills = {picture.path: picture for picture in summoners.stills()}
    for number, look in enumerate(STAFF_LOOKS, 1):
        yield replace(stills[f"SummonerTexture/summ{look}"], path=f"{ROOT}UI/CharacterImg/巫师{number}")
    for number, look in enumerate(STAFF_LOOKS + SPARE_LOOKS):
        yield replace(stills[f"SummonerTexture/su_{look}"], path=f"{ROOT}Sprites/巫师{number}")


def pictures():
    for word, kinds in _races():
        for rank, kind in zip(RANKS, kinds):
            yield _drawn(f"UI/CharacterImg/{word}{rank}", (monsters.SIZE,) * 2, Sketch.paste, monsters.drawn(kind))
    yield from _staff()
    yield _drawn("UI/Texture/bcCharacterImg", (200, 200), _egg)
    yield Picture(ROOT + "UI/Texture/vacancy", 240, 240, emblem("cowled", 120, 120, 170, DIM))
    yield _drawn("Map/world", MAP_SIZE, _world, pen=4, density=0.8)


def clip_sets():
    seated = {reel.clip_set.path: reel.clip_set for reel in summoners.reels()}
    for number, look in enumerate(STAFF_LOOKS, 1):
        idle, quirk, working = seated[f"Animations/Summoner/{look}"].clips
        yield ClipSet(f"{ROOT}Prisoner/prisoner0{number}",
                      [replace(idle, name="idle1"), replace(quirk, name="idle2", loop=False), working])
    # The smoke lingers at its thickest, where the costume is changed.
    puff = [*range(5), *(5, 5, 6, 6) * 3, 7, 8, 9]
    yield ClipSet(ROOT + "Prisoner/smoke", [Clip("puff", [f"Animations/Smoke/smoke_{n}" for n in puff], 12, loop=False)])
    # One turn of the glass is one week of six seconds.
    sand = [*sorted([*range(8)] * 5), 8, 9]
    yield ClipSet(ROOT + "UI/timer", [Clip("timer", [f"Animations/Hourglass/run_{n}" for n in sand], len(sand) / 6)])
