"""The room: wall, window, floor and clutter, and the gloom at its edges."""

import random

from artkit import (CANDLE, GOLD_LIGHT, INK, MAGIC, RED, WHITE, Picture, circle, glow, linear, mirrored, mix, place,
                    radial, rect)
from figures import parts
from figures.cel import around, box, cel, cut_to, flat, outlined, oval, pool, rod, sparkle, stroke, sym, through
from figures.parts import BONE, BRASS, PAPER, WOOD
from figures.rig import Pose

from .layout import CIRCLE_Y, FORESHORTENING, WALL_FOOT

WIDTH, HEIGHT = 1440, 2400
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2
STONE, DRESSED_STONE, FLAGSTONE = "#3d3059", "#5f4c84", "#372c52"
TIMBER = "#6e452e"


def _weathered(colour, dice):
    return mix(colour, dice.choice(("#241a3a", "#54406e", "#343a62")), dice.uniform(0, 0.5))


def _wall():
    dice, course, blocks = random.Random(4), 64, []
    for y in range(WALL_FOOT - course, TOP - course, -course):
        x = LEFT - dice.randrange(100)
        while x < -LEFT:
            width = dice.randrange(96, 170)
            blocks += [rect(x + 3, y + 3, width - 6, course - 6, _weathered(STONE, dice), 9),
                       stroke(f"M{x + 14} {y + 9}h{width - 40}", WHITE, 3, 0.07)]
            if dice.random() < 0.14:
                blocks.append(stroke(f"M{x + 50} {y + 4}l-8 16l10 10l-6 14", INK, 3, 0.5))
            x += width
    return rect(LEFT, TOP, WIDTH, WALL_FOOT - TOP, "#1e162e") + "".join(blocks)


def _floor():
    dice, vanishing_y, slabs = random.Random(7), -1500, []

    def corner(column, y):
        return column * 130 * (y - vanishing_y) / (WALL_FOOT - vanishing_y), y

    far, row = WALL_FOOT, 0
    while far < -TOP:
        near = far + 56 + 13 * row
        for column in (index + row % 2 / 2 for index in range(-7, 7)):
            slab = [corner(column, far), corner(column + 1, far), corner(column + 1, near), corner(column, near)]
            slabs.append(flat(through(slab), _weathered(FLAGSTONE, dice)) + stroke(through(slab), "#1c142c", 5))
        far, row = near, row + 1
    return "".join(slabs) + rect(LEFT, WALL_FOOT, WIDTH, 130, linear((INK, 0.6), (INK, 0)))


def _dais():
    """The smooth round platform that the totems are drawn on."""
    rx = 520
    top, side = oval(0, CIRCLE_Y + 4, rx, rx * FORESHORTENING), oval(0, CIRCLE_Y + 30, rx, rx * FORESHORTENING)
    joints = "".join(f"M{x * 0.9:.0f} {y * 0.9 + CIRCLE_Y:.0f}L{x:.0f} {y + CIRCLE_Y + 4:.0f}v26"
                     for x, y in around(28, rx, rx * FORESHORTENING, 6) if y > 0)
    return (pool(0, CIRCLE_Y + 60, rx + 110, 420, INK, 0.9) + cel(side, "#2b2142", depth=0)
            + flat(top, radial("#3a2e58", "#2a2142")) + stroke(top, INK, 6)
            + stroke(oval(0, CIRCLE_Y + 4, rx - 7, rx * FORESHORTENING - 6), DRESSED_STONE, 5, 0.7)
            + stroke(joints, INK, 3, 0.45))


def _window():
    """A pointed window on the dusk, standing on the origin."""
    opening = sym("M0 -318 C70 -296 124 -240 124 -160 L124 0 L0 0")
    dice = random.Random(2)
    stars = "".join(sparkle(dice.uniform(-110, 110), dice.uniform(-290, -140), dice.uniform(3, 7), GOLD_LIGHT)
                    for _ in range(14))
    moon = (glow(52, -206, 110, GOLD_LIGHT, 0.6) + circle(52, -206, 40, "#ffeebb") + circle(40, -216, 8, "#f0d8a0")
            + circle(66, -192, 6, "#f0d8a0"))
    skyline = "M-130 0V-60L-104 -74V-120L-92 -150L-80 -120V-84H-66V-138L-50 -180L-34 -138V-66L10 -44L70 -84L130 -50V0Z"
    bat = flat(sym("M0 -3 L3 -7 L5 -2 Q14 -12 24 -2 Q16 -2 14 4 Q7 1 0 8"), INK)
    view = cut_to(opening, flat(opening, linear("#1f1c58", "#7a2f78", "#e8605a", "#ffb060")), stars, moon,
                  flat(skyline, "#2c1a44"), rect(-54, -128, 7, 14, CANDLE, 3), place(bat, -52, -226, rotate=-14),
                  place(bat, 84, -140, rotate=10, scale=0.7))
    leading = stroke("M0 0V-150M-124 -110H124M0 -150Q-10 -230 -70 -276M0 -150Q10 -230 70 -276", INK, 8)
    return (glow(0, -140, 330, "#b0508a", 0.35) + view + leading + rod(opening, DRESSED_STONE, 24, 6)
            + stroke(opening, WHITE, 4, 0.12) + cel(box(-156, -6, 312, 30, 8), DRESSED_STONE, depth=7))


def _horned_skull(colour):
    return mirrored(place(parts.horn(colour), 30, -22, scale=0.7)) + parts.little_skull(0, 0, 40, colour)


def _banner():
    cloth = sym("M0 0 L62 0 L62 250 L0 206")
    trim = stroke(sym("M0 -10 L49 -10 L49 226 L0 190"), BRASS, 4)
    return (cel(cloth, "#a02c44", trim + place(outlined(_horned_skull(BRASS), width=5), 0, 112, scale=0.62), 14)
            + rod("M-76 0H76", BRASS, 9) + mirrored(parts.gem(84, 0, 13, BRASS)))


def _pillar():
    flutes = stroke(f"M-18 {TOP}V{WALL_FOOT}M16 {TOP}V{WALL_FOOT}", INK, 4, 0.35)
    blocks = "".join(cel(box(-62, y, 124, 40, 8), DRESSED_STONE) for y in (-900, WALL_FOOT - 22))
    return cel(box(-48, TOP - 20, 96, WALL_FOOT - TOP + 20), "#4c3c6e", flutes, 22) + blocks


def _vault():
    rib = rod("M600 -890 C590 -1080 300 -1150 0 -1160", DRESSED_STONE, 36, 6)
    links = "".join(rod(oval(x, -1040 + 90 * (1 - ((x - 290) / 250) ** 2), 13, 8), "#6a6488", 3, 3)
                    for x in range(60, 540, 22))
    return mirrored(links + rib) + place(_horned_skull(BONE), 0, -930, scale=1.3)


def _jar(colour, contents, width=46, height=56):
    glass = cel(box(-width / 2, -height, width, height, 10), colour, contents, 5, 5)
    return (glow(0, -height / 2, 56, colour, 0.4) + glass
            + cel(box(4 - width / 2, -height - 10, width - 8, 12, 3), WOOD, depth=0, outline=4))


def _book(width, height, colour):
    """A book standing on the origin, spine outward."""
    bands = stroke(f"M0 {10 - height}H{width}M0 -10H{width}", BRASS, 3)
    return cel(box(0, -height, width, height, 3), colour, bands, 4, 4)


def _book_pile():
    pile = ((-6, 112, "#3c5a9c"), (8, 98, "#a03a48"), (-2, 84, "#3f8a62"))
    return "".join(place(_book(26, length, colour), x - length / 2, -26 * (level + 1), rotate=90)
                   for level, (x, length, colour) in enumerate(pile))


def _shelf(things):
    return (things + mirrored(cel("M44 10H62V44Z", TIMBER, depth=0, outline=5))
            + cel(box(-88, 0, 176, 15, 4), TIMBER, depth=4, outline=5))


def _shelves():
    eyeball = circle(0, -26, 14, WHITE) + circle(3, -26, 7, RED) + circle(3, -26, 3, INK)
    jars = (place(_jar("#5ac88a", eyeball), -50) + place(parts.flask("#ff7ab8", Pose()), 8, 2, scale=0.72)
            + place(_jar("#e8a04a", place(parts.bone(18, 6), 0, -20, rotate=30), 36, 40), 58))
    spines = ((-76, 20, 62, "#a03a48"), (-56, 16, 52, "#3c5a9c"), (-40, 22, 68, "#6a48a0"), (-18, 17, 56, "#3f8a62"))
    books = "".join(place(_book(*spine), x) for x, *spine in spines) + parts.little_skull(42, -25, 26)
    return place(_shelf(jars), -335, -510) + place(_shelf(books), 335, -510)


def _barrel():
    staves = (stroke("M-22 -130Q-32 -60 -22 4M22 -130Q32 -60 22 4", INK, 3, 0.5)
              + rod("M-70 -100Q0 -84 70 -100M-70 -34Q0 -18 70 -34", "#6a6488", 8, 3))
    return (cel(sym("M0 -124 L50 -124 Q72 -64 50 -6 Q26 4 0 4"), TIMBER, staves, 14)
            + cel(oval(0, -124, 50, 15), "#8a5a3a", depth=0))


def _mushrooms():
    cap = cel(sym("M0 -58 Q28 -56 30 -28 L0 -26"), MAGIC, circle(-10, -44, 5, WHITE) + circle(11, -38, 4, WHITE), 5, 5)
    mushroom = rod("M0 0V-28", PAPER, 9, 4) + cap
    return glow(0, -30, 100, MAGIC, 0.35) + place(mushroom, 30, 2, rotate=18, scale=0.65) + mushroom


def _clutter():
    scroll = rod("M-40 0L40 -12", PAPER, 17) + stroke("M0 -16L3 4", RED, 7)
    things = ((_barrel(), -640, -300), (_barrel(), 650, 120), (_book_pile(), 640, -330), (_mushrooms(), -620, 60),
              (_book_pile() + parts.little_skull(0, -104, 28), -450, 330), (scroll, -330, 330),
              (place(parts.flask("#b08aff", Pose()), scale=1.1), 400, 332), (_mushrooms(), 480, 312),
              (place(parts.bone(52), 0, -10, rotate=72), 300, 336), (_barrel(), -630, 420))
    return "".join(place(pool(0, 0, 90, 26, INK, 0.8) + thing, x, y) for thing, x, y in things)


def backdrop():
    skirting = cel(box(LEFT - 20, WALL_FOOT - 22, WIDTH + 40, 26), "#4c3c6e", depth=5)
    # The wall is kept dim so that the candles and the staff stand out from it.
    dimness = rect(LEFT, TOP, WIDTH, WALL_FOOT - TOP + 20, "#1c1430", opacity=0.36)
    wall = (_wall() + skirting + mirrored(place(_banner(), 335, -872)) + _shelves()
            + mirrored(place(_pillar(), 600)) + _vault() + dimness + place(_window(), 0, -512))
    moonlight = flat(through([(-130, WALL_FOOT), (130, WALL_FOOT), (330, 160), (-330, 160)]),
                     linear(("#ff9ac8", 0.13), ("#ff9ac8", 0)))
    dusk = rect(LEFT, 280, WIDTH, 920, linear((INK, 0), (INK, 0.6), (INK, 0.8)))
    body = outlined(_floor(), wall, _dais(), moonlight, dusk, _clutter())
    return Picture("Workshop/backdrop", WIDTH, HEIGHT, place(body, -LEFT, -TOP))


def edge():
    gloom = radial((INK, 0, 0.5), (INK, 0.35, 0.78), (INK, 0.8, 1), centre=(0.5, 0.4), radius=0.62)
    return Picture("Workshop/edge", WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, gloom), density=0.25)
