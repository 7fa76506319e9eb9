"""What every picture generator shares: the palette, the records it yields, and helpers that write SVG markup.

Shape helpers take SVG attributes as keywords, with underscores for hyphens. Gradients, filters and clips return a
`url(#...)` reference; a picture carries the definitions that its body refers to, so no generator writes <defs>.
"""

import functools
import hashlib
import json
import math
import os
import re
from dataclasses import dataclass
from xml.sax.saxutils import escape

INK = "#140d1c"
OUTLINE = 7
PANEL_TOP, PANEL_BOTTOM, WELL = "#3a2a52", "#231834", "#171021"
GOLD_LIGHT, GOLD, GOLD_DARK = "#ffe9a8", "#d9a441", "#a8672a"
RED, RED_DARK = "#c2414b", "#6f1a30"
MAGIC, CANDLE = "#55f0a0", "#ffa447"
TEXT, QUIET = "#f3e7cf", "#b9a8d4"
WHITE = "#ffffff"
HEADING_FONT, BODY_FONT = "Noto Serif CJK SC", "Noto Sans CJK SC"

_definitions = {}


@dataclass(frozen=True)
class Picture:
    """One sprite: `body` is SVG markup for a width x height view box, `path` its resource path."""

    path: str
    width: int
    height: int
    body: str
    border: tuple = None  # left, top, right, bottom of a nine-slice
    pivot: tuple = (0.5, 0.5)  # y up
    density: float = 1.0  # PNG pixels a picture pixel

    def svg(self):
        pixels = [max(1, round(side * self.density)) for side in (self.width, self.height)]
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{pixels[0]}" height="{pixels[1]}" viewBox="0 0 {self.width} {self.height}" '
                f'preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round">'
                f'<defs>{_definitions_for(self.body)}</defs>{self.body}</svg>')


@dataclass(frozen=True)
class Clip:
    """A run of pictures, given by resource path."""

    name: str
    frames: list
    fps: float
    loop: bool = True


@dataclass(frozen=True)
class ClipSet:
    """The clips of one animated thing."""

    path: str
    clips: list


def _definitions_for(body):
    found, unread = {}, [body]
    while unread:
        for name in re.findall(r"url\(#(def\w+)\)", unread.pop()):
            if name in _definitions and name not in found:
                found[name] = _definitions[name]
                unread.append(found[name])
    return "".join(found.values())


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """Any element. An attribute whose value is None is left out."""
    written = "".join(f' {key.replace("_", "-")}="{_value(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(children)}</{name}>"


def define(element, *children, **attributes):
    """Registers a gradient, filter, clip, mask or pattern, and returns the reference to it."""
    name = "def" + hashlib.sha1(tag(element, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = tag(element, *children, id=name, **attributes)
    return f"url(#{name})"


# Colours


def mix(colour, other, amount):
    """Blends two #rrggbb colours: 0 gives the first, 1 the second."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def shade(colour, amount=0.3):
    return mix(colour, INK, amount)


def tint(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def _stops(stops):
    for index, stop in enumerate(stops):
        colour, opacity, *offset = (stop, 1) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset[0] if offset else index / (len(stops) - 1), stop_color=colour,
                  stop_opacity=opacity)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient, top to bottom by default. A stop is a colour, (colour, opacity) or (colour, opacity, offset)."""
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """A gradient from the centre outward, with stops as for `linear`."""
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def gold():
    return linear(GOLD_LIGHT, GOLD, GOLD_DARK)


# Shapes


def inked(width=OUTLINE):
    """The attributes of the house outline: `circle(50, 50, 40, RED, **inked())`."""
    return {"stroke": INK, "stroke_width": width}


def rect(x, y, width, height, fill="none", radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", **attributes):
    return tag("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **attributes)


def path(data, fill="none", **attributes):
    return tag("path", d=data, fill=fill, **attributes)


def line(data, colour=INK, width=OUTLINE, **attributes):
    """An open stroke along path data."""
    return path(data, stroke=colour, stroke_width=width, **attributes)


def polygon(points, fill="none", **attributes):
    return tag("polygon", points=" ".join(f"{_value(x)},{_value(y)}" for x, y in points), fill=fill, **attributes)


def star_points(x, y, outer, inner, tips=5):
    """The corners of a star with one tip straight up, for `polygon`."""
    return [(x + radius * math.sin(math.pi * corner / tips), y - radius * math.cos(math.pi * corner / tips))
            for corner, radius in enumerate((outer, inner) * tips)]


def text(x, y, words, size, fill=TEXT, font=HEADING_FONT, **attributes):
    """Bold text, centred on x with its baseline at y. A stroke is painted behind the letters."""
    defaults = {"font_weight": "bold", "text_anchor": "middle", "paint_order": "stroke"}
    return tag("text", escape(words), x=x, y=y, font_size=size, font_family=font, fill=fill, **(defaults | attributes))


def glow(x, y, radius, colour, opacity=0.6):
    """A soft pool of light; far cheaper to render than a blur."""
    return circle(x, y, radius, radial((colour, opacity, 0), (colour, opacity * 0.35, 0.45), (colour, 0, 1)))


# Grouping and effects


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(body, x=0, y=0, scale=1, rotate=0, **attributes):
    """Scales (by a number or an x, y pair), turns clockwise, then moves `body`."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    return group(body, transform=f"translate({_value(x)} {_value(y)}) rotate({_value(rotate)}) "
                                 f"scale({scale_x:.5g} {scale_y:.5g})", **attributes)


def mirrored(body, axis=0):
    """`body` together with its reflection in the vertical line x = axis."""
    return body + place(body, x=2 * axis, scale=(-1, 1))


def clipped(shape, *children):
    """Shows the children only inside `shape`."""
    return group(*children, clip_path=define("clipPath", shape))


def blur(deviation):
    """The value of a `filter` attribute."""
    return define("filter", tag("feGaussianBlur", stdDeviation=deviation), x="-50%", y="-50%", width="200%",
                  height="200%", color_interpolation_filters="sRGB")


# The emblem set

_EMBLEM_SIDE = 512


@functools.cache
def _emblem_set():
    with open(os.environ["FOURCANDLES_EMBLEM_SET"], encoding="utf-8") as file:
        return json.load(file)["icons"]


def emblem(name, x, y, size, fill, outline=0, outline_colour=INK):
    """An emblem of the game-icons.net set, centred on (x, y), with an outline `outline` pixels thick behind it."""
    if name not in _emblem_set():
        raise KeyError(f"the emblem set has no '{name}'")
    scale = size / _EMBLEM_SIDE
    shape = _emblem_set()[name]["body"].replace(' fill="currentColor"', "")
    edge = group(shape, fill=outline_colour, stroke=outline_colour, stroke_width=2 * outline / scale) if outline else ""
    return place(edge + group(shape, fill=fill), x - size / 2, y - size / 2, scale)
