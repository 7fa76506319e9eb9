"""The poses of every clip."""

import math

from .rig import Pose

FRAMES = 6


def _cycle(count):
    """Each frame's phase with its sine and cosine."""
    phases = (step / count for step in range(count))
    return [(phase, math.sin(math.tau * phase), math.cos(math.tau * phase)) for phase in phases]


def breathing():
    return [Pose(phase=phase, squash=0.012 * (1 - cos), nod=1.5 * (1 - cos), left_arm=3 * sin, right_arm=-2 * sin)
            for phase, sin, cos in _cycle(4)]


def working(count=FRAMES):
    """Chanting, with the arms pumping in turn."""
    return [Pose(phase=phase, lift=3 + 3 * cos, squash=-0.025 * cos, lean=2 * sin, tilt=-4 * sin, eyes="fierce",
                 left_arm=42 - 18 * sin, right_arm=26 + 18 * sin, swing=4 + 7 * cos, power=0.85 + 0.15 * cos,
                 mouth="open" if cos > 0 else "oh")
            for phase, sin, cos in _cycle(count)]


def _doze(phase, sin, cos):
    return Pose(phase=phase, eyes="shut", mouth="oh", emote="snore", tilt=7 - 3 * cos, nod=6 - 3 * cos,
                squash=0.02 - 0.02 * cos, left_arm=-8, right_arm=-6, swing=7 - 2 * cos)


def _cheer(phase, sin, cos):
    return Pose(phase=phase, eyes="happy", mouth="open", emote="twinkle", lift=max(0, 20 * sin), squash=-0.05 * sin,
                left_arm=50 + 40 * sin, right_arm=20 + 18 * sin, swing=6)


def _hum(phase, sin, cos):
    return Pose(phase=phase, eyes="happy", mouth="oh", emote="tune", lean=3 * sin, tilt=6 * sin,
                left_arm=12 + 12 * sin, right_arm=-8 * sin, swing=8 * cos)


def _wonder(phase, sin, cos):
    return Pose(phase=phase, mouth="oh", emote="wonder", gaze=1.2 * sin, tilt=8 * sin, left_arm=10)


def _laugh(phase, sin, cos):
    return Pose(phase=phase, eyes="happy", mouth="open", tilt=-6, nod=-4 * cos, squash=-0.035 * cos, lean=-2,
                left_arm=24 + 10 * cos, right_arm=8 + 6 * cos, emote="twinkle")


def _preen(phase, sin, cos):
    return Pose(phase=phase, eyes="shut" if sin < 0 else "open", gaze=1, emote="twinkle", tilt=7 - 2 * cos,
                right_arm=30, swing=-8 + 5 * sin, left_arm=6 * sin)


_QUIRKS = {"doze": _doze, "cheer": _cheer, "hum": _hum, "wonder": _wonder, "laugh": _laugh, "preen": _preen}


def quirk(name):
    """One round of what a figure does when it thinks nobody is watching."""
    return [_QUIRKS[name](*moment) for moment in _cycle(4)]
