"""The twenty looks of the staff, by art number: figure, head, portrait and clips."""

import functools

from artkit import INK, WHITE, Picture, glow, linear, mix, place, radial, shade, tint

from . import adepts, apprentices, lords, motion, parts
from .cel import around, box, cut_to, flat, oval, pool, rod, sparkle, stroke, sym
from .parts import BRASS
from .reel import Reel, standing
from .rig import Pose

# Each look with its rank, which sets how grand its portrait is, and the colour of the wall behind it.
LOOKS = {
    1: (apprentices.ShadowPriest(), 1, "#b0643c"),
    2: (apprentices.BoneSmith(), 1, "#6a5a8c"),
    3: (apprentices.BoneGluer(), 1, "#3f8088"),
    4: (apprentices.SootyAlchemist(), 1, "#2f7a5c"),
    5: (apprentices.BookishAlchemist(), 1, "#94487c"),
    6: (apprentices.Wanderer(), 2, "#4a72a0"),
    7: (apprentices.FoxBlade(), 2, "#c0607a"),
    8: (adepts.SleepyMage(), 2, "#7a5cb0"),
    9: (adepts.CatWitch(), 2, "#c07838"),
    10: (adepts.ContractBroker(), 3, "#8a7440"),
    11: (adepts.ContractClerk(), 3, "#44829c"),
    12: (adepts.BarrelKnight(), 3, "#b04a3c"),
    13: (adepts.RoseKnight(), 3, "#7a5ca8"),
    14: (adepts.TurbanProphet(), 4, "#2f8494"),
    15: (adepts.VeiledProphet(), 4, "#8458b8"),
    16: (adepts.LichKing(), 4, "#3a6cb0"),
    17: (adepts.GhostQueen(), 4, "#35708c"),
    111: (lords.InfernoLord(), 5, "#a03028"),
    112: (lords.AbyssQueen(), 5, "#1f6a8c"),
    113: (lords.FallenAngel(), 5, "#9460d0"),
}

LEADER_SCALE = 1.5
HEAD_SIDE = 192
PORTRAIT_SIZE = (720, 900)
QUIRK_ROUNDS = 3


def _head(resource, figure, wall):
    middle = HEAD_SIDE / 2
    tile = box(4, 4, HEAD_SIDE - 8, HEAD_SIDE - 8, 34)
    bust = place(figure.draw(Pose()), middle, 112 - figure.head_y + figure.hover)
    ground = flat(tile, radial(tint(wall, 0.25), shade(wall, 0.35), radius=0.7))
    return Picture(resource, HEAD_SIDE, HEAD_SIDE, ground + cut_to(tile, bust) + stroke(tile, width=7))


def _niche(wall, accent, rank):
    """A stone arch about the origin, with more light and ornament for each rank."""
    arch = sym("M0 -400 C150 -370 290 -270 290 -90 L290 330 L0 330")
    rays = "".join(place(flat("M0 0 L-50 -700 L50 -700Z", WHITE, 0.07), 0, -40, rotate=turn)
                   for turn in range(0, 360, 120 // (rank + 1)))
    rings = "".join(stroke(oval(0, -60, radius), accent, 4, 0.45) for radius in (236, 216, 262)[:max(0, rank - 2)])
    motes = "".join(sparkle(x, y - 60, 9 + 5 * (index % 3), tint(accent, 0.5))
                    for index, (x, y) in enumerate(around(2 + 3 * rank, 244, 270, -70)))
    view = (flat(arch, linear(shade(wall, 0.35), wall, tint(wall, 0.15)))
            + cut_to(arch, rays, glow(0, -60, 330, accent, 0.5), rings, motes))
    trim = BRASS if rank >= 3 else mix(wall, "#5c4c7c", 0.7)
    keystone = parts.gem(0, -400, 18 + 4 * rank, accent) if rank >= 2 else ""
    return view + rod(arch, trim, 22, 7) + stroke(arch, WHITE, 4, 0.2) + keystone


def _portrait(resource, figure, rank, wall):
    width, height = PORTRAIT_SIZE
    courses = "".join(f"M0 {y}H{width}" + "".join(f"M{x + y % 180} {y}v90" for x in range(0, width, 180))
                      for y in range(0, height, 90))
    stonework = flat(box(0, 0, width, height), shade(wall, 0.68)) + stroke(courses, INK, 5, 0.5)
    floor = (flat(box(0, 770, width, 130), linear(shade(wall, 0.5), shade(wall, 0.85)))
             + stroke(f"M0 770H{width}", width=7) + stroke(oval(360, 826, 270, 44), figure.accent, 5, 0.7)
             + pool(360, 826, 240, 40, INK, 0.9))
    pose = Pose(left_arm=26, right_arm=12, swing=5, tilt=-4, power=0.9, phase=0.15)
    body = (stonework + place(_niche(wall, figure.accent, rank), 360, 450) + floor
            + place(figure.draw(pose, 5), 360, 832, scale=2.2))
    return Picture(resource, width, height, body)


def stills():
    for number, (figure, rank, wall) in LOOKS.items():
        yield standing(f"SummonerTexture/su_{number}", figure.draw(Pose()))
        yield _head(f"SummonerTexture/sh_{number}", figure, wall)
        yield _portrait(f"SummonerTexture/summ{number}", figure, rank, wall)


def reels():
    for number, (figure, _, _) in LOOKS.items():
        seated = Reel(f"Animations/Summoner/{number}", standing)
        seated.add("idle", map(figure.draw, motion.breathing()), fps=4, rounds=2)
        seated.add("idleSp", map(figure.draw, motion.quirk(figure.quirk)), fps=3 if figure.quirk == "doze" else 6,
                   rounds=QUIRK_ROUNDS)
        seated.add("hatch", map(figure.draw, motion.working()), fps=8)
        yield seated
        leader = Reel(f"Animations/Leader/{number}", functools.partial(standing, scale=LEADER_SCALE))
        leader.add("cast", map(figure.draw, motion.working(4)), fps=6)
        yield leader
