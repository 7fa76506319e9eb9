"""The ten rival lords, known only by their outlines and their eyes."""

from artkit import INK, Picture, glow, mix, place

from . import parts
from .cel import cloud, cut_to, flat, stroke, sym
from .rig import Pose

SIDE = 320
GLOOM = "#271c3c"

_BROAD = sym("M0 40 L60 44 L92 10 L98 50 L136 34 L122 76 Q142 100 140 140 L0 140")
_COLLARED = sym("M0 30 L40 20 L112 -16 Q96 40 62 68 Q108 84 116 140 L0 140")
_SLOPED = sym("M0 30 L40 44 Q96 70 104 140 L0 140")
_WINGED = sym("M0 40 L44 56 Q70 -10 104 -30 Q146 10 146 80 Q128 62 118 88 Q100 78 92 104 L100 140 L0 140")
_FURRED = cloud(0, 86, 116, 42, 14)

# The colour of the eyes, the shoulders, and the head with whatever grows from it.
_RIVALS = [
    ("#ff5a4a", _BROAD, sym("M0 -56 L36 -50 C80 -50 92 -90 70 -136 C140 -96 120 -10 58 -6 Q56 56 0 62")),
    ("#6ad8ff", _FURRED, sym("M0 -134 L16 -84 L36 -118 L42 -76 L70 -100 L58 -34 Q66 20 38 36 L34 60 L0 64")),
    ("#ff7ab8", _COLLARED, sym("M0 -60 Q30 -62 34 -84 Q40 -110 22 -132 Q74 -108 58 -30 L88 -30 L54 10 Q40 52 0 66")),
    ("#b8f06a", _SLOPED,
     "M-56 -20 L-124 -14 Q-96 -42 -50 -48 Q-30 -120 20 -140 L76 -112 L34 -108 L52 -48 Q100 -42 124 -18 L56 -20 "
     "Q56 56 0 60 Q-56 56 -56 -20Z"),
    ("#ffd24a", _WINGED, sym("M0 -50 L14 -70 L24 -52 L62 -116 L58 -40 L78 -20 L56 0 Q40 30 28 66 L0 76")),
    ("#5af0e0", _SLOPED,
     sym("M0 -116 C70 -116 84 -40 58 6 Q80 50 116 20 Q120 76 56 56 Q70 84 92 84 Q50 110 24 66 L0 90")),
    ("#ffa447", _FURRED,
     sym("M0 -58 L30 -60 C70 -110 140 -66 120 -10 C106 26 66 20 70 -8 Q90 0 94 -24 Q84 -50 56 -24 Q48 30 18 58 L0 92")),
    ("#c890ff", _COLLARED, sym("M0 -54 L34 -50 Q64 -92 100 -104 Q106 -54 70 -16 L88 10 L62 14 L72 38 Q30 62 0 62")),
    ("#9af08a", _BROAD,
     sym("M0 -54 L26 -54 L40 -88 L26 -128 L52 -98 L70 -134 L68 -92 L112 -112 L76 -72 L118 -62 L56 -48 L54 -24 "
         "L92 -14 L52 8 Q36 60 0 70")),
    ("#fff0f0", _WINGED, sym("M0 -140 Q26 -110 26 -62 C70 -110 116 -80 118 -40 Q84 -66 56 -24 Q60 50 0 62")),
]


def _silhouette(light, shoulders, head):
    def rim_lit(shape):
        return (stroke(shape, INK, 12) + flat(shape, mix(light, GLOOM, 0.3))
                + cut_to(shape, place(flat(shape, GLOOM), 4, 6)))

    chain = stroke("M-60 80 Q0 130 60 80", mix(light, GLOOM, 0.6), 5) + parts.gem(0, 108, 14, light)
    return glow(0, -10, 150, light) + rim_lit(shoulders) + chain + rim_lit(head) + parts.lit_eyes(Pose(), light, 0)


def stills():
    for number, rival in enumerate(_RIVALS, 1):
        yield Picture(f"Figures/rival{number}", SIDE, SIDE, place(_silhouette(*rival), SIDE / 2, 168))
