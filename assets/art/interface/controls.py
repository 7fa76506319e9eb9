"""What the player operates: buttons in their four states, tabs, toggles, sliders and bars."""

from dataclasses import dataclass, replace

from artkit import *

from .style import *


def brighter(colour):
    """Unlike a tint, this keeps the colour saturated."""
    return "#" + bytes(min(255, round(channel * 1.25) + 8) for channel in bytes.fromhex(colour[1:])).hex()


def greyed(colour):
    """Keeps the lightness, so that a label which read on the colour still reads."""
    return mix("#" + f"{sum(bytes.fromhex(colour[1:])) // 3:02x}" * 3, "#3f3a4c", 0.4)


@dataclass(frozen=True)
class Finish:
    """The colours of a button."""

    top: str
    bottom: str
    trim: tuple = GILT
    glyph: str = TEXT
    sunk: bool = False

    def states(self):
        yield "", self
        yield "_hover", replace(self, top=brighter(self.top), bottom=brighter(self.bottom),
                                trim=tuple(tint(colour, 0.35) for colour in self.trim), glyph=WHITE)
        yield "_pressed", replace(self, top=shade(self.bottom, 0.25), bottom=shade(self.top, 0.25),
                                  trim=tuple(shade(colour, 0.15) for colour in reversed(self.trim)), sunk=True)
        yield "_disabled", Finish(greyed(self.top), greyed(self.bottom), ("#7d7788", "#5c5668", "#484352"), "#8d8798")


MAIN = Finish(RED, RED_DARK)
NORMAL = Finish("#5a4185", "#2f2149")
DARK = Finish(PANEL_TOP, PANEL_BOTTOM)
VIOLET_TRIM = (QUIET, "#7d68a8", EDGE)

# name: finish, width, height, corner radius, trim thickness, gloss
SLABS = {
    "main": (MAIN, 240, 120, 30, 6, True),
    "normal": (NORMAL, 240, 120, 30, 6, True),
    "magic": (Finish("#2fa873", "#14523f"), 240, 120, 30, 6, True),
    "small": (replace(NORMAL, trim=VIOLET_TRIM), 160, 80, 22, 3, True),
    "tile": (DARK, 180, 180, 30, 5, False),
    "tile_main": (MAIN, 180, 180, 30, 5, False),
    "row": (Finish("#46345f", "#312347", (tint(EDGE, 0.15), EDGE, shade(EDGE))), 160, 120, 22, 3, False),
    "paper": (Finish(PAPER, "#d2b47c", (PAPER_DARK, "#a07a45", "#7a5530")), 160, 120, 22, 3, False),
}

# name: finish, the stroke of its glyph around (0, 0)
DISCS = {
    "close": (MAIN, "M-15-15L15 15M15-15L-15 15"),
    "plus": (MAIN, "M-18 0H18M0-18V18"),
    "more": (NORMAL, "M-18 0H18M0-18V18"),
    "less": (NORMAL, "M-18 0H18"),
    "left": (NORMAL, "M7-19L-12 0L7 19"),
    "right": (NORMAL, "M-7-19L12 0L-7 19"),
    "up": (NORMAL, "M-19 7L0-12L19 7"),
    "down": (NORMAL, "M-19-7L0 12L19-7"),
    "back": (NORMAL, "M-6-20L-19-7L-6 6M-17-7H6A13 13 0 0 1 6 19H0"),
    "info": (NORMAL, "M0-20V-19.9M0-2V20"),
    "round": (NORMAL, ""),
}
DISC_SIDE = 104

BAR_COLOURS = {"green": ("#2fb57c", "#a5ffc8"), "red": ("#b5304a", "#ff7d7d"), "gold": ("#c9852f", GOLD_LIGHT),
               "blue": ("#3570d0", "#93d4ff"), "violet": ("#7a48c8", "#d3aaff"), "white": ("#e0e0e0", WHITE)}


def slab(finish, width, height, radius, trim, gloss):
    margin = 6 + trim
    face = inset(width, height, margin, linear(finish.top, finish.bottom), radius)
    if finish.sunk:
        light = rect(0, margin, width, 14, linear((INK, 0.6), (INK, 0)))
    else:
        light = rect(0, height - margin - 7, width, 7, INK, opacity=0.25)
        if gloss:
            light += rect(margin + 5, margin + 4, width - 2 * margin - 10, height * 0.36,
                          linear((WHITE, 0.24), (WHITE, 0.02)), radius - margin - 3)
    return (layers(width, height, radius, (0, INK), (4, linear(*finish.trim)), (4 + trim, INK)) + face
            + clipped(face, light))


def disc(finish, glyph):
    centre = DISC_SIDE / 2
    return (slab(finish, DISC_SIDE, DISC_SIDE, centre, 5, False)
            + ("" if finish.sunk else ellipse(centre, 33, 27, 17, linear((WHITE, 0.28), (WHITE, 0))))
            + place(outlined(glyph, finish.glyph, 10, 3.5), centre, centre + (3 if finish.sunk else 0)))


def buttons():
    for name, (finish, width, height, radius, trim, gloss) in SLABS.items():
        for suffix, state in finish.states():
            yield sliced(f"Button/{name}{suffix}", width, height, slab(state, width, height, radius, trim, gloss),
                         radius + 2)
    for name, (finish, glyph) in DISCS.items():
        for suffix, state in finish.states():
            yield Picture(f"UI/Button/{name}{suffix}", DISC_SIDE, DISC_SIDE, disc(state, glyph))


def tabs():
    """A tab is a slab whose foot lies below the picture."""
    for suffix, state in replace(DARK, trim=(tint(EDGE, 0.15), EDGE, EDGE)).states():
        yield sliced(f"Tab/off{suffix}", 160, 104, place(slab(state, 160, 140, 28, 3, False), y=10), (32, 42, 32, 8))
    yield sliced("Tab/on", 160, 104, slab(Finish("#7a54b8", "#35245a"), 160, 150, 28, 5, True), (32, 42, 32, 8))


def toggles():
    for name, radius in (("box", 18), ("radio", 36)):
        yield Picture(f"UI/Toggle/{name}", 72, 72, layers(72, 72, radius, (0, INK), (3, gold()), (8, INK), (10, WELL)))
    yield Picture("UI/Toggle/check", 72, 72, outlined("M18 36L31 50L60 14", MAGIC, 10, 4))
    yield Picture("UI/Toggle/dot", 72, 72, circle(36, 36, 18, radial(WHITE, MAGIC, shade(MAGIC), centre=(0.4, 0.3),
                                                                      radius=0.7)))


def bars():
    yield sliced("Bar/track", 96, 48, layers(96, 48, 16, (0, EDGE), (2.5, "#0f0a17")), 16)
    for name, colours in BAR_COLOURS.items():
        fill = rect(0, 0, 480, 40, linear(*colours, end=(1, 0)), 11)
        fill += clipped(fill, rect(0, 4, 480, 11, WHITE, opacity=0.22), rect(0, 32, 480, 8, INK, opacity=0.18))
        yield sliced(f"Bar/fill_{name}", 480, 40, fill, 12)
    yield sliced("Bar/column", 40, 96, rect(0, 0, 40, 110, linear(WHITE, "#b0b0b0"), 8), (8, 8, 8, 0))
    yield sliced("Slider/track", 96, 36, layers(96, 36, 18, (0, INK), (2, EDGE), (5, "#0f0a17")), (18, 0, 18, 0))
    yield sliced("Slider/fill", 96, 36, inset(96, 36, 6, linear(GOLD_LIGHT, CANDLE, GOLD_DARK), 18), (18, 0, 18, 0))
    yield Picture("UI/Slider/knob", 80, 80, circle(40, 40, 35, gold(), **inked(6))
                  + circle(40, 40, 25, stroke=GOLD_DARK, stroke_width=2.5) + jewel(40, 40, 18))
    yield sliced("Scrollbar/track", 16, 64, rect(0, 0, 16, 64, INK, 8, opacity=0.55), (0, 8, 0, 8))
    yield sliced("Scrollbar/thumb", 16, 64, layers(16, 64, 8, (0, INK), (2, linear(QUIET, "#7d68a8"))), (0, 8, 0, 8))


def pictures():
    for family in (buttons, tabs, toggles, bars):
        yield from family()
