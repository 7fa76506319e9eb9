"""Surfaces that content stands on. Ornament stays inside the slice borders, so that nothing smears when stretched."""

from artkit import *

from .style import *

SKILL_PLATE = "#8b8078"  # black, blue, green, white and yellow names all read on it


def trimmed(width, height, radius):
    return layers(width, height, radius, (0, INK), (4, gold()), (10, INK), (13, linear(PANEL_TOP, PANEL_BOTTOM)))


def window():
    bracket = (path("M4 76V30Q4 4 30 4H76Q72 20 54 20Q52 34 38 38Q34 52 20 54Q20 72 4 76Z",
                    linear(GOLD_LIGHT, GOLD, end=(1, 1)), **inked(5)) + jewel(23, 23, 11))
    return (trimmed(320, 320, 34) + inset(320, 320, 22, "none", 34, stroke=EDGE, stroke_width=2, opacity=0.7)
            + in_corners(320, 320, bracket))


def well(edge):
    return (layers(96, 96, 20, (0, edge), (2.5, WELL))
            + clipped(inset(96, 96, 2.5, INK, 20), rect(0, 0, 96, 18, linear(("#000000", 0.45), ("#000000", 0)))))


def parchment(x, y, width, height, radius):
    """A sheet, scorched toward its edges."""
    sheet = rect(x, y, width, height, linear(PAPER_LIGHT, PAPER), radius)
    scorch = rect(x, y, width, height, radius=radius, stroke=PAPER_DARK, stroke_width=30, filter=blur(9))
    return sheet + clipped(sheet, scorch) + rect(x, y, width, height, radius=radius, **inked(6))


def paper():
    curl = line("M26 62V36Q26 26 36 26H62M36 48Q36 36 48 36", PAPER_INK, 3, opacity=0.45)
    return parchment(4, 4, 312, 312, 16) + in_corners(320, 320, curl)


def roller(length):
    """A horizontal roll of parchment on a gilt spindle, 76 thick."""
    knob = (rect(20, 26, 30, 24, "#6b3f24", **inked(5)) + circle(20, 38, 16, gold(), **inked(5))
            + rect(36, 12, 16, 52, gold(), 7, **inked(5)))
    roll = linear((PAPER_DARK, 1, 0), (PAPER_LIGHT, 1, 0.3), (PAPER, 1, 0.6), (shade(PAPER_DARK, 0.25), 1, 1))
    band = rect(68, 7, 12, 62, linear(RED, tint(RED, 0.2), RED_DARK))
    return mirrored(knob, length / 2) + rect(50, 5, length - 100, 66, roll, 12, **inked(6)) + mirrored(band, length / 2)


def scroll():
    shadow = rect(63, 70, 274, 24, linear((PAPER_INK, 0.4), (PAPER_INK, 0)))
    return parchment(60, 38, 280, 324, 0) + shadow + roller(400) + place(roller(400), y=324)


def ribbon(colour, dark):
    tail = (path("M96 40H8L36 80L8 122H112Z", linear(shade(colour, 0.2), dark), **inked(6))
            + path("M72 100H112V122Z", shade(dark, 0.5), **inked(5)))
    band = rect(70, 8, 340, 94, linear(colour, dark), 10, **inked(6))
    piping = line("M82 20H398", GOLD_LIGHT, 3.5) + line("M82 90H398", GOLD, 3.5)
    return mirrored(tail, 240) + band + piping + mirrored(lozenge(100, 55, 8, 13, gold(), **inked(3)), 240)


def bubble(tail):
    outline = f"M44 4H196Q236 4 236 44V112Q236 152 196 152{tail}H44Q4 152 4 112V44Q4 4 44 4Z"
    return path(outline, linear("#fffaf0", TEXT), **inked())


def frame(trim, backing, ornament=""):
    return layers(160, 160, 26, (0, INK), (4, trim), (10, INK), (13, backing)) + ornament


def frames():
    velvet = radial("#5d4686", PANEL_BOTTOM, centre=(0.5, 0.4), radius=0.7)
    stud = circle(13, 13, 10, gold(), **inked(4))
    yield sliced("Frame/portrait", 160, 160, frame(gold(), velvet, in_corners(160, 160, stud)), 40)
    yield sliced("Frame/item", 160, 160, frame(linear(tint(EDGE, 0.25), EDGE), radial(PANEL_TOP, WELL, radius=0.7)), 40)
    for grade, colour in GRADE_COLOURS.items():
        backing = radial(shade(colour, 0.5), WELL, radius=0.75)
        yield sliced(f"Frame/item_{grade}", 160, 160, frame(linear(tint(colour, 0.45), colour), backing), 40)
    rim = "".join(inset(240, 240, 16, "none", 22, stroke=colour, stroke_width=width)
                  for colour, width in ((INK, 28), (gold(), 18), (GOLD_DARK, 3)))
    rosette = polygon(star_points(26, 26, 24, 17, 8), gold(), **inked(4)) + jewel(26, 26, 10)
    yield sliced("Frame/gallery", 240, 240, rim + in_corners(240, 240, rosette), 56)
    halo = inset(160, 160, 14, "none", 40, stroke=CANDLE, stroke_width=12, filter=blur(5))
    yield sliced("Frame/selected", 160, 160,
                 halo + inset(160, 160, 14, "none", 40, stroke=GOLD_LIGHT, stroke_width=6), 52)
    yield Picture("UI/Frame/round", 200, 200, layers(200, 200, 100, (0, INK), (4, gold()), (12, INK), (15, velvet)))


def pictures():
    yield sliced("Panel/window", 320, 320, window(), 84)
    yield sliced("Panel/bar", 160, 160, trimmed(160, 160, 32), 36)
    yield sliced("Panel/card", 128, 128, layers(128, 128, 24, (0, INK), (3, linear(tint(EDGE, 0.15), shade(EDGE))),
                                                (6, linear("#43315f", "#2e2144"))), 28)
    yield sliced("Panel/well", 96, 96, well(shade(EDGE, 0.15)), 24)
    yield sliced("Panel/well_gold", 96, 96, well(GOLD), 24)
    yield sliced("Panel/input", 96, 96, well(QUIET), 24)
    yield sliced("Panel/plate", 96, 64, layers(96, 64, 16, (0, INK), (2, linear(tint(SKILL_PLATE), shade(SKILL_PLATE))),
                                               (5, SKILL_PLATE)), 20)
    yield sliced("Panel/tooltip", 96, 96,
                 inset(96, 96, 3, WELL, 24, fill_opacity=0.96, stroke=gold(), stroke_width=4), 28)
    yield sliced("Panel/strip", 480, 64, rect(0, 0, 480, 64, linear((INK, 0, 0), (INK, 0.85, 0.25), (INK, 0.85, 0.75),
                                                                    (INK, 0, 1), end=(1, 0))), (120, 0, 120, 0))
    yield sliced("Panel/paper", 320, 320, paper(), 72)
    yield sliced("Panel/paper_well", 96, 96, inset(96, 96, 2, PAPER_DARK, 18, fill_opacity=0.4, stroke=PAPER_INK,
                                                   stroke_opacity=0.5, stroke_width=3), 24)
    yield sliced("Panel/scroll", 400, 400, scroll(), (104, 100, 104, 100))
    yield sliced("Panel/scroll_wide", 400, 400, place(scroll(), scale=(1, -1), rotate=90), (100, 104, 100, 104))
    yield sliced("Panel/ribbon", 480, 128, ribbon(RED, RED_DARK), (124, 0, 124, 0))
    yield sliced("Panel/ribbon_violet", 480, 128, ribbon("#7a54b8", "#3c2768"), (124, 0, 124, 0))
    yield sliced("Panel/bubble", 240, 156, bubble(""), 48)
    tailed = bubble("H92Q72 180 38 186Q54 170 52 152")
    yield sliced("Panel/bubble_left", 240, 192, tailed, (100, 48, 48, 84))
    yield sliced("Panel/bubble_right", 240, 192, place(tailed, x=240, scale=(-1, 1)), (48, 48, 100, 84))
    yield sliced("Row/plain", 96, 96, inset(96, 96, 0, "#4a3869", 18, opacity=0.55), 24)
    yield sliced("Row/dark", 96, 96, inset(96, 96, 0, WELL, 18, opacity=0.6), 24)
    yield sliced("Row/selected", 96, 96, layers(96, 96, 20, (0, gold()), (4, linear("#63448a", "#412c63"))), 24)
    yield from frames()
