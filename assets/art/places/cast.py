"""The monsters' appearances outside the game proper: lurking on the title screen and posing on the poster."""

from artkit import INK
from monsters import abyss, beast, demon, dragon, drawn, golem, plant, slime, undead
from sketch.shapes import box, oval

from . import backdrops, branding, props
from .props import LAMPLIGHT

POSTER_SIZE = (1080, 1440)

# Each with the eyes that show through the dark: the middle of its face, then the right eye's x, y and size.
LURKERS = ((beast.moon_wolf, (-24, 44, -46, 20)), (undead.reaper, (0, 20, -26, 12)),
           (demon.flame_tyrant, (0, 31, -44, 18)), (abyss.kraken, (0, 39, 6, 22)),
           (plant.toadstool, (0, 27, 60, 14)), (golem.mossy_boulder, (0, 22, -55, 13)))

# Back to front: who, where, how large.
TROUPE = ((golem.gilded_colossus, 180, 990, 0.76), (dragon.hoard_king, 900, 990, 0.76),
          (undead.hopping_corpse, 740, 1090, 0.76), (beast.moon_wolf, 360, 1100, 0.76),
          (plant.toadstool, 160, 1260, 0.66), (abyss.storm_jelly, 920, 1250, 0.62),
          (dragon.hatchling, 640, 1260, 0.76), (slime.dewdrop, 410, 1290, 0.58))


def silhouette(s, monster, eyes):
    middle, x, y, size = eyes
    with s.silhouetted("#1a1028", "#b86aa8"):
        s.paste(drawn(monster))
    with s.at(middle, 0):
        for _ in s.sides():
            s.fierce_eye(x, y, size, LAMPLIGHT, False)


def poster(s):
    width, height = POSTER_SIZE
    with s.at(0, -250, width / backdrops.WIDTH):
        backdrops.title(s)
    with s.at(width / 2, 250, 0.92):
        branding.logo(s, branding.SIMPLIFIED)
    for monster, x, y, scale in TROUPE:
        s.flat(oval(x, y + 160 * scale, 140 * scale, 22 * scale), INK, 0.4)
        with s.at(x, y, scale):
            s.paste(drawn(monster))
    props.gilt_frame(s, box(18, 18, width - 36, height - 36, 30))
