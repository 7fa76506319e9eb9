"""Goods of the stores: training materials, lucky bags, skill books, the gift box and the diamond packs."""

from artkit import *
from interface.style import GILT, PAPER, PAPER_DARK, PAPER_LIGHT, SILVER, jewel, sparkle

from .tables import BARE, ICE, INITIATION, MOULD, SPIRIT, TRAINING

SIDE = 192

# ability: colour, then the emblems on its pamphlet, its hardback and its tome
MATERIALS = {
    "mould": (MOULD, "painted-pottery", "ribcage", "golem-head"),
    "spiritAttach": (SPIRIT, "ghost", "candle-light", "spectre"),
    "initiation": (INITIATION, "light-bulb", "help", "brain"),
    "training": (TRAINING, "paw-print", "biceps", "dragon-head"),
}
FIRST_BAG_ROW = 14

# Gems as (x, y, scale), back to front.
HEAP = [(96, 62, 0.62), (64, 84, 0.56), (130, 84, 0.56), (96, 94, 0.6)]


def tilted(body):
    return place(place(body, -96, -96), 96, 96, rotate=-7)


def glints(colour=WHITE):
    return sparkle(166, 30, 17, colour) + sparkle(20, 132, 12, colour) + sparkle(176, 64, 8, colour)


def pamphlet(colour, motif):
    stitches = "".join(line(f"M48 {y}H62", PAPER_LIGHT, 4) for y in (52, 82, 112, 142))
    return tilted(rect(54, 36, 96, 128, PAPER, 4, **inked(6))
                  + path("M46 30H144V136L122 158H46Z", linear(tint(colour, 0.25), colour), **inked(6))
                  + path("M144 136H122V158Z", PAPER_LIGHT, **inked(4)) + line("M62 34V154", shade(colour), 3) + stitches
                  + emblem(motif, 103, 88, 62, shade(colour, 0.68)))


def bound_book(colour, cover):
    return (path("M52 150H156V174H52Q34 174 34 160Z", linear(PAPER_DARK, PAPER_LIGHT), **inked(6))
            + path("M112 158H132V186L122 178L112 186Z", RED, **inked(4))
            + path("M50 16H152Q160 16 160 24V146Q160 154 152 154H50Q34 154 34 164V32Q34 16 50 16Z",
                   linear(colour, shade(colour, 0.42)), **inked(6))
            + path("M37 32Q37 19 54 19V151Q42 151 37 155Z", INK, opacity=0.3) + cover)


def hardback(colour, motif):
    return tilted(bound_book(colour, rect(66, 30, 80, 110, radius=6, stroke=tint(colour, 0.55), stroke_width=3)
                             + emblem(motif, 106, 85, 68, PAPER_LIGHT, outline=2.5)))


def tome(colour, face, metal=GILT, halo=None):
    """A book with metal corners and a jewelled clasp; `face` is drawn around (104, 85)."""
    plating = linear(*metal)
    corners = path("M128 16H152Q160 16 160 24V48Q140 38 128 16ZM128 154H152Q160 154 160 146V122Q140 132 128 154Z",
                   plating, **inked(4))
    bands = "".join(rect(31, y, 25, 12, plating, 4, **inked(4)) for y in (38, 78, 118))
    clasp = rect(148, 71, 24, 28, plating, 6, **inked(4)) + jewel(160, 85, 9, MAGIC)
    return (glow(96, 96, 96, halo or tint(colour), 0.9) + tilted(bound_book(colour, corners + bands + face + clasp))
            + glints(metal[0]))


def jewelled_tome(colour, motif):
    return tome(shade(colour, 0.12), circle(103, 85, 41, shade(colour, 0.72), stroke=gold(), stroke_width=5)
                + emblem(motif, 103, 85, 60, gold()))


def graded_tome(colour, letter, metal, halo):
    return tome(colour, text(103, 119, letter, 96, linear(*metal), **inked(9)), metal, halo)


def notebook():
    rings = "".join(rect(32, y, 28, 9, SILVER[1], 4.5, **inked(4)) for y in range(40, 150, 24))
    tabs = "".join(rect(138, y, 22, 18, colour, 3, **inked(4)) for y, colour in ((44, CANDLE), (70, MAGIC), (96, RED)))
    return tilted(tabs + rect(44, 22, 104, 146, linear("#a878ec", "#5d3a9c"), 9, **inked(6)) + rings
                  + rect(72, 42, 62, 36, PAPER_LIGHT, 4, **inked(4)) + line("M82 55H124M82 66H110", PAPER_DARK, 4)
                  + emblem("quill-ink", 102, 122, 62, PAPER_LIGHT, outline=2))


def torn_scroll(colour, motif):
    sheet = "M44 36H148V128L136 142L126 132L114 166L98 148L84 172L70 150L56 160L44 144Z"
    return tilted(path(sheet, linear(PAPER_LIGHT, PAPER_DARK), **inked(6))
                  + emblem(motif, 96, 95, 72, shade(colour, 0.2))
                  + rect(20, 26, 152, 16, colour, 8, **inked(5))
                  + rect(36, 18, 120, 32, linear(PAPER_LIGHT, PAPER_DARK), 12, **inked(6)))


def sack(colour, badge=""):
    body = "M76 62Q24 92 26 140Q28 180 96 180Q164 180 166 140Q168 92 116 62Z"
    return (path("M76 62Q62 40 54 22Q72 28 80 16Q96 28 112 16Q120 28 138 22Q130 40 116 62Z", tint(colour, 0.15),
                 **inked(6))
            + path(body, colour) + clipped(path(body), path("M124 60Q170 160 40 172V190H180V60Z", shade(colour)))
            + path(body, **inked(6)) + line("M44 122Q48 100 64 88", WHITE, 5, opacity=0.45)
            + rect(68, 54, 56, 15, gold(), 7, **inked(5)) + badge)


def lucky_bag(colour, motif):
    return sack(colour, circle(96, 126, 36, shade(colour, 0.7), stroke=gold(), stroke_width=5)
                + emblem(motif, 96, 126, 50, GOLD_LIGHT))


def gift_box():
    bow = path("M96 58Q60 4 44 30Q34 58 96 58Z", gold(), **inked(6))
    return (rect(34, 84, 124, 94, linear(RED, RED_DARK), 8, **inked(6)) + rect(37, 92, 118, 12, INK, opacity=0.3)
            + mirrored(bow, 96) + rect(22, 58, 148, 36, linear(tint(RED, 0.2), RED), 8, **inked(6))
            + rect(82, 58, 28, 120, gold(), **inked(5)) + circle(96, 56, 13, gold(), **inked(5))
            + emblem("daemon-skull", 96, 130, 56, GOLD_LIGHT, outline=4))


def diamonds(*spots):
    outline = "M-30-36H30L52-8L0 48L-52-8Z"
    gem = (path(outline, ICE) + path("M-30-36L-18-8H-52ZM0-36L18-8H-18Z", tint(ICE, 0.65))
           + path("M18-8H52L0 48Z", shade(ICE, 0.3)) + path("M-18-8H18L0 48Z", tint(ICE)) + path(outline, **inked(8)))
    return "".join(place(gem, x, y, scale) for x, y, scale in spots)


def coffer(wood):
    straps = "".join(rect(x, 108, 16, 70, gold(), 3, **inked(4)) for x in (34, 142))
    return (path("M28 110L38 34Q96 14 154 34L164 110Z", shade(wood, 0.5), **inked(6)) + diamonds(*HEAP)
            + rect(22, 108, 148, 70, linear(wood, shade(wood, 0.45)), 8, **inked(6)) + straps
            + rect(18, 102, 156, 16, gold(), 6, **inked(5)) + jewel(96, 132, 17))


def diamond_packs():
    """Smallest first."""
    yield diamonds((96, 98, 0.95))
    yield diamonds((96, 66, 0.7), (56, 122, 0.7), (136, 122, 0.7))
    yield diamonds((80, 26, 0.42), (114, 28, 0.42)) + place(sack("#7a54b8", diamonds((96, 124, 0.6))), 10, 22, 0.9)
    yield (diamonds(*((x, y - 14, scale) for x, y, scale in HEAP))
           + path("M34 88H158Q156 134 106 142V162L130 178H62L86 162V142Q36 134 34 88Z", gold(), **inked(6))
           + jewel(96, 112, 14))
    yield coffer("#9a5f34") + glints()
    yield glow(96, 96, 96, ICE, 1) + coffer(RED) + diamonds((30, 164, 0.45), (162, 164, 0.45), (96, 46, 0.8)) + glints()


def books():
    for row, (ability, (colour, *motifs)) in enumerate(MATERIALS.items(), FIRST_BAG_ROW):
        for tier, (binding, motif) in enumerate(zip((pamphlet, hardback, jewelled_tome), motifs), 1):
            yield f"{ability}_{tier}", binding(colour, motif)
        yield f"bag_{row}", lucky_bag(colour, BARE["Ability"][ability][0])
    yield "exp_1", notebook()
    for slot, colour, motif in ((1, "#e8702e", "flame"), (2, "#2fb3c4", "snowflake-2")):
        yield f"S{slot}1", torn_scroll(colour, motif)
        yield f"S{slot}2", jewelled_tome(colour, motif)
    yield "AA", graded_tome("#403a55", "A", SILVER, QUIET)
    yield "SS", graded_tome("#e9ac35", "S", (WHITE, GOLD_LIGHT, GOLD), CANDLE)


def pictures():
    for name, body in books():
        yield Picture(f"Icons/Books/{name}", SIDE, SIDE, body, density=1.5)
    for number, body in enumerate(diamond_packs(), 1):
        yield Picture(f"Icons/Pack/{number}", SIDE, SIDE, body, density=1.5)
    yield Picture("Icons/Pack/gift", 2 * SIDE, 2 * SIDE, place(gift_box(), scale=2))
