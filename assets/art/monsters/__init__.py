"""The monsters of the eight races, plainest first, and their effect levels.

A monster is a function that draws about the origin, within 190 of it, with its feet on y = 175.
"""

import functools

from sketch import Sketch

from . import abyss, beast, demon, dragon, effects, golem, plant, slime, undead

SIZE = 400
FIT = 0.92  # leaves room for glows and effects
PEN = 5.5
RACES = {"Beast": beast, "Undead": undead, "Demon": demon, "Slime": slime, "Plant": plant, "Golem": golem,
         "Abyss": abyss, "Dragon": dragon}
EFFECT_DENSITIES = (0.4, 0.5, 0.75, 0.75, 0.75)  # the low levels are mostly soft light


def _centred(path, draw, *arguments, **options):
    s = Sketch()
    with s.at(SIZE / 2, SIZE / 2):
        draw(s, *arguments)
    return s.picture(path, SIZE, SIZE, **options)


@functools.cache
def drawn(monster):
    """A monster's finished sketch, to paste about the origin."""
    s = Sketch(PEN)
    with s.at(0, 0, FIT):
        s.figure(monster)
    return s


def pictures():
    for folder, race in RACES.items():
        for number, monster in enumerate(race.KINDS, 1):
            yield _centred(f"MonsterTexture/{folder}/{folder}{number}", Sketch.paste, drawn(monster))
            for level, density in enumerate(EFFECT_DENSITIES, 1):
                material = f"Grimorbit/{folder}/Monster{number}/Materials/Monster{number}_{level}"
                yield _centred(f"{material}/back", effects.back, level, drawn(monster), density=density)
                yield _centred(f"{material}/front", effects.front, level, density=density)
