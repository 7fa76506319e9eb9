"""Marks of rank: stars, grade letters, leaderboard medals and the cups of the yearly awards."""

from artkit import *
from interface.style import BRONZE, GILT, GRADE_COLOURS, SILVER, jewel, sparkle

MEDALS = {1: (GILT, RED), 2: (SILVER, "#3f7fd0"), 3: (BRONZE, "#3f9f68")}

# award: metal, emblem, the bowl, and the left-hand ornament
CUPS = {
    "mrjs": (GILT, "biceps", "M64 44H192Q196 150 128 168Q60 150 64 44Z",
             "M68 62H24Q18 130 84 142L78 126Q40 116 42 80H68Z"),
    "qgqc": (("#ffe6f2", "#f59ac4", "#b04c86"), "lips",
             "M128 62Q150 22 184 40Q226 84 128 172Q30 84 72 40Q106 22 128 62Z",
             "M70 76Q36 70 12 40Q8 78 26 88Q16 92 18 98Q28 114 46 114Q44 130 92 134Z"),
    "rbjf": (SILVER, "peace-dove", "M48 66H208Q204 152 128 168Q52 152 48 66Z",
             "M128 66Q96 56 98 30Q120 14 128 6ZM104 68Q66 64 60 30Q96 32 104 68Z"),
    "mstz": (("#ff9c8a", "#d23c48", RED_DARK), "daemon-skull",
             "M70 50L98 64L128 40L158 64L186 50L180 130L128 172L76 130Z",
             "M78 124Q6 104 30 14Q40 72 76 80Z"),
}


def star(lit):
    points = star_points(40, 43, 36, 18)
    if not lit:
        return polygon(points, "#4a3d63", **inked(5))
    facets = "".join(polygon([(40, 43), points[tip], points[tip + 1]], GOLD_DARK, opacity=0.35)
                     for tip in range(0, 10, 2))
    return polygon(points, linear("#fff3b8", "#ffc23c")) + facets + polygon(points, **inked(5))


def grade(letter, colour):
    """The higher the grade, the more corners its badge has."""
    tips, inner = {"D": (12, 43), "C": (3, 45), "B": (4, 45), "A": (8, 37), "S": (12, 35)}[letter]
    face = linear(tint(colour, 0.3), shade(colour, 0.3))
    return (polygon(star_points(48, 48, 45, inner, tips), face, **inked(5))
            + circle(48, 48, 31, shade(colour, 0.4), stroke=tint(colour, 0.55), stroke_width=2.5)
            + text(48, 67, letter, 52, WHITE, **inked(6)))


def medal(number, metal, ribbon):
    tail = path("M40 76L22 116L40 113L50 125L66 86Z", ribbon, **inked(5))
    return (mirrored(tail, 64) + polygon(star_points(64, 54, 50, 44, 14), linear(*metal), **inked(5))
            + circle(64, 54, 34, linear(metal[1], metal[0]), stroke=metal[2], stroke_width=4)
            + text(64, 73, str(number), 52, shade(metal[2], 0.55), BODY_FONT))


def cup(metal, motif, bowl, ornament):
    plating = linear(*metal, end=(1, 0.6))
    return (mirrored(path(ornament, linear(*metal), **inked(6)), 128)
            + path("M116 160H140Q136 196 164 210H92Q120 196 116 160Z", plating, **inked(6))
            + path(bowl, plating, **inked()) + jewel(128, 176, 13, MAGIC)
            + emblem(motif, 128, 106, 70, shade(metal[2], 0.5))
            + rect(72, 208, 112, 40, linear("#5a4185", PANEL_BOTTOM), 7, **inked(6)) + rect(98, 221, 60, 14, gold(), 3)
            + sparkle(190, 46, 20))


def pictures():
    yield Picture("Icons/Star/lit", 80, 80, star(lit=True))
    yield Picture("Icons/Star/dark", 80, 80, star(lit=False))
    for letter, colour in GRADE_COLOURS.items():
        yield Picture(f"Icons/Msp/Level/{letter}", 96, 96, grade(letter, colour))
    yield Picture("Icons/Msp/Level/None", 96, 96, circle(48, 48, 40, PANEL_TOP, **inked(5)) + line("M34 48H62", QUIET))
    for number, (metal, ribbon) in MEDALS.items():
        yield Picture(f"Icons/Medal/{number}", 128, 128, medal(number, metal, ribbon))
    for award, design in CUPS.items():
        yield Picture(f"Icons/Cup/{award}", 256, 256, cup(*design), density=1.5)
