"""Faces, clothes and belongings that more than one figure has."""

from artkit import INK, RED, TEXT, WHITE, glow, mirrored, mix, place

from .cel import box, cel, flat, oval, rod, stroke, sym
from .rig import SKIN

BRASS = "#e8b44c"
BONE = "#f1e6c8"
WOOD = "#96603a"
LEATHER = "#6b4230"
STEEL = "#b9c4d8"
PAPER = TEXT
BLUSH = "#ff6f7d"

FACE = sym("M0 -54 C38 -54 60 -30 60 4 C60 38 34 54 0 54")
SKULL = sym("M0 -56 C40 -56 60 -32 60 0 C60 22 50 30 38 34 L36 50 Q20 57 0 57")

_EYE_SHAPES = {
    "round": oval(0, 0, 12, 15),
    "sly": "M-13 -4 L14 -6 C15 18 -13 18 -13 -4Z",
    "stern": "M-13 -1 L14 -11 C18 17 -12 19 -13 -1Z",
    "weary": "M-13 -5 L14 0 C13 17 -14 17 -13 -5Z",
}
_CLOSED_EYES = {"shut": "M-12 3 Q0 12 12 3", "happy": "M-12 6 Q0 -10 12 6"}
_MOUTHS = {
    "smile": stroke("M-9 0 Q0 9 9 0"),
    "cat": stroke("M-12 0 Q-6 8 0 1 Q6 8 12 0"),
    "flat": stroke("M-8 3 L8 3"),
    "frown": stroke("M-9 6 Q0 -2 9 6"),
    "wobble": stroke("M-14 5 Q-9 -2 -5 3 Q0 8 5 3 Q9 -2 14 5"),
    "smirk": stroke("M-9 3 Q5 8 13 -3"),
    "fang": cel("M3 4 L7 13 L11 1Z", WHITE, depth=0, outline=2.5) + stroke("M-11 1 Q2 9 14 -2"),
    "grin": cel("M-19 -3 Q0 3 19 -3 C16 18 -16 18 -19 -3Z", WHITE, stroke("M-7 0 L-7 14 M7 0 L7 14", width=2), 0, 4),
    "open": cel("M-12 -2 Q0 1 12 -2 C12 19 -12 19 -12 -2Z", "#7a1f38", flat(oval(0, 14, 8, 7), BLUSH), 0, 4),
    "oh": cel(oval(0, 5, 6, 7), "#7a1f38", depth=0, outline=4),
    "none": "",
}


def eye(pose, iris, shape="round", lashes=False, side=1):
    """The eye on the viewer's right, about its own centre."""
    if pose.eyes in _CLOSED_EYES:
        return stroke(_CLOSED_EYES[pose.eyes], width=5)
    shape = "stern" if pose.eyes == "fierce" and shape != "round" else shape
    x = side * pose.gaze * 4 - 1
    pupil = (flat(oval(x, 1, 9.5, 13), mix(iris, INK, 0.55)) + flat(oval(x, 8, 8, 7), iris)
             + flat(oval(x, 1, 4.5, 6), INK) + flat(oval(x - 4 * side, -5 if shape == "round" else 1, 3.6), WHITE))
    lash = stroke("M9 -9 L18 -13 M12 -3 L19 -5") if lashes else ""
    return cel(_EYE_SHAPES[shape], WHITE, pupil, 0, 4) + lash


def eyes(pose, iris, shape="round", lashes=False, y=10):
    return "".join(place(eye(pose, iris, shape, lashes, side), 25 * side, y, scale=(side, 1)) for side in (-1, 1))


def lit_eyes(pose, colour, y=6, gap=24):
    """Two lights in the dark of a helm or a skull."""
    if pose.eyes in _CLOSED_EYES:
        return mirrored(place(stroke(_CLOSED_EYES[pose.eyes], colour, 5), gap, y - 3, scale=0.85))
    light = glow(0, 2, 24, colour, 0.7) + flat("M-11 0 L11 -7 C12 12 -8 13 -11 0Z", mix(colour, WHITE, 0.45))
    return place(mirrored(place(light, gap, y)), pose.gaze * 4)


def mouth(pose, resting="smile", y=33):
    return place(_MOUTHS[resting if pose.mouth == "rest" or resting == "none" else pose.mouth], 0, y)


def face(pose, iris, shape="round", resting="smile", skin=SKIN, lashes=False, marks=""):
    cheeks = mirrored(flat(oval(41, 28, 10, 6), BLUSH, 0.4))
    return cel(FACE, skin, cheeks + marks, 7) + eyes(pose, iris, shape, lashes) + mouth(pose, resting)


def skull_face(pose, light):
    jaw = 5 if pose.mouth in ("open", "oh") else 2
    teeth = (stroke("M-34 41 Q0 47 34 41", width=jaw + 1)
             + stroke("M-20 37 L-20 51 M-7 38 L-7 54 M7 38 L7 54 M20 37 L20 51", width=3))
    hollows = mirrored(flat(oval(25, 5, 17, 18), INK)) + flat(sym("M0 19 L7 31 L0 29"), INK)
    return cel(SKULL, BONE, teeth + hollows, 8) + lit_eyes(pose, light, 4, 25)


def ears(skin=SKIN, length=30):
    tip = f"{58 + length} {-length * 0.6}"
    return mirrored(cel(f"M52 -6 L{tip} Q{56 + length * 0.7} 22 52 26Z", skin, depth=5, outline=5))


def fringe(colour, style="blunt"):
    """Hair over the crown and forehead."""
    crown = "M-64 22 C-78 -40 -42 -68 0 -68 C42 -68 78 -40 64 22 "
    edges = {
        "blunt": "Q54 10 52 -12 L24 -10 L19 -24 L13 -10 L-26 -10 L-31 -22 L-35 -10 L-52 -12 Q-54 10 -64 22Z",
        "parted": "Q52 4 50 -12 Q16 -14 0 -40 Q-16 -14 -50 -12 Q-52 4 -64 22Z",
        "swept": "Q50 -2 40 -30 Q22 -6 -12 -6 L-4 -18 Q-26 -4 -50 -4 Q-54 12 -64 22Z",
        "tousled": "L52 -14 L40 -6 L32 -26 L14 -6 L6 -26 L-14 -6 L-22 -26 L-40 -6 L-50 -16Z",
        "peak": "L56 0 Q54 -30 36 -36 Q12 -36 0 -16 Q-12 -36 -36 -36 Q-54 -30 -56 0Z",
    }
    shine = stroke("M-44 -36 Q-34 -50 -18 -53 M-6 -55 L2 -55", mix(colour, WHITE, 0.5), 5)
    return cel(crown + edges[style], colour, shine, 7)


def long_hair(pose, colour, length=120, width=78):
    tip = width + 4 * pose.sway
    locks = sym(f"M0 -60 C70 -60 76 -10 72 30 Q72 {length - 44} {tip + 8:.1f} {length - 16} "
                f"L{tip - 12:.1f} {length - 20} L{tip - 16:.1f} {length} L0 {length - 10}")
    return cel(locks, mix(colour, INK, 0.15))


def robe(colour, inside="", hem=60, waist=44):
    outline = sym(f"M0 -126 L28 -124 C{waist} -100 {hem - 8} -50 {hem} -14 Q{hem * 0.7} -2 {hem * 0.35} -8 Q10 -3 0 -5")
    folds = mirrored(stroke(f"M{hem * 0.45} -44 L{hem * 0.55} -10", INK, 3, 0.3))
    return cel(outline, colour, folds + inside, 13)


def tunic(colour, inside="", width=44, bottom=-40):
    return cel(sym(f"M0 -126 L28 -124 Q{width} -104 {width} {bottom} Q20 {bottom + 8} 0 {bottom + 7}"), colour, inside)


def shoes(colour=LEATHER, gap=22):
    return mirrored(place(cel("M-14 0 Q-16 -20 0 -20 Q20 -18 22 0Z", colour, depth=4, outline=5), gap))


def legs(colour, boots=LEATHER, top=-50, gap=19):
    return mirrored(rod(f"M{gap - 2} {top} L{gap} -16", colour, 17)) + shoes(boots, gap)


def belt(y=-66, colour=LEATHER, buckle=BRASS):
    strap = rod(f"M-70 {y - 5} Q0 {y + 6} 70 {y - 5}", colour, 9, 3)
    return strap + cel(box(-9, y - 8, 18, 17, 4), buckle, depth=0, outline=4)


def placket(colour, top=7, bottom=16):
    return cel(sym(f"M0 -130 L{top} -130 L{bottom} 4 L0 4"), colour, depth=0, outline=3)


def hem_band(colour, y=-20):
    return stroke(f"M-90 {y - 8} Q0 {y + 10} 90 {y - 8}", colour, 7)


def cape(pose, colour, width=88):
    edge = width + 4 * pose.sway
    return cel(sym(f"M0 -130 L40 -126 Q{width - 10} -84 {edge:.1f} -10 Q{width - 16} -24 {width - 28} -6 L0 -14"),
               colour)


def waistcoat_front(bow):
    """A white shirt between lapels, with a bow tie."""
    shirt = cel(sym("M0 -128 L20 -128 L0 -66"), PAPER, depth=0, outline=3)
    return shirt + cel(sym("M0 -107 L16 -114 L16 -95 L0 -102"), bow, depth=0, outline=3)


def patch(x, y, colour, turn=12):
    stitches = stroke("M-16 -4 L-8 -4 M-16 5 L-8 5 M8 -4 L16 -4 M8 5 L16 5 M0 -15 L0 -8 M0 8 L0 15", INK, 2.5)
    return place(cel(box(-12, -11, 24, 22, 3), colour, depth=0, outline=3) + stitches, x, y, rotate=turn)


def gem(x, y, size, colour):
    stone = cel(sym("M0 -12 L9 0 L0 12"), colour, flat("M0 -12 L-9 0 L0 2Z", WHITE, 0.55), 0, 36 / size)
    return place(stone, x, y, scale=size / 12)


def bone(length, width=9):
    """An upright bone about its middle."""
    half, knob = length / 2, width * 0.55
    knobs = "".join(f"M{x} {y} L{x} {y + 0.1}" for x in (-knob, knob) for y in (-half, half))
    shaft = f"M0 {-half} L0 {half}"
    return (stroke(shaft, INK, width + 8) + stroke(knobs, INK, width * 1.35 + 8)
            + stroke(shaft, BONE, width) + stroke(knobs, BONE, width * 1.35))


def little_skull(x, y, size=24, colour=BONE):
    marks = (mirrored(flat(oval(25, 4, 16, 18), INK)) + flat(sym("M0 20 L8 34 L0 32"), INK)
             + stroke("M-14 44 L-14 56 M14 44 L14 56", width=7))
    return place(cel(SKULL, colour, marks, 10, 260 / size if size > 18 else 13), x, y, scale=size / 60)


def bat_wing(colour, flap=0):
    """A right wing, rooted at the origin."""
    ribs = stroke("M40 -56 L66 -8 M40 -56 L34 8", INK, 3, 0.6)
    return place(cel("M0 0 Q10 -42 40 -58 Q78 -56 96 -22 Q76 -28 68 -4 Q48 -14 36 12 Q20 -2 0 14Z", colour, ribs, 6),
                 rotate=flap)


def spade_tail(pose, colour):
    tip = cel(sym("M0 -20 Q16 0 12 6 L0 2"), colour, depth=0, outline=5)
    return place(rod("M0 0 C40 14 62 0 58 -34", colour, 6) + place(tip, 58, -38), 26, -36, rotate=6 * pose.sway)


def horn(colour=BONE):
    """A right horn that sweeps out and up, rooted at the origin."""
    rings = stroke("M12 -18 Q22 -8 20 8 M26 -30 Q38 -26 44 -14", INK, 3, 0.4)
    return cel("M-8 -12 C22 -14 34 -34 26 -66 C62 -40 56 12 0 14Z", colour, rings, 6)


def crown(colour=BRASS, stone=RED):
    """A crown standing on the origin."""
    return (cel(sym("M0 -48 L13 -22 L27 -40 L33 -18 L50 -34 L42 4 Q20 -2 0 -2"), colour, depth=6)
            + gem(0, -16, 10, stone))


def staff(colour=WOOD, top=-110):
    return rod(f"M0 70 L0 {top}", colour, 7)


def sword(blade=STEEL, length=120, width=11, guard=BRASS, marks=""):
    """A sword held point up."""
    outline = sym(f"M0 {-length} L{width} {20 - length} L{width} -16 L0 -16")
    return (rod("M0 -12 L0 20", LEATHER, 7)
            + cel(outline, blade, flat(box(0, -length, 30, length), INK, 0.2) + marks, 0, 5)
            + rod(f"M{-width - 9} -17 L{width + 9} -17", guard, 7, 4))


def heater_shield(colour, rim, device=""):
    outline = sym("M0 -42 Q18 -32 35 -34 C38 10 24 32 0 46")
    return cel(outline, colour, stroke(outline, rim, 17) + device, 7)


def flask(colour, pose):
    """A round flask held by the neck's foot, bubbling."""
    outline = sym("M0 -76 L9 -76 L9 -56 C38 -44 32 -4 0 -4")
    brew = flat(box(-40, -36, 80, 40), colour) + flat(oval(-11, -28, 4, 7), WHITE, 0.8)
    rise = [(pose.phase + step / 2) % 1 for step in range(2)]
    bubbles = "".join(cel(oval(8 - 18 * age, -88 - 26 * age, 7 - 3 * age), colour, depth=0, outline=3) for age in rise)
    return (glow(0, -28, 50, colour, 0.6) + cel(outline, "#d8ecf2", brew, 5, 5)
            + rod("M-11 -76 L11 -76", "#d8ecf2", 4, 4) + bubbles)
