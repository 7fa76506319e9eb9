"""The materials that the pieces of the kit have in common."""

from artkit import *

EDGE = "#54427a"
PAPER_LIGHT, PAPER, PAPER_DARK, PAPER_INK = "#f6e8c6", "#e9d3a2", "#c9a66b", "#5a3a22"
SILVER = ("#ffffff", "#c3c9dc", "#7b809c")
BRONZE = ("#ffd0a0", "#cd8149", "#82451f")
GILT = (GOLD_LIGHT, GOLD, GOLD_DARK)
GRADE_COLOURS = {"D": "#8f8a9e", "C": "#45b56f", "B": "#3f8fe0", "A": "#a55be8", "S": "#f0932b"}


def inset(width, height, margin, fill, radius, **attributes):
    """A rounded rectangle `margin` inside the picture, concentric with one of `radius` at its edge."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, fill, max(2, radius - margin), **attributes)


def layers(width, height, radius, *coats):
    """Concentric rounded rectangles, each a (margin, fill), outermost first."""
    return "".join(inset(width, height, margin, fill, radius) for margin, fill in coats)


def sliced(name, width, height, body, border):
    return Picture(f"UI/{name}", width, height, body, (border,) * 4 if isinstance(border, int) else border)


def lozenge(x, y, half_width, half_height, fill, **attributes):
    return polygon([(x, y - half_height), (x + half_width, y), (x, y + half_height), (x - half_width, y)], fill,
                   **attributes)


def jewel(x, y, size, colour=RED):
    return (lozenge(x, y, size, size, linear(tint(colour, 0.25), shade(colour, 0.35)), **inked(3))
            + lozenge(x - size * 0.15, y - size * 0.3, size * 0.25, size * 0.25, WHITE, opacity=0.75))


def in_corners(width, height, ornament):
    """An ornament drawn for the top left corner, reflected into all four."""
    top = mirrored(ornament, width / 2)
    return top + place(top, y=height, scale=(1, -1))


def outlined(data, colour, width, outline=5):
    """A stroke with an ink edge."""
    return line(data, INK, width + 2 * outline) + line(data, colour, width)


def sparkle(x, y, size, colour=WHITE, **attributes):
    return place(path("M0-1Q.12-.12 1 0Q.12.12 0 1Q-.12.12-1 0Q-.12-.12 0-1Z", colour), x, y, size, **attributes)
