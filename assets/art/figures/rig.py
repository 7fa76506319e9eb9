"""The puppet that every figure is built on: a figure supplies parts, a pose places them.

Body parts are drawn with the origin between the feet, head parts with the origin at the middle of the face, and held
things with the origin in the fist. Up is negative y.
"""

import math
from dataclasses import dataclass

from artkit import WHITE, glow, mix, place

from .cel import cel, flame, flat, outlined, oval, rod, sparkle, stroke, sym

SKIN = "#f6cfae"
ARM_LENGTH = 54
NECK_DROP = 48


@dataclass(frozen=True)
class Pose:
    """One moment of a figure. Angles are in degrees; an arm's angle adds to its resting one."""

    lift: float = 0
    squash: float = 0
    lean: float = 0
    nod: float = 0
    tilt: float = 0
    left_arm: float = 0
    right_arm: float = 0
    swing: float = 0
    eyes: str = "open"
    mouth: str = "rest"
    gaze: float = 0
    power: float = 0
    phase: float = 0
    emote: str = ""

    @property
    def sway(self):
        """Runs from -1 to 1 and back once a clip, for hair, capes and wings."""
        return math.sin(self.phase * math.tau)


class Figure:
    """A character. Subclasses set the measures and draw whichever parts they have."""

    accent = "#55f0a0"
    sleeve = "#3a2a52"
    cuff = None
    wide_sleeves = True
    hand = SKIN
    head_y = -168
    shoulder = (36, -106)
    resting_arms = (24, 58)
    hover = 0
    vigour = 1  # how freely the right arm moves: less under a long or heavy thing
    quirk = "hum"
    tip = (0, -120)  # where the thing in the right hand gathers its magic

    def behind(self, pose):
        return ""

    def hair(self, pose):
        """The part of the head that hangs behind the body."""
        return ""

    def body(self, pose):
        return ""

    def shoulders(self, pose):
        """What lies over the arms but under the chin."""
        return ""

    def head(self, pose):
        return ""

    def left_hand(self, pose):
        return flame(0, -12, 44 * pose.power, self.accent, pose.phase) if pose.power else ""

    def right_hand(self, pose):
        return ""

    def in_front(self, pose):
        return ""

    def draw(self, pose, outline=6):
        left, right = self.resting_arms[0] + pose.left_arm, self.resting_arms[1] + pose.right_arm * self.vigour
        parts = [
            self.behind(pose),
            self._on_neck(self.hair(pose), pose),
            self.body(pose),
            self._arm(-1, left),
            self._arm(1, right),
            self.shoulders(pose),
            self._on_neck(self.head(pose), pose),
            self._fist(-1, left, self.left_hand(pose), -pose.swing / 2),
            self._fist(1, right, self._charged(self.right_hand(pose), pose), pose.swing * self.vigour),
            self.in_front(pose),
        ]
        height = pose.lift + self.hover * (1 + 0.25 * pose.sway)
        puppet = place("".join(parts), 0, -height, rotate=pose.lean, scale=(1 + pose.squash, 1 - pose.squash))
        emote = place(EMOTES[pose.emote](pose), 0, self.head_y - height) if pose.emote else ""
        return outlined(puppet, emote, width=outline)

    def _on_neck(self, markup, pose):
        return place(place(markup, 0, -NECK_DROP), 0, self.head_y + NECK_DROP + pose.nod, rotate=pose.tilt)

    def _arm(self, side, angle):
        wrist = 20 if self.wide_sleeves else 12
        outline = sym(f"M0 -12 Q14 -12 14 2 L{wrist} 46 Q{wrist / 2} 51 0 51")
        cuff = stroke("M-24 42 L24 42", self.cuff, 11) if self.cuff else ""
        x, y = self.shoulder
        return place(cel(outline, self.sleeve, cuff, depth=6), side * x, y, rotate=-side * angle)

    def _fist(self, side, angle, held, swing):
        x = side * (self.shoulder[0] + ARM_LENGTH * math.sin(math.radians(angle)))
        y = self.shoulder[1] + ARM_LENGTH * math.cos(math.radians(angle))
        return place(held + cel(oval(0, 0, 12), self.hand, depth=4, outline=5), x, y, rotate=swing)

    def _charged(self, held, pose):
        if not pose.power:
            return held
        x, y = self.tip
        sparks = ""
        for index in range(3):
            turn = (pose.phase + index) * math.tau / 3
            sparks += sparkle(x + 30 * math.cos(turn), y + 34 * math.sin(turn), (7 + 3 * index) * pose.power,
                              mix(self.accent, WHITE, 0.5))
        return glow(x, y, 48, self.accent, 0.75 * pose.power) + held + sparks


def _snore(pose):
    letter = rod("M-8 -8 L8 -8 L-8 8 L8 8", "#cfe3ff", 5, outline=3)
    count = 1 + int(pose.phase * 3)
    return "".join(place(letter, -84 - 17 * step, -36 - 32 * step, rotate=-12, scale=0.8 + 0.3 * step)
                   for step in range(count))


def _tune(pose):
    note = cel("M-14 12 Q-14 3 -2 4 L-2 -22 Q16 -20 16 -4 Q10 -12 4 -11 L4 12 Q2 20 -6 20 Q-14 19 -14 12Z",
               "#ffe9a8", depth=0, outline=4)
    return place(note, -102, -30 - 50 * pose.phase, rotate=14 * pose.sway)


def _twinkle(pose):
    size = 14 + 5 * pose.sway
    return sparkle(-96, -48, size, "#ffe9a8") + sparkle(-74, -84, 26 - size, WHITE) + sparkle(88, -70, 10, WHITE)


def _wonder(pose):
    mark = rod("M-10 -12 C-10 -28 13 -28 12 -13 Q11 -6 1 -2 L1 4 M1 18 L1 18.1", "#ffe9a8", 7, outline=3)
    return place(mark, -104, -62, rotate=-14 + 8 * pose.sway)


def _sweat(pose):
    drop = cel(sym("M0 -18 Q13 2 11 8 Q8 16 0 16"), "#9fdcff", flat(oval(-3, 6, 2.5, 4), WHITE), depth=0, outline=4)
    return place(drop, -80, -26 + 14 * pose.phase, rotate=12)


EMOTES = {"snore": _snore, "tune": _tune, "twinkle": _twinkle, "wonder": _wonder, "sweat": _sweat}
