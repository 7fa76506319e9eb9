"""Things laid over other things: stamps, locks, pointers, badges and dividers."""

import math
import random

from artkit import *

from .style import *

SEAL_RED = "#c42a38"


def worn(body, width, height):
    """Ink as a stamp leaves it, with specks missing."""
    draw = random.Random(4)
    specks = (ellipse(draw.uniform(0, width), draw.uniform(0, height), draw.uniform(1, 5), draw.uniform(1, 2.5), "#000")
              for _ in range(width * height // 650))
    return group(body, mask=define("mask", rect(0, 0, width, height, WHITE), *specks), opacity=0.94)


def approval_stamp():
    horn = path("M-62-78Q-112-92-100-138Q-84-106-36-102Z", SEAL_RED)
    studs = "".join(place(lozenge(0, -181, 6, 9, SEAL_RED), rotate=angle) for angle in range(0, 360, 15))
    seal = (circle(0, 0, 204, stroke=SEAL_RED, stroke_width=16) + studs
            + circle(0, 0, 162, stroke=SEAL_RED, stroke_width=6) + place(mirrored(horn), y=-12, scale=0.8)
            + text(0, 94, "准", 180, SEAL_RED, stroke=SEAL_RED, stroke_width=5))
    return worn(place(seal, 220, 220, rotate=-12), 440, 440)


def oblong_stamp(content):
    box = (rect(-125, -58, 250, 116, radius=14, stroke="#ef4d5a", stroke_width=10)
           + rect(-111, -44, 222, 88, radius=6, stroke="#ef4d5a", stroke_width=3))
    return worn(place(box + content, 150, 95, rotate=-12), 300, 190)


def padlock():
    """Centred on (0, 0), 120 across."""
    return (outlined("M-25-6V-26A25 25 0 0 1 25-26V-6", linear(*SILVER), 13)
            + rect(-44, -12, 88, 70, gold(), 14, **inked(6)) + line("M-31 0H31", WHITE, 4, opacity=0.55)
            + circle(0, 17, 10, INK) + path("M-4 20H4L7 42H-7Z", INK))


def chain(links):
    """Centred on (0, 0), lying along x."""
    places = [(index - (links - 1) / 2) * 44 for index in range(links)]
    rings = "".join(rect(x - 17, -11, 34, 22, radius=11, stroke=colour, stroke_width=width)
                    for x in places for colour, width in ((INK, 15), (linear(*SILVER[1:]), 7)))
    return rings + "".join(outlined(f"M{x + 11} 0h22", SILVER[1], 7, 4) for x in places[:-1])


def hand():
    """A clawed glove, pointing up."""
    glove = ("M52 108V44Q52 24 68 24Q84 24 84 44V78Q100 64 112 84Q128 74 137 94Q156 88 156 112V132Q156 158 138 170"
             "H62Q40 152 16 120Q6 104 20 97Q34 92 52 118Z")
    return (path("M57 32Q58 14 68 5Q78 14 79 32Z", RED, **inked(5)) + path(glove, "#fffaf0")
            + clipped(path(glove), path("M140 80Q146 150 50 156V180H170V80Z", "#d9cbe0")) + path(glove, **inked())
            + line("M84 78V104M112 84V106M137 94V110", INK, 5)
            + rect(52, 164, 96, 30, linear(RED, RED_DARK), 9, **inked())
            + circle(126, 179, 6, GOLD_LIGHT))


def dividers():
    fading = linear((GOLD, 0, 0), (GOLD, 1, 0.25), (GOLD, 1, 0.75), (GOLD, 0, 1), end=(1, 0))
    wing = rect(0, 18, 368, 4, linear((GOLD, 0), GOLD, end=(1, 0))) + lozenge(368, 20, 10, 7, GOLD)
    yield Picture("UI/Divider/ornate", 800, 40, mirrored(wing, 400) + lozenge(400, 20, 20, 19, gold())
                  + jewel(400, 20, 11))
    yield sliced("Divider/gold", 400, 4, rect(0, 0, 400, 4, fading), (100, 0, 100, 0))
    yield sliced("Divider/plain", 32, 4, rect(0, 0.5, 32, 3, EDGE, 1.5), (4, 0, 4, 0))


def badges():
    red = linear("#f0626a", "#a3243a")
    yield Picture("UI/Badge/dot", 40, 40, circle(20, 20, 16, red, **inked(5)) + circle(15, 14, 4, WHITE, opacity=0.7))
    yield sliced("Badge/count", 72, 52, layers(72, 52, 26, (0, INK), (3, GOLD_LIGHT), (6, red)), (26, 0, 26, 0))
    yield sliced("Badge/pill", 72, 52, layers(72, 52, 26, (0, INK), (2, gold()), (5, WELL)), (26, 0, 26, 0))
    burst = polygon(star_points(48, 48, 44, 35, 12), red, **inked(5))
    yield Picture("UI/Badge/new", 96, 96, burst + text(48, 63, "新", 42, WHITE, BODY_FONT))
    yield Picture("UI/Badge/alert", 96, 96, burst + line("M48 27V52M48 68V68.1", WHITE, 11))
    shield = "M48 5Q68 16 88 15V52Q88 84 48 103Q8 84 8 52V15Q28 16 48 5Z"
    yield Picture("UI/Badge/level", 96, 108, path(shield, gold(), **inked(6))
                  + place(path(shield, linear("#6a4aa3", PANEL_BOTTOM), **inked(4)), 8.2, 9, 0.83))
    yield sliced("Badge/tag", 160, 60, path("M4 4H156L138 30L156 56H4Z", linear(RED, RED_DARK), **inked(5))
                 + line("M14 8V52", GOLD, 4), (24, 0, 32, 0))


def pictures():
    yield Picture("UI/Stamp/approved", 440, 440, approval_stamp())
    yield Picture("UI/Stamp/sold", 300, 190, oblong_stamp(text(0, 27, "售罄", 74, "#ef4d5a", letter_spacing=8)))
    yield Picture("UI/Stamp/dead", 300, 190, oblong_stamp(emblem("death-skull", -58, 0, 74, "#ef4d5a")
                                                          + text(42, 27, "卒", 74, "#ef4d5a")))
    yield Picture("UI/Lock/padlock", 128, 128, place(padlock(), 64, 65))
    angle = math.degrees(math.atan2(180, 290))
    chains = "".join(place(chain(6), 125, 90, rotate=turn) for turn in (angle, -angle))
    yield Picture("UI/Lock/chains", 250, 180, rect(4, 4, 242, 172, INK, 26, opacity=0.55) + chains
                  + place(padlock(), 125, 86, 0.85))
    yield Picture("UI/Pointer/hand", 168, 200, hand(), pivot=(0.4, 0.98))
    yield Picture("UI/Pointer/arrow", 112, 128, path("M36 7H76V60H104L56 120L8 60H36Z", gold(), **inked())
                  + line("M46 17V68H30", WHITE, 4, opacity=0.6), pivot=(0.5, 0.04))
    yield Picture("UI/Pointer/marker", 64, 56, path("M7 7H57L32 50Z", gold(), **inked(6)))
    yield from dividers()
    yield from badges()
