"""The pictures of the prototype: its own world map and three races, and the shared art under the names it asks for."""

import functools
from dataclasses import replace

import monsters
from artkit import GOLD_LIGHT, INK, MAGIC, RED, Clip, ClipSet, Picture, emblem
from figures import summoners
from monsters import parts
from places import props
from sketch import BONE, BRASS, IVORY, WOOD, Sketch, darker, lighter
from sketch.shapes import blob, box, leaf, oval, poly, sym, tube

ROOT = "prototype/"
RANKS = range(1, 6)
STAFF_LOOKS = (1, 9)  # the art numbers of the two staff templates
SPARE_LOOKS = (8, 5)
DIM = "#54426f"


def _crowned(s, rank, y):
    if rank == 5:
        s.crown(0, y, 84)


def naga(s, rank):
    skin = ("#7fd08a", "#4fc0b0", "#4f94d8", "#a070d8", "#d8506c")[rank - 1]
    s.part(tube("40,140 130,140 160,90 140,44", 56, 0), darker(skin, 0.12))
    s.part(oval(0, 136, 116, 40), skin)
    s.part(oval(-6, 98, 86, 34), skin)
    if rank >= 2:
        hood = 70 + 12 * rank
        s.part(sym(f"0,-146 {hood - 34},-130 {hood},-60 {hood - 34},14 0,50"), darker(skin, 0.25))
        for _ in s.sides():
            s.light(oval(hood - 20, -52, 7, 13), GOLD_LIGHT)
    if rank >= 3:
        s.rod("-128,168 -128,-110", WOOD, 9)
        s.rod("-154,-150 -150,-112 -128,-102 -106,-112 -102,-150", BRASS, 8)
        s.part(poly("-138,-104 -128,-172 -118,-104"), BRASS)
    for _ in s.sides():
        s.part(tube("30,14 80,46 116,28", 26, 20), skin)
        parts.fist(s, 122, 24, 18, skin)
    s.part(sym("0,-20 38,-10 46,50 40,100 0,110"), skin)
    parts.belly(s, sym("0,0 22,6 28,54 22,100 0,106"), "#fff0c0")
    if rank == 4:
        for _ in s.sides():
            parts.horn(s, "40,-110 66,-146 58,-180", 24)
    s.part(poly("-5,-18 -6,18 -16,34 0,24 16,34 6,18 5,-18"), RED)
    s.part(sym("0,-130 54,-114 74,-64 48,-18 0,-6"), skin)
    for _ in s.sides():
        s.eye(34, -72, 20, "#d99a20", 0.12 * rank)
        parts.blush(s, 52, -42, 10)
    s.line("-30,-36 0,-26 30,-36", width=5)
    s.teeth("-18,-30 18,-30", 16)
    _crowned(s, rank, -122)


def beetle(s, rank):
    shell = ("#9cc84a", "#e8603f", "#4f84d8", "#8a5cc8", "#e0b040")[rank - 1]
    hide = darker(shell, 0.55)
    for _ in s.sides():
        if rank >= 3:
            for turn in (52, 84):
                s.part(leaf(50, 10, 120 + 6 * rank, turn, 0.26), "#d8f0ff")
        for leg in ("70,60 136,52 158,104", "70,100 122,112 134,172", "40,130 66,146 70,176"):
            s.part(tube(leg, 22, 10), hide)
    s.part(oval(0, 66, 104, 92), shell)
    s.line("0,0 0,158")
    for _ in s.sides():
        parts.spots(s, "58,70 36,118 78,108", 13, hide)
        s.rod("34,-84 58,-134 92,-144", hide, 7)
        s.light(oval(96, -144, 11), MAGIC)
    parts.shine(s, "-88,70 -82,40 -70,22")
    if rank in (2, 3, 4):
        parts.horn(s, f"0,-80 0,-120 4,{-120 - 15 * rank}", 22 + 5 * rank)
    s.part(oval(0, -30, 82, 68), lighter(shell, 0.25))
    for _ in s.sides():
        s.eye(38, -40, 24, "#5a2c8c", 0.13 * rank)
        s.part(tube(f"44,14 {44 + 4 * rank},{34 + 3 * rank} 12,{44 + 5 * rank}", 22, 0), BONE)
    s.line("-14,4 0,12 14,4", width=5)
    _crowned(s, rank, -90)


def birdman(s, rank):
    plume = ("#f5d05a", "#6fc0a0", "#5a9ce0", "#6a5a8c", "#e8583f")[rank - 1]
    for _ in s.sides():
        for feather in range(2 + (rank + 1) // 2):
            tone = darker(plume, 0.2) if feather % 2 else lighter(plume, 0.15)
            s.part(leaf(46, 44, 104 + 8 * rank, 128 - 24 * feather, 0.22), tone)
        s.rod("32,120 36,160", BRASS, 11)
        s.rod("14,174 36,160 60,174", BRASS, 9)
    s.part(oval(0, 68, 68, 72), plume)
    s.flat(oval(0, 76, 42, 50), lighter(plume, 0.7))
    if rank >= 3:
        s.part(box(-62, 92, 124, 22, 8), WOOD)
        s.light(oval(0, 103, 14), parts.FROST)
    for turn in range(-14 * rank + 14, 14 * rank, 28):
        s.part(leaf(0, -96, 88 - abs(turn) / 3, turn, 0.2), BRASS if rank == 5 else RED)
    s.part(oval(0, -48, 78, 70), plume)
    for _ in s.sides():
        s.eye(36, -58, 21, "#8c4a20", 0.14 * rank)
        parts.blush(s, 56, -26, 10)
    s.part(sym("0,-48 26,-30! 12,-4 0,14!"), "#ffa447")


def _races():
    """The drawings of each race's five ranks, by the word that its pictures are named with."""
    for word, folder in (("野兽", "Beast"), ("不死", "Undead"), ("海王", "Abyss"), ("龙", "Dragon"), ("怪物", "Slime")):
        yield word, monsters.RACES[folder].KINDS
    for word, draw in (("娜迦", naga), ("昆虫", beetle), ("鸟人", birdman)):
        yield word, [functools.partial(draw, rank=rank) for rank in RANKS]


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
