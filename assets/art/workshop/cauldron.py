"""The cauldron and what grows in it: a lump of clay, an egg with a spirit, a pupil, an athlete, and a rattling lid.

Every scene is a function of t, which runs from 0 to 1 over its clip. What floats in the brew is drawn with the origin
at the middle of the brew's surface.
"""

import math

from artkit import CANDLE, INK, RED, WHITE, Picture, circle, glow, linear, mirrored, mix, path, place, radial, tint
from figures import parts
from figures.cel import around, cel, cloud, cut_to, flame, flat, outlined, oval, pool, rod, sparkle, stroke, sym
from figures.parts import BRASS, PAPER, WOOD
from figures.reel import Reel

from .layout import INITIATION, MOULD, SPIRIT, TRAINING

SIZE, FOOT = (420, 450), (210, 420)
BREW_Y = -186
IRON, CLAY, SHELL, HATCHLING = "#38344f", "#f0a890", "#f4ead2", "#7a5cc0"
PORTAL, COLD = "#c08aff", "#2c4048"
EGG = sym("M0 -140 C44 -140 68 -70 68 -34 C68 10 36 24 0 24")
CRACKS = ("M4 -144 L-8 -122 L10 -108 L0 -88 M10 -108 L34 -104 L46 -118 M-20 -46 L-30 -22 L-14 -8 L-24 20 M38 -42 "
          "L34 -20 L62 -6")


def _wave(t):
    return math.sin(t * math.tau)


def _pot(brew, contents, t, heat=1.0, shake=0):
    feet = mirrored(cel("M70 -50 L116 -62 Q112 -26 132 -6 Q110 4 90 -4Z", "#38344f", depth=6))
    handles = mirrored(rod(oval(158, -132, 18, 25), BRASS, 7))
    rivets = "".join(circle(x, -122 - x * x / 620, 4.5, BRASS) for x in range(-132, 133, 33))
    crest = mirrored(place(parts.horn(BRASS), 20, -86, scale=0.5)) + parts.little_skull(0, -74, 28, BRASS)
    eyes = mirrored(glow(11.5, -72, 16, brew, heat) + circle(11.5, -72, 4, brew))
    lights = pool(0, -10, 150, 70, CANDLE, 0.6 * heat) + stroke("M-128 -112 Q-126 -80 -102 -58", WHITE, 8, 0.22)
    belly = cel(sym("M0 -186 L128 -186 C176 -130 160 -22 0 -22"), IRON,
                stroke("M-160 -164 Q0 -82 160 -164", "#262238", 24) + rivets + lights, 24)
    logs = mirrored(rod("M-16 -10 L62 0", WOOD, 13))
    tongues = ((-52, 40), (52, 40), (-22, 46), (22, 46)) if heat else ()
    fire = "".join(flame(x, -2, height * heat, phase=t + x / 70) for x, height in tongues)
    surface = oval(0, BREW_Y, 122, 32)
    mouth = (cel(oval(0, BREW_Y, 146, 47), "#6e6a92", depth=6)
             + cel(surface, brew, pool(0, BREW_Y + 4, 110, 28, WHITE, 0.5 * heat), 0, 5))
    above_front_rim = f"M-210 -420H210V{BREW_Y}H120A120 30 0 0 1 -120 {BREW_Y}H-210Z"
    inside = glow(0, BREW_Y - 40, 190, brew, 0.45 * heat) + cut_to(above_front_rim, place(contents, 0, BREW_Y))
    pot = handles + belly + crest + eyes + mouth + inside
    return outlined(pool(0, -6, 190, 34, INK, 0.9), feet, place(pot, rotate=shake), logs, fire, width=7)


def _bubbles(colour, t):
    ages = [(x, (t + index * 0.37) % 1) for index, x in enumerate((-96, 88, -70, 104, 66))]
    return "".join(cel(oval(x + 7 * _wave(age), 4 - 96 * age, 13 - 9 * age), tint(colour, 0.35), depth=3, outline=3)
                   for x, age in ages)


def _ripple(t):
    return stroke(oval(0, 6, 76 + 34 * t, 14 + 8 * t), WHITE, 4, 0.7 * (1 - t))


def _lump(t, size=1.0):
    thumb_marks = mirrored(stroke("M12 -60q9 8 18 0", "#8a4038", 5)) + flat(oval(0, -40, 6, 5), "#8a4038")
    arms = mirrored(place(cel(oval(18, 0, 24, 13), CLAY, depth=5), 44, -36, rotate=-20 + 24 * _wave(t)))
    blob = sym("M0 -102 Q14 -102 22 -98 Q30 -124 44 -116 Q52 -106 44 -84 C62 -60 54 -20 68 6 Q44 20 0 20")
    clay = arms + cel(blob, CLAY, thumb_marks, 14)
    return place(clay, 0, 6, rotate=5 * _wave(t + 0.25),
                 scale=(size * (1 + 0.16 * _wave(t)), size * (1 - 0.16 * _wave(t))))


def _egg(t, marks="", rock=4):
    spots = "".join(circle(x, y, radius, "#b8a0e0")
                    for x, y, radius in ((-26, -104, 11), (36, -24, 14), (-44, -16, 9), (24, -112, 6)))
    return place(cel(EGG, SHELL, spots + marks, 16), 0, 3 * _wave(t), rotate=rock * _wave(t + 0.25))


def _orbit(thing, t, radius=116, height=-84):
    """Three things circling the egg, as what is behind it and what is before it."""
    spots = around(3, radius, 24, 120 * t)
    return ["".join(place(thing, x, height + y, scale=1 + y / 130) for x, y in spots if (y > 0) == near)
            for near in (False, True)]


def _wisp():
    body = cel("M-20 0 C-22 -30 22 -30 20 0 C20 20 2 32 -22 30 Q-8 22 -14 14Z", "#d8f4ff", depth=4, outline=4)
    return glow(0, 0, 44, SPIRIT) + body + mirrored(flat(oval(8, -4, 3, 5), INK)) + flat(oval(0, 7, 3), INK)


def _flying_book():
    page = cel("M0 -10 Q14 -22 30 -16 L30 14 Q14 8 0 18Z", PAPER, stroke("M8 -6 L23 -8 M8 3 L23 1", "#8a7a6a", 2), 0, 4)
    return glow(0, 0, 46, INITIATION) + mirrored(stroke("M0 21 L32 17", RED, 7) + page)


def _round_eyes(y, gaze=0):
    return "".join(circle(x, y, 13, "#fff4b0") + circle(x + gaze, y + 1, 6, INK) for x in (-21, 21))


def _peephole(t, opening=1.0):
    hole = flat("M-52 -4 L-38 -24 L-18 -18 L0 -28 L20 -18 L40 -24 L52 -2 L38 20 L16 16 L0 24 L-20 16 L-38 20Z", INK)
    return place(hole + _round_eyes(-2, 5 * _wave(t)), 0, -62, scale=(1, opening))


def _hatchling(t, lift):
    """Not yet any race: a shade in half a shell, lifting a bone."""
    bar_y = -112 - 52 * lift
    arms = mirrored(rod(f"M44 -34 Q{92 - 16 * lift:.0f} -60 70 {bar_y:.0f}", HATCHLING, 14))
    weights = (place(parts.bone(190, 11), 0, bar_y, rotate=90)
               + mirrored(cel(oval(70, bar_y, 13), HATCHLING, depth=0, outline=5)))
    face = (_round_eyes(-58) + rod("M-60 -84 Q0 -96 60 -84", RED, 11, 3)
            + cel("M-16 -34 Q0 -38 16 -34 Q0 -12 -16 -34Z", WHITE, depth=0, outline=3))
    body = (mirrored(place(parts.horn(), 30, -100, rotate=-16, scale=0.42))
            + cel(sym("M0 -112 C50 -112 62 -60 58 20 L0 20"), HATCHLING, face))
    shell = cel("M-68 -22 L-44 -4 L-26 -20 L-4 -2 L20 -20 L42 -4 L68 -22 Q66 26 0 26 Q-66 26 -68 -22Z", SHELL)
    return place(arms + weights + body, scale=(1 + 0.04 * _wave(t), 1)) + shell


def _vortex(t, size):
    hoops = ""
    for level in range(6):
        rx, y, x = 44 + 21 * level, -25 * level, 2 * level * _wave(t + level / 6)
        hoop = oval(x, y, rx, rx * 0.26)
        hoops += flat(hoop, mix("#5a2fa8", PORTAL, level / 7), 0.85) + path(
            hoop, stroke=tint(PORTAL, 0.7), stroke_width=6, stroke_dasharray="70 50", stroke_dashoffset=120 * t)
    eye = flat(oval(10 * _wave(t + 5 / 6), -125, 112, 25), radial(INK, "#3a1a78"))
    motes = "".join(sparkle(x, y - 150, 13) for x, y in around(3, 110, 36, 120 * t))
    return place(hoops + eye + motes, scale=size)


def _rays(colour, t, reach=210):
    ray = flat(f"M0 0 L-20 {-reach} L20 {-reach}Z", linear((colour, 0), (tint(colour, 0.6), 0.95)))
    return "".join(place(ray, rotate=turn + 5 * _wave(t + turn / 70), scale=0.9 + 0.1 * _wave(t + turn / 50))
                   for turn in range(-60, 61, 24))


def _flash(t, colour):
    """Brightest in the middle of a clip, to hide a change."""
    strength = math.sin(math.pi * t)
    sparks = "".join(sparkle(x, y - 70, 18 * strength + 1, tint(colour, 0.6))
                     for x, y in around(7, 60 + 90 * t, 40 + 80 * t))
    return glow(0, -60, 150, WHITE, strength) + sparks


def _lid(height, tilt):
    dome = cel(sym("M0 -58 C70 -58 124 -30 136 0 Q100 34 0 34"), "#6e6a92", stroke("M-130 -4 Q0 44 130 -4", BRASS, 7),
               14)
    return place(rod(oval(0, -70, 20, 16), BRASS, 7) + dome, 0, -height, rotate=tilt)


def _mould_start(t):
    return _pot(mix(COLD, MOULD, t), _ripple(t) + _lump(t, 0.15 + 0.85 * t), t, heat=0.25 + 0.75 * t)


def _mould_now(t):
    return _pot(MOULD, _ripple(t) + _lump(t) + _bubbles(MOULD, t), t)


def _spirit_start(t):
    far, near = _orbit(_wisp(), t, 170 - 54 * t, -170 + 86 * t)
    return _pot(mix(MOULD, SPIRIT, t), far + (_lump(t) if t < 0.5 else _egg(t)) + near + _flash(t, SPIRIT), t)


def _spirit_now(t):
    far, near = _orbit(_wisp(), t)
    heartbeat = glow(0, -54, 56, SPIRIT, 0.65 + 0.35 * _wave(t))
    return _pot(SPIRIT, _ripple(t) + far + _egg(t, heartbeat) + near, t)


def _collect_start(t):
    return _pot(mix(SPIRIT, PORTAL, t), place(_egg(t), 0, 180 * t) + _vortex(t, t) + _flash(t, PORTAL), t,
                shake=2 * _wave(2 * t))


def _collect_now(t):
    return _pot(PORTAL, _vortex(t, 1), t)


def _collect_end(t):
    return _collect_start(1 - t)


def _initiation_start(t):
    return _pot(mix(SPIRIT, INITIATION, t), _egg(t, _peephole(0, t), 9) + _flash(t, INITIATION), t)


def _initiation_now(t):
    far, near = _orbit(_flying_book(), t, 122, -40)
    idea = sparkle(58, -150, 16 + 6 * _wave(t), INITIATION) + sparkle(-62, -140, 11 - 5 * _wave(t), WHITE)
    return _pot(INITIATION, _ripple(t) + far + _egg(t, _peephole(t)) + near + idea, t)


def _training_start(t):
    cracks = rod(CRACKS, TRAINING, 6 * t, 2.5) + _peephole(t)
    return _pot(mix(INITIATION, TRAINING, t), _rays(TRAINING, t, 90 + 120 * t) + _egg(2 * t, cracks, 13), t)


def _training_out(t):
    shard = cel("M-16 -10 L4 -18 L18 4 L0 2 L-8 14Z", SHELL, depth=0, outline=4)
    shards = "".join(place(shard, x, y - 70, rotate=x * 2, scale=1.3 - 0.6 * t)
                     for x, y in around(7, 60 + 120 * t, 50 + 80 * t))
    return _pot(TRAINING, place(_hatchling(t, 0), scale=0.6 + 0.4 * t) + shards + _flash(t, TRAINING), t)


def _training_now(t):
    return _pot(TRAINING, _ripple(t) + _hatchling(t, 0.5 + 0.5 * _wave(t)) + _bubbles(TRAINING, t), t)


def _training_end(t):
    dive = place(_hatchling(t, 1), 0, 230 * t)
    return (_pot(TRAINING, dive + _bubbles(TRAINING, t), t)
            + outlined(place(_lid(110 * (1 - t), 16 * (1 - t)), 0, BREW_Y), width=7))


def _training_end_out(t):
    steam = mirrored(cel(cloud(140 + 26 * t, -20 - 60 * t, 24 - 12 * t, 18 - 9 * t, 6), "#d8ffe8", depth=4, outline=4))
    top = _rays(INITIATION, t) + steam + _lid(12 + 10 * _wave(2 * t), 6 * _wave(t))
    return _pot(TRAINING, "", t, heat=1.25, shake=1.5 * _wave(t + 0.25)) + outlined(place(top, 0, BREW_Y), width=7)


_LOOPS = {"mouldNow": _mould_now, "spiritAttachNow": _spirit_now, "spiritCollectNow": _collect_now,
          "initiationNow": _initiation_now, "trainingStartNow": _training_now, "trainingStartEndOut": _training_end_out}
_CHANGES = {"mouldStart": _mould_start, "spiritAttachStart": _spirit_start, "spiritCollectStart": _collect_start,
            "spiritCollectEnd": _collect_end, "initiationStart": _initiation_start, "trainingStart": _training_start,
            "trainingStartOut": _training_out, "trainingStartEnd": _training_end}
LOOP_FRAMES, CHANGE_FRAMES = 6, 4


def _frame(resource, drawing):
    return Picture(resource, *SIZE, place(drawing, *FOOT))


def cold():
    return _frame("Workshop/cauldron", _pot(COLD, "", 0, heat=0))


def reel():
    clips = Reel("Animations/Cauldron", _frame)
    for name, scene in _LOOPS.items():
        clips.add(name, (scene(step / LOOP_FRAMES) for step in range(LOOP_FRAMES)), fps=8)
    for name, scene in _CHANGES.items():
        clips.add(name, (scene((step + 0.7) / CHANGE_FRAMES) for step in range(CHANGE_FRAMES)), fps=7, loop=False)
    return clips
