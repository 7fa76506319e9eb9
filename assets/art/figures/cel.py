"""Cel drawing: outlined shapes that shade themselves, and the shapes and lights that figures and scenes share.

A shape is SVG path data, so that one shape can be filled, clip its own shadow and take an outline.
"""

import math
import re

from artkit import INK, WHITE, clipped, glow, group, mix, path, place, radial, star_points

SHADOW = "#2a1048"
_EVERYWHERE = "M-3000 -3000H3000V3000H-3000Z"


def _points(points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def around(count, rx, ry=None, start=-90):
    """Evenly spaced points of an ellipse about the origin, clockwise from the angle `start`."""
    turns = (math.radians(start) + math.tau * index / count for index in range(count))
    return [(rx * math.cos(turn), (rx if ry is None else ry) * math.sin(turn)) for turn in turns]


# Shapes


def sym(half):
    """Closes the right half of a shape (absolute M, L, Q and C, from the y axis back to it) with its mirror image."""
    steps = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half):
        values = [float(number) for number in numbers.split()]
        steps.append((command, [(-x, y) for x, y in zip(values[::2], values[1::2])]))
    way_back = [command + _points(points[-2::-1] + before[-1:])
                for (_, before), (command, points) in zip(steps, steps[1:])]
    return f"{half} {' '.join(reversed(way_back))}Z"


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    arc = f"A{rx:.1f} {ry:.1f} 0 0 1"
    return f"M{x - rx:.1f} {y:.1f}{arc} {x + rx:.1f} {y:.1f}{arc} {x - rx:.1f} {y:.1f}Z"


def box(x, y, width, height, radius=0):
    right, bottom, r = x + width, y + height, radius
    return (f"M{x + r} {y}H{right - r}Q{right} {y} {right} {y + r}V{bottom - r}Q{right} {bottom} {right - r} {bottom}"
            f"H{x + r}Q{x} {bottom} {x} {bottom - r}V{y + r}Q{x} {y} {x + r} {y}Z")


def through(points):
    return f"M{_points(points)}Z"


def star(x, y, radius, tips=5, waist=0.48):
    return through(star_points(x, y, radius, radius * waist, tips))


def cloud(x, y, rx, ry, bumps=9, start=-90):
    """A scalloped ellipse: smoke, fur, curls."""
    corners = [(x + dx, y + dy) for dx, dy in around(bumps, rx, ry, start)]
    arcs = ""
    for here, there in zip(corners, corners[1:] + corners[:1]):
        radius = math.dist(here, there) * 0.58
        arcs += f"A{radius:.1f} {radius:.1f} 0 0 1 {_points([there])}"
    return f"M{_points(corners[:1])}{arcs}Z"


# Marks


def flat(shape, fill, opacity=None):
    return path(shape, fill, fill_opacity=opacity)


def stroke(shape, colour=INK, width=4, opacity=None):
    return path(shape, stroke=colour, stroke_width=width, stroke_opacity=opacity)


def rod(shape, colour, width=8, outline=5):
    """A thick stroke with an ink edge."""
    return stroke(shape, INK, width + 2 * outline) + stroke(shape, colour, width)


def cut_to(shape, *markup):
    return clipped(path(shape, INK), *markup)


def cel(shape, fill, inside="", depth=10, outline=None):
    """A shape lit from the upper left, with `inside` cut to it. Its ink is as wide as `outlined` says unless given."""

    def crescent(shift, colour, opacity):
        return place(path(_EVERYWHERE + shape, colour, fill_rule="evenodd", fill_opacity=opacity), shift, shift * 0.7)

    if depth:
        inside += crescent(-depth - 2, SHADOW, 0.3) + crescent(3 + depth * 0.3, WHITE, 0.2)
    return flat(shape, fill) + (cut_to(shape, inside) if inside else "") + stroke(shape, INK, outline)


def outlined(*markup, width=6):
    """Sets the width of ink for the cel shapes in the markup."""
    return group(*markup, stroke_width=width)


# Light


def pool(x, y, rx, ry, colour, opacity=0.6):
    """An oval of soft light or shade."""
    return flat(oval(x, y, rx, ry), radial((colour, opacity, 0), (colour, opacity * 0.5, 0.5), (colour, 0, 1)))


def sparkle(x, y, radius, colour=WHITE):
    return place(flat(sym("M0 -10 Q1.5 -1.5 10 0 Q1.5 1.5 0 10"), colour), x, y, scale=radius / 10)


def flame(x, y, height, colour="#ffa447", phase=0, outline=4, light=0.5):
    """A flame standing on (x, y); a phase from 0 to 1 is one flicker."""
    lean, lick = 14 * math.sin(phase * math.tau), 8 * math.cos(phase * math.tau)
    tongue = (f"M0 0 C-36 0 -38 -34 -22 -54 Q{lean - 4 - lick:.1f} -76 {lean:.1f} {-100 - lick:.1f} "
              f"Q{16 + lean:.1f} -76 24 -56 C38 -30 32 0 0 0Z")
    scale = height / 100
    core = place(flat(tongue, mix(colour, "#fffbe0", 0.8)), 0, -6, scale=0.52)
    body = flat(tongue, colour) + core + (stroke(tongue, INK, outline / scale) if outline else "")
    halo = glow(x, y - height * 0.4, height * 0.85, colour, light) if light else ""
    return halo + place(body, x, y, scale=scale)
