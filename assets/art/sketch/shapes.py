"""Outlines written as the points they pass through.

A point list reads "x,y x,y ...". The curve runs smoothly through each point, unless a "!" after it makes it a corner.
"""

import math
from typing import NamedTuple

# The share of a span that its Bezier handles reach; at this value eight points make a fair circle.
HANDLE = 0.36


class Point(NamedTuple):
    x: float
    y: float
    corner: bool = False


def points_of(source):
    """Reads a point list, given as text or as coordinate tuples."""
    if not isinstance(source, str):
        return [Point(*point) for point in source]
    return [Point(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in source.split()]


def polar(radius, degrees, squash=1.0):
    """The point at an angle clockwise from straight up, on a circle flattened by `squash`."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees)) * squash


def _unit(x, y):
    length = math.hypot(x, y) or 1.0
    return x / length, y / length


def _spans(points, closed):
    """Yields the four Bezier points of each span of the curve."""
    count = len(points)

    def heading(index):
        if points[index].corner or (not closed and index in (0, count - 1)):
            return 0.0, 0.0
        before, here, after = points[index - 1], points[index], points[(index + 1) % count]
        arriving, leaving = _unit(here.x - before.x, here.y - before.y), _unit(after.x - here.x, after.y - here.y)
        return _unit(arriving[0] + leaving[0], arriving[1] + leaving[1])

    for index in range(count if closed else count - 1):
        following = (index + 1) % count
        start, end = points[index][:2], points[following][:2]
        reach = math.dist(start, end) * HANDLE
        out, into = heading(index), heading(following)
        yield (start, (start[0] + out[0] * reach, start[1] + out[1] * reach),
               (end[0] - into[0] * reach, end[1] - into[1] * reach), end)


def along(source, steps=5):
    """Points spread along an open curve, `steps` to a span."""
    points = points_of(source)
    found = []
    for span in _spans(points, closed=False):
        for step in range(steps):
            t = step / steps
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            found.append(tuple(sum(w * point[axis] for w, point in zip(weights, span)) for axis in (0, 1)))
    return found + [points[-1][:2]]


class Shape:
    """A curve through points, closed unless told otherwise."""

    def __init__(self, points, closed=True):
        self.points = points_of(points)
        self.closed = closed

    def path(self):
        spans = "".join("C" + " ".join(f"{x:.1f} {y:.1f}" for x, y in span[1:])
                        for span in _spans(self.points, self.closed))
        return f"M{self.points[0].x:.1f} {self.points[0].y:.1f}{spans}{'Z' if self.closed else ''}"

    def bounds(self):
        """Left, top, width and height."""
        xs, ys = [point.x for point in self.points], [point.y for point in self.points]
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    def at(self, x, y, scale=1.0, turn=0.0):
        """The shape scaled and turned clockwise about the origin, then moved."""
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        return Shape([(x + p.x * cos - p.y * sin, y + p.x * sin + p.y * cos, p.corner) for p in self.points],
                     self.closed)


def blob(points):
    return Shape(points)


def poly(points):
    return Shape([(x, y, True) for x, y, _ in points_of(points)])


def sym(right_half):
    """A shape that is the same on both sides of x = 0, from its right half listed top to bottom."""
    half = points_of(right_half)
    return Shape(half + [(-x, y, corner) for x, y, corner in reversed(half) if x != 0])


def oval(x, y, rx, ry=None, turn=0.0):
    squash = 1.0 if ry is None else ry / rx
    return Shape([polar(rx, angle, squash) for angle in range(0, 360, 20)]).at(x, y, turn=turn)


def box(x, y, width, height, radius=0.0):
    right, bottom = x + width, y + height
    if not radius:
        return poly([(x, y), (right, y), (right, bottom), (x, bottom)])
    centres = ((right - radius, y + radius), (right - radius, bottom - radius), (x + radius, bottom - radius),
               (x + radius, y + radius))
    steps = 6 if radius > 20 else 2
    points = []
    for quarter, (centre_x, centre_y) in enumerate(centres):
        for step in range(steps + 1):
            dx, dy = polar(radius, (quarter + step / steps) * 90)
            points.append((centre_x + dx, centre_y + dy, step in (0, steps)))
    return Shape(points)


def arch(x, bottom, width, height, pointed=False):
    """A door or window standing on `bottom`."""
    half = width / 2
    rise = min(height, half * (1.5 if pointed else 1.0))
    crown = (0, -height, pointed)
    shoulder = (half * 0.72, -height + rise * (0.42 if pointed else 0.3))
    return sym([crown, shoulder, (half, -height + rise), (half, 0, True)]).at(x, bottom)


def tube(spine, width, end_width=None):
    """A limb, horn or tail along a spine, tapering evenly; an end width of 0 is a sharp tip."""
    end_width = width if end_width is None else end_width
    centres = along(spine, 4)
    last = len(centres) - 1
    left, right, caps = [], [], []
    for index, (x, y) in enumerate(centres):
        before, after = centres[max(index - 1, 0)], centres[min(index + 1, last)]
        dx, dy = _unit(after[0] - before[0], after[1] - before[1])
        half = (width + (end_width - width) * (index / last) ** 1.3) / 2
        left.append((x + dy * half, y - dx * half))
        right.append((x - dy * half, y + dx * half))
        if index in (0, last):
            reach = half if index else -half
            caps.append((x + dx * reach, y + dy * reach))
    if end_width == 0:
        return Shape([caps[0]] + left[:-1] + [(*centres[-1], True)] + right[-2::-1])
    return Shape([caps[0]] + left + [caps[1]] + right[::-1])


def star(x, y, radius, inner, tips=5, squash=1.0):
    return poly([polar(inner if step % 2 else radius, step * 180 / tips, squash)
                 for step in range(tips * 2)]).at(x, y)


def puff(x, y, rx, ry, lobes=8):
    """A cloud, a treetop or a fleece."""
    points = []
    for lobe in range(lobes):
        for share, reach in ((0.0, 0.84), (0.25, 0.98), (0.5, 1.02), (0.75, 0.98)):
            points.append((*polar(rx * reach, (lobe + share) * 360 / lobes, ry / rx), share == 0))
    return Shape(points).at(x, y)


def leaf(x, y, length, turn=0.0, fullness=0.3):
    """A leaf, petal or feather rooted at (x, y) and pointing up before it is turned."""
    return sym([(0, -1, True), (fullness * 0.8, -0.66), (fullness, -0.36), (0, 0, True)]).at(x, y, length, turn)


def shard(x, y, length, turn=0.0, girth=0.2):
    """A crystal rooted at (x, y)."""
    return poly([(0, -1), (girth, -0.7), (girth * 0.7, 0), (-girth * 0.7, 0), (-girth, -0.7)]).at(x, y, length, turn)


def tongue(x, y, height, turn=0.0):
    """A tongue of flame standing on (x, y)."""
    return blob(".06,-1! .17,-.68 .33,-.36 .26,-.08 0,.02 -.26,-.08 -.33,-.34 -.24,-.62! -.14,-.5! -.1,-.76").at(
        x, y, height, turn)
