"""The six magic circles. Each is drawn from above, then laid on the floor or shrunk into a medallion."""

from dataclasses import dataclass
from typing import Callable

from artkit import INK, MAGIC, WELL, Picture, blur, circle, glow, group, mirrored, mix, path, place, radial, shade, tint
from figures import parts
from figures.cel import around, box, cel, flame, flat, oval, pool, rod, star, sym, through
from figures.parts import BRASS, PAPER

from .layout import CIRCLE_Y, FEET_BELOW_SEAT, FORESHORTENING, PIXELS_A_UNIT, SEATS

RADIUS = 480
FLOOR_SIZE = (1080, 800)
ICON_SIDE = 256
SEAT_RADIUS = 92

# A made-up script of moons, eyes and drops.
_GLYPHS = (
    "M6 -14A14 14 0 1 0 6 14A18 18 0 0 1 6 -14Z",
    "M-15 0Q0 -16 15 0Q0 16 -15 0ZM0 0v0.1",
    "M0 -15Q20 12 0 14Q-20 12 0 -15Z",
    "M-14 -5q7 -9 14 0t14 0M-14 8q7 -9 14 0t14 0",
    "M-10 -13H10L-10 13H10Z",
    "M0 0q6 -4 6 3q-2 9 -12 4q-9 -12 4 -19q14 -3 16 8",
    star(0, 0, 15, 4, 0.35),
)


def _ring(radius, x=0, y=0):
    return oval(x, y, radius)


def _spun(markup, count, start=0):
    return "".join(place(markup, rotate=start + 360 * index / count) for index in range(count))


def _script(radius, count, scale=1.0):
    return "".join(place(place(path(_GLYPHS[index % len(_GLYPHS)]), 0, -radius, scale=scale),
                         rotate=360 * index / count)
                   for index in range(count))


def _starred(tips, radius, step):
    corners = around(tips, radius)
    return through(corners[index * step % tips] for index in range(tips))


def _chalk():
    def wobbly(radius):
        corners = around(40, 1)
        return through((x * (radius + 5 * (index * 7 % 3)), y * (radius + 4 * (index * 5 % 4)))
                       for index, (x, y) in enumerate(corners))

    return (path(wobbly(RADIUS - 30), stroke_dasharray="420 22 160 14")
            + path(wobbly(RADIUS - 100), stroke_dasharray="260 18") + _script(RADIUS - 60, 12, 1.2)
            + path(wobbly(170), stroke_dasharray="40 26") + place(path(_GLYPHS[5]), scale=2.4))


def _triangle():
    tongue = path(sym("M0 -34 Q26 8 14 22 Q8 28 0 28"))
    return (path(_ring(RADIUS - 10) + _ring(RADIUS - 76) + _starred(3, RADIUS - 76, 1) + _ring(200) + _ring(60))
            + _script(RADIUS - 43, 21, 1.15) + _spun(place(path(_ring(62)) + tongue, 0, -296), 3, 60)
            + _spun(place(tongue, 0, -126), 6))


def _square():
    inner = RADIUS - 76
    return (path(_ring(RADIUS) + _ring(RADIUS - 14) + _ring(inner) + _starred(4, inner, 1) + _ring(200) + _ring(150))
            + place(path(_starred(4, inner, 1)), rotate=45) + _script(RADIUS - 45, 28) + _script(175, 14, 0.8)
            + path(star(0, 0, 130, 4, 0.3)))


def _blood_moon():
    inner = RADIUS - 80
    crescent = place(path(_GLYPHS[0], stroke_width=2.4), scale=3)
    return (path(_ring(RADIUS) + _ring(RADIUS - 14) + _ring(inner) + _ring(inner - 14) + _starred(5, inner - 14, 2)
                 + _ring(116))
            + _script(RADIUS - 47, 35) + _spun(place(path(_ring(68)) + crescent, 0, -286), 5, 36)
            + place(path(_GLYPHS[0], stroke_width=1.4), 10, 0, scale=5.4))


def _frost():
    inner = RADIUS - 76
    arm = path(f"M0 -70V{-inner}M-44 -190L0 -150L44 -190M-62 -286L0 -230L62 -286M-34 -346L0 -314L34 -346")
    shard = path(sym("M0 -350 L26 -290 L0 -230"))
    return (path(_ring(RADIUS) + _ring(RADIUS - 14) + _ring(inner) + _starred(6, inner, 1) + _starred(6, 70, 1)
                 + _starred(6, 130, 1))
            + _script(RADIUS - 45, 42) + _spun(arm, 6) + _spun(shard, 6, 30)
            + path(_ring(RADIUS + 18), stroke_dasharray="1 26"))


def _void():
    inner = RADIUS - 80
    gilt = (path(_ring(RADIUS) + _ring(RADIUS - 14) + _ring(inner) + _ring(150) + _starred(7, inner, 2))
            + _spun(path(f"M-14 {-RADIUS}l14 -26l14 26"), 28))
    return (path(_starred(7, inner, 3) + _ring(250)) + _script(RADIUS - 47, 42) + _script(118, 9, 0.9)
            + group(gilt, stroke="#ffd878") + path(_ring(290), stroke_dasharray="1 22")
            + place(path(_GLYPHS[1], stroke_width=1.6), scale=4.6))


def _chalk_stub():
    return rod("M-12 0L14 -7", PAPER, 9, 4)


def _stub_candle():
    return cel(box(-11, -30, 22, 32, 5), PAPER, depth=4, outline=4) + flame(0, -32, 30, outline=3)


def _bone_heap():
    return (mirrored(place(parts.horn(), 8, -8, scale=0.6)) + parts.little_skull(0, -14, 20)
            + flame(0, -34, 30, MAGIC, outline=3))


def _blood_stone():
    return (glow(0, -26, 60, "#ff4a5a") + cel(oval(0, 0, 22, 10), "#43344f", depth=0, outline=4)
            + parts.gem(0, -28, 27, "#ff4a5a"))


def _ice_spikes():
    spike = cel(sym("M0 -66 L12 -46 L8 0 L0 2"), "#a8ecff", flat(box(0, -70, 20, 80), "#4aa8f0", 0.5), 0, 4)
    return glow(0, -26, 64, "#6ad8ff") + mirrored(place(spike, 8, 0, rotate=28, scale=0.68)) + spike


def _planet():
    return (pool(0, 0, 30, 12, INK) + glow(0, -34, 62, "#c08aff", 0.8)
            + cel(oval(0, -34, 19), "#9a5af0", depth=6, outline=4)
            + rod("M-19 -38C-52 -18 46 -22 20 -42", "#ffd878", 3, 2))


@dataclass(frozen=True)
class Totem:
    colour: str
    lines: Callable[[], str]
    ornament: Callable[[], str]
    ornament_count: int
    ornament_start: float
    brightness: float


TOTEMS = [
    Totem("#bfe8d0", _chalk, _chalk_stub, 1, 68, 0.3),
    Totem("#ff9a3c", _triangle, _stub_candle, 6, -60, 0.7),
    Totem("#8af0a8", _square, _bone_heap, 4, 45, 0.75),
    Totem("#ff3f58", _blood_moon, _blood_stone, 10, -72, 0.9),
    Totem("#4ac0ff", _frost, _ice_spikes, 12, 15, 0.9),
    Totem("#a860ff", _void, _planet, 7, 90, 1),
]


def _shining(lines, totem, width):
    halo = group(lines, stroke=totem.colour, stroke_width=width * 3, filter=blur(width * 1.5), opacity=totem.brightness)
    return (halo
            + group(lines, stroke=tint(totem.colour, 0.45), stroke_width=width, opacity=0.55 + 0.4 * totem.brightness))


def _seat_marks(totem, seats):
    spots = [(x * PIXELS_A_UNIT, (FEET_BELOW_SEAT - y * PIXELS_A_UNIT - CIRCLE_Y) / FORESHORTENING) for x, y in seats]
    pads = "".join(circle(x, y, SEAT_RADIUS, mix("#2a2142", totem.colour, 0.12)) for x, y in spots)
    rings = "".join(path(_ring(SEAT_RADIUS, x, y)) + path(_ring(SEAT_RADIUS - 18, x, y), stroke_dasharray="10 18")
                    for x, y in spots)
    return pads + _shining(rings, totem, 6)


def _on_floor(index, totem):
    width, height = FLOOR_SIZE
    plan = (glow(0, 0, RADIUS + 50, totem.colour, 0.3 * totem.brightness) + _shining(totem.lines(), totem, 6)
            + _seat_marks(totem, SEATS[index]))
    spots = around(totem.ornament_count, RADIUS, RADIUS * FORESHORTENING, totem.ornament_start)
    ornaments = "".join(place(totem.ornament(), x, y) for x, y in spots)
    body = place(plan, scale=(1, FORESHORTENING)) + ornaments
    return Picture(f"Icons/Totem/t_{index}", width, height, place(body, width / 2, height / 2))


def _medallion(index, totem):
    middle = ICON_SIDE / 2
    disc = circle(0, 0, 118, radial(shade(totem.colour, 0.6), WELL)) + rod(_ring(118), BRASS, 7, 4)
    body = disc + place(_shining(totem.lines(), totem, 8), scale=0.215) + place(totem.ornament(), 0, 30, scale=1.3)
    return Picture(f"Icons/Totem/{index + 1}", ICON_SIDE, ICON_SIDE, place(body, middle, middle))


def stills():
    for index, totem in enumerate(TOTEMS):
        yield _on_floor(index, totem)
        yield _medallion(index, totem)
