"""Light, shade and plain shapes. The white ones are meant to be tinted."""

from artkit import *

from .style import *


def rays():
    beams = "".join(polygon([(0, 0), (-spread, -400), (spread, -400)], transform=f"rotate({index * 22.5})")
                    for index, spread in enumerate((25, 46) * 8))
    light = circle(0, 0, 400, radial((WHITE, 0.95), (WHITE, 0.45), (WHITE, 0)))
    return place(clipped(beams, light) + glow(0, 0, 240, WHITE), 400, 400)


def pictures():
    yield sliced("Effect/white", 16, 16, rect(0, 0, 16, 16, WHITE), 4)
    yield sliced("Effect/rounded", 64, 64, rect(0, 0, 64, 64, WHITE, 20), 22)
    yield Picture("UI/Effect/circle", 256, 256, circle(128, 128, 127, WHITE))
    yield Picture("UI/Effect/ring", 256, 256,
                  circle(128, 128, 128, radial((WHITE, 0, 0.68), (WHITE, 1, 0.9), (WHITE, 0, 1))))
    yield Picture("UI/Effect/soft_circle", 128, 128, circle(64, 64, 64, radial((WHITE, 1, 0.45), (WHITE, 0, 1))))
    yield Picture("UI/Effect/glow", 256, 256, glow(128, 128, 128, WHITE, 1))
    yield sliced("Effect/glow_box", 192, 192, rect(36, 36, 120, 120, WHITE, 26, filter=blur(12)), 80)
    yield Picture("UI/Effect/spark", 96, 96, glow(48, 48, 36, WHITE) + sparkle(48, 48, 47))
    yield Picture("UI/Effect/rays", 800, 800, rays(), density=0.75)
    yield Picture("UI/Effect/fade", 16, 256, rect(0, 0, 16, 256, linear((WHITE, 0), WHITE)))
    yield Picture("UI/Effect/shadow", 256, 80, ellipse(128, 40, 128, 40, radial((INK, 0.65, 0.5), (INK, 0, 1))))
    yield Picture("UI/Effect/vignette", 1080, 1920,
                  rect(0, 0, 1080, 1920, radial((INK, 0, 0.5), (INK, 0.3, 0.75), (INK, 0.85, 1), radius=0.72)),
                  density=0.25)
