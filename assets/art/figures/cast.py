"""The pictures and clips of everyone who is not on the payroll, and of the guide, who is."""

import functools
from dataclasses import replace

from artkit import Picture, place

from . import folk, motion
from .apprentices import ShadowPriest
from .heroes import HEROES
from .reel import Reel, standing
from .rig import Pose

GUIDE_SCALE, LORD_SCALE, HERO_SCALE, HOST_SCALE = 2, 1.5, 1.25, 1.25
IMP_SIDE = 240

_EXPLAINING = Pose(left_arm=62, tilt=-4, mouth="open", swing=4)
_WORRIED = Pose(emote="sweat", tilt=5, gaze=1, right_arm=16)
_WEEPING = Pose(eyes="shut", mouth="open", tilt=-5, right_arm=44, left_arm=-12, squash=0.03)
_DELIGHTED = Pose(eyes="happy", mouth="open", emote="twinkle", left_arm=60, right_arm=20, swing=10)
_ON_GUARD = Pose(left_arm=6, right_arm=8, swing=7, tilt=-3)


def _imp(resource, drawing):
    return Picture(resource, IMP_SIDE, IMP_SIDE, place(drawing, IMP_SIDE / 2, IMP_SIDE - 14, scale=0.8))


def _talking():
    return [replace(pose, left_arm=56 + 3 * pose.left_arm, mouth=mouth)
            for pose, mouth in zip(motion.breathing(), ("open", "oh", "open", "rest"))]


def stills():
    yield standing("Figures/guide", ShadowPriest().draw(_EXPLAINING, 5), GUIDE_SCALE)
    yield standing("Figures/host", folk.Host().draw(_EXPLAINING), HOST_SCALE)
    yield standing("Figures/lord_worried", folk.DemonLord().draw(_WORRIED), LORD_SCALE)
    yield standing("Figures/lord_broke", folk.BrokeDemonLord().draw(_WEEPING), LORD_SCALE)
    yield standing("Figures/lord_pleased", folk.PleasedDemonLord().draw(_DELIGHTED), LORD_SCALE)
    for number, hero in enumerate(HEROES, 1):
        yield standing(f"Figures/hero{number}", hero.draw(_ON_GUARD), HERO_SCALE)
    for number, judge in enumerate(folk.JUDGES, 1):
        yield standing(f"Figures/judge{number}", judge.draw(Pose(swing=8)))
    for number, imp in enumerate(folk.IMPS, 1):
        yield _imp(f"Figures/imp{number}", imp.draw(Pose()))


def reels():
    speakers = (("Guide", ShadowPriest(), GUIDE_SCALE, 5), ("Host", folk.Host(), HOST_SCALE, 6))
    for name, figure, scale, outline in speakers:
        reel = Reel(f"Animations/{name}", functools.partial(standing, scale=scale))
        yield reel.add("talk", (figure.draw(pose, outline) for pose in _talking()), fps=4)
    for number, imp in enumerate(folk.IMPS, 1):
        yield Reel(f"Animations/Imp/{number}", _imp).add("fly", map(imp.draw, motion.breathing()), fps=8)
