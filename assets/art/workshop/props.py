"""The four candles, and the small things and effects of a making."""

import math

from artkit import (CANDLE, GOLD_LIGHT, INK, PANEL_TOP, WELL, WHITE, Picture, circle, emblem, glow, linear, mirrored,
                    place, radial, rect)
from figures import parts
from figures.cel import around, box, cel, cloud, flame, flat, outlined, oval, pool, rod, sparkle, stroke, sym
from figures.parts import BRASS
from figures.reel import Reel

from .layout import STAGE_COLOURS

FLAME_FRAMES, SMOKE_FRAMES, SAND_FRAMES = 6, 10, 22

# Each candle has melted in its own way: where its drips run, and how far.
_DRIPS = (((-18, 40), (8, 22)), ((-8, 26), (19, 52)), ((-20, 24), (2, 46), (20, 18)), ((-16, 56), (14, 30)))


def _no_leader():
    tile = rect(-92, -92, 184, 184, WELL, 34, stroke=PANEL_TOP, stroke_width=6)
    return tile + emblem("cowled", 0, 0, 128, "#5d4a80")


def _centred(width, height):
    return lambda resource, drawing: Picture(resource, width, height, place(outlined(drawing), width / 2, height / 2))


def _candle(colour, drips):
    """A fat candle on a tall stand; the tip of the wick is 144 above the origin."""
    foot = cel(sym("M0 100 L9 100 Q14 128 44 136 L44 146 L0 148"), "#a8732f", depth=5)
    stem = rod("M0 0V110", "#a8732f", 10) + mirrored(rod("M4 60 C40 56 44 20 26 24", "#a8732f", 4, 4))
    dish = (cel(sym("M0 -18 L54 -18 Q50 10 0 12"), BRASS, depth=6)
            + mirrored(cel("M44 -18 L60 -42 L56 -16Z", BRASS, depth=0, outline=4)))
    melt = ("".join(rod(f"M{x} -128v{length}", "#fff8e6", 9, 1.5) for x, length in drips)
            + flat(oval(0, -126, 34, 12), "#fff8e6"))
    wax = cel("M-30 -16V-122Q-28 -134 -14 -128Q0 -122 14 -130Q30 -136 30 -120V-16Z", "#ead9b4",
              rod("M-34 -44H34", colour, 15, 3) + melt, 10)
    return (pool(0, 146, 62, 14, INK, 0.8) + stem + foot + stroke("M0 -126Q-2 -136 2 -142", width=6) + wax + dish
            + parts.gem(0, 70, 17, colour))


def _candle_fire(phase):
    """Stands on the origin, in the light that it throws on the wall."""
    return glow(0, -20, 158, CANDLE, 0.5 + 0.05 * math.sin(phase * math.tau)) + flame(0, 8, 92, phase=phase, outline=5)


def _summoner_fire(phase):
    """A blaze as tall as a figure, to stand behind one."""

    def blaze(lag):
        edge = ""
        for x, y in ((-150, 10), (-122, -84), (-68, -150), (0, -196), (68, -150), (122, -84), (150, 10)):
            beat = (phase + lag + x / 170) * math.tau
            tip_x, tip_y = x + 10 * math.cos(beat), y - 20 * math.sin(beat)
            edge += (f"L{x * 0.8 - 22:.0f} {y + 76}Q{x - 24} {y + 40} {tip_x:.0f} {tip_y:.0f}"
                     f"Q{x + 24} {y + 40} {x * 0.8 + 22:.0f} {y + 76}")
        return f"M0 176Q-130 176 -140 90{edge}Q130 176 0 176Z"

    layers = (pool(0, 10, 200, 220, "#ff6a2c", 0.7) + flat(blaze(0), linear("#ff4a3c", ("#ff8a2c", 0.85)))
              + place(flat(blaze(0.3), linear("#ffb03c", "#ffe680")), 0, 30, scale=0.8))
    embers = "".join(sparkle(x, 20 - 200 * ((phase + x / 97) % 1), 9, GOLD_LIGHT) for x in (-140, -104, 112, 144))
    return layers + embers


def _smoke(t):
    """Hides a figure by the seventh frame, then breaks up."""
    swell, scatter = min(1, 0.3 + 1.5 * t), max(0, (t - 0.55) / 0.45)
    reach, size = swell * (1 + 0.55 * scatter), swell * (1 - 0.85 * scatter)
    spots = [*around(7, 76 * reach, 98 * reach, 40 * t), (0, 0)]
    puffs = [cloud(x, y - 14 * scatter, 60 * size, 56 * size, 6, x) for x, y in spots]
    sparks = "".join(sparkle(x, y, 16 * (1 - t) + 4, GOLD_LIGHT) for x, y in around(6, 70 + 110 * t, 90 + 110 * t, -60))
    return "".join(cel(puff, "#ddd0f4", depth=14 * size, outline=5) for puff in puffs) + sparks


def _hourglass(t):
    glass = sym("M0 -44 L27 -44 C30 -16 8 -10 4 0 C8 10 30 16 27 44 L0 44")
    sand = (flat(box(-30, -34 + 34 * t, 60, 34 - 34 * t), CANDLE) + stroke("M0 0V44", CANDLE, 3)
            + flat(f"M-40 {54 - 22 * t:.1f}L0 {38 - 24 * t:.1f}L40 {54 - 22 * t:.1f}V60H-40Z", CANDLE))
    frame = mirrored(rod("M34 -44V44", "#a8732f", 4, 3)) + rod("M-36 -48H36M-36 48H36", BRASS, 8, 4)
    return cel(glass, "#6a6c9c", sand + stroke("M-18 -36Q-18 -24 -11 -18", WHITE, 3, 0.7), 0, 4) + frame


def _ball(ground, rim):
    shine = stroke("M-34 -14Q-28 -30 -12 -35", WHITE, 6, 0.9)
    return glow(0, 0, 72, rim, 0.9) + circle(0, 0, 48, ground) + rod(oval(0, 0, 48), rim, 5, 3) + shine


def _collector():
    """A soul jar with its stopper out."""
    souls = "".join(flame(x, y, height, "#8fe0ff", x / 40, 0)
                    for x, y, height in ((-24, 66, 44), (22, 58, 54), (-4, 22, 36)))
    jar = cel(sym("M0 -58 L34 -58 L34 -38 C82 -16 74 74 40 84 L0 84"), "#3c4a8c",
              souls + stroke("M-46 -6Q-56 20 -48 44", WHITE, 6, 0.5))
    mouth = cel(oval(0, -60, 46, 16), BRASS, depth=4) + flat(oval(0, -61, 32, 8), "#c8f4ff")
    return glow(0, 0, 110, "#5ac8ff", 0.7) + jar + rod("M-42 86H42", BRASS, 9) + mouth + glow(0, -68, 44, WHITE, 0.6)


def stills():
    for number, (colour, drips) in enumerate(zip(STAGE_COLOURS, _DRIPS), 1):
        yield _centred(140, 324)(f"Workshop/candle{number}", _candle(colour, drips))
    yield _centred(240, 80)("Workshop/shadow", pool(0, 0, 120, 40, INK, 0.9))
    yield _centred(144, 144)("Workshop/spirit_ball", _ball(radial("#8a8a8a", "#b4b4b4", WHITE), WHITE))
    yield _centred(144, 144)("Workshop/attribute_ball", _ball(radial(WELL, PANEL_TOP), GOLD_LIGHT))
    yield _centred(220, 230)("Workshop/collector", _collector())
    yield _centred(192, 192)("Workshop/no_leader", _no_leader())
    yield _centred(112, 120)("Workshop/hourglass", _hourglass(0.4))


def _frames(draw, count):
    return [draw(step / count) for step in range(count)]


def reels():
    smoke = _frames(_smoke, SMOKE_FRAMES)
    sand = _frames(_hourglass, SAND_FRAMES) + [place(_hourglass(1), rotate=turn, scale=0.74) for turn in (60, 120)]
    yield Reel("Animations/CandleFire", _centred(320, 360)).add("burn", _frames(_candle_fire, FLAME_FRAMES), fps=9)
    yield Reel("Animations/ManFire", _centred(400, 460)).add("fire", _frames(_summoner_fire, FLAME_FRAMES), fps=12)
    yield Reel("Animations/Smoke", _centred(400, 440)).add("smoke", smoke, fps=14, loop=False)
    yield Reel("Animations/Hourglass", _centred(112, 120)).add("run", sand, fps=12)
