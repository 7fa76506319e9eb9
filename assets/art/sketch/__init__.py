"""A drawing surface in the house style: every solid gets an ink outline and one flat shadow tone, lit from the left."""

from contextlib import contextmanager

from artkit import CANDLE, INK, RED, Picture, define, linear, mix, radial

from .shapes import Shape, blob, box, oval, polar, poly, star, sym, tongue, tube

SHADOW_TINT = "#2a1450"
IVORY = "#fffaf0"
BONE = "#efe3c8"
BRASS = "#f2bd4e"
STEEL = "#b4bfd6"
WOOD = "#8a5634"
FLAME_CORE = "#fffbd0"
MAW = "#4a1028"

RUNES = (
    "-.7,1 .5,-.4 0,-1 -.5,-.4 .7,1",
    "0,0 .3,.2 0,.6 -.6,0 0,-.9 .8,0 .4,1",
    "0,-1 .7,0! 0,1! -.7,0! 0,-1! 0,.1",
    "-.7,-1 -.5,-.1 0,.1! 0,1! 0,.1! .5,-.1 .7,-1",
    "-.7,-.8 .7,-.8! 0,-.8! 0,.6 -.4,1 -.7,.5",
    ".5,-1 -.6,0 .5,1! 0,0 .5,-1",
    "-.8,.8 -.4,-.8 0,.5 .4,-.8 .8,.8! -.8,.8",
)


def darker(colour, share=0.28):
    return mix(colour, SHADOW_TINT, share)


def lighter(colour, share=0.4):
    return mix(colour, IVORY, share)


class Sketch:
    """Collects marks back to front; `pen` is the width of their outlines."""

    def __init__(self, pen=5.0):
        self._pen = pen
        self._marks = []
        self._facing = 1

    def picture(self, path, width, height, **options):
        return Picture(path, width, height, "".join(self._marks), **options)

    def paste(self, other):
        self._marks += other._marks

    # Marks

    def part(self, shape, colour):
        """A solid: outlined, with its shadow along the lower right."""
        _, _, width, height = shape.bounds()
        depth = min(min(width, height) * 0.15, 17)
        self.flat(shape, darker(colour))
        with self.inside(shape):
            self.flat(shape.at(-depth * self._facing, -depth * 0.7), colour)
        self.line(shape)

    def inked(self, shape, colour, width=None):
        """A detail: outlined more finely, with no shadow."""
        self.flat(shape, colour)
        self.line(shape, width=width or self._pen * 0.75)

    def flat(self, shape, fill, opacity=1.0):
        self._marks.append(f'<path d="{shape.path()}" fill="{fill}" fill-opacity="{opacity:.2f}"/>')

    def line(self, course, colour=INK, width=None, opacity=1.0, dashes="none"):
        """Strokes a shape, or an open curve given as points."""
        shape = course if isinstance(course, Shape) else Shape(course, closed=False)
        self._marks.append(
            f'<path d="{shape.path()}" fill="none" stroke="{colour}" stroke-width="{width or self._pen:.1f}" '
            f'stroke-opacity="{opacity:.2f}" stroke-dasharray="{dashes}" stroke-linecap="round" '
            'stroke-linejoin="round"/>')

    def rod(self, course, colour, width):
        """An outlined stroke: a pole, a bone, a rope."""
        self.line(course, INK, width + self._pen * 1.6)
        self.line(course, colour, width)

    def wash(self, shape, *colours):
        """Fills with a gradient from top to bottom; a colour may carry an alpha (#rrggbbaa)."""
        stops = ((colour[:7], int(colour[7:] or "ff", 16) / 255) for colour in colours)
        self.flat(shape, linear(*stops))

    def glow(self, x, y, radius, colour, strength=0.6, squash=1.0):
        fading = radial((colour, 1, 0), (colour, 0.4, 0.45), (colour, 0, 1))
        self.flat(oval(x, y, radius, radius * squash), fading, strength)

    def vignette(self, shape, strength=0.6):
        self.flat(shape, radial((INK, 0, 0.55), (INK, 1, 1), radius=0.75), strength)

    def lettering(self, words, x, y, size, colours, edges=(), script="SC"):
        """Centred heading text, filled top to bottom with `colours` over (colour, width) edges, widest first."""
        paints = [f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"' for colour, width in edges]
        fill = linear(*colours)
        for paint in paints + [f'fill="{fill}" stroke="{fill}" stroke-width="{size / 45:.1f}"']:
            self._marks.append(f'<text x="{x}" y="{y}" font-family="Noto Serif CJK {script}" font-weight="bold" '
                               f'font-size="{size}" text-anchor="middle" {paint}>{words}</text>')

    # Groups

    @contextmanager
    def at(self, x, y, scale=1.0, turn=0.0, flip=False):
        """Moves the origin; a flipped group keeps its light on the left."""
        sign = -1 if flip else 1
        self._facing *= sign
        with self._group(f'transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale * sign} {scale})"'):
            yield
        self._facing *= sign

    def sides(self):
        """Runs a loop's body twice, mirrored about x = 0 the first time."""
        for side in (-1, 1):
            with self.at(0, 0, flip=side < 0):
                yield side

    def inside(self, shape):
        outline = f'<path d="{shape.path()}"/>'
        return self._group(f'clip-path="{define("clipPath", outline)}"')

    def faded(self, opacity):
        return self._group(f'opacity="{opacity}"')

    def contoured(self, width=3.0):
        """Thickens the outermost outline of the group, so that a figure stands clear of any ground."""
        return self._filtered(_spread(width, INK) + _merged('in="spread"', 'in="SourceGraphic"'))

    def haloed(self, colour, width, softness):
        """Draws only a soft light in the shape of the group."""
        return self._filtered(_spread(width, colour) + f'<feGaussianBlur stdDeviation="{softness}"/>')

    def silhouetted(self, colour, rim):
        """Draws the group as a dark shape with a thin rim of light."""
        return self._filtered(_spread(5, rim, "rim") + _spread(2, colour) + _merged('in="rim"', 'in="spread"'))

    def neon(self, softness=6):
        """Lets the group's own colours bleed around it."""
        return self._filtered(f'<feGaussianBlur stdDeviation="{softness}" result="soft"/>'
                              + _merged('in="soft"', 'in="soft"', 'in="SourceGraphic"'))

    def figure(self, draw):
        """Runs a drawing function inside a contour."""
        with self.contoured():
            draw(self)

    # Features that many drawings share

    def eye(self, x, y, radius, iris=INK, frown=0.0, look=(0.0, 0.0)):
        """An eye with a white. `frown` lowers the lid towards the left, so mirror it for the other eye."""
        ball = oval(x, y, radius, radius * 1.12)
        lid = [(x - radius * 1.2, y - radius * (1.2 - frown * 1.25)),
               (x + radius * 1.2, y - radius * (1.2 - frown * 0.3))]
        opening = poly(lid + [(x + radius * 1.4, y + radius * 1.5), (x - radius * 1.4, y + radius * 1.5)])
        px, py = x + look[0] * radius * self._facing, y + (look[1] + 0.08) * radius
        with self.inside(opening if frown else oval(x, y, radius * 2)):
            self.flat(ball, IVORY)
            self.flat(oval(px, py, radius * 0.66, radius * 0.76), iris)
            self.flat(oval(px, py, radius * 0.36, radius * 0.46), INK)
            self.flat(oval(px - radius * 0.26 * self._facing, py - radius * 0.22, radius * 0.2), IVORY)
            self.line(ball, width=self._pen * 0.8)
        if frown:
            self.line(lid, width=self._pen * 1.2)

    def bead_eye(self, x, y, radius):
        self.flat(oval(x, y, radius, radius * 1.3), INK)
        self.flat(oval(x - radius * 0.3 * self._facing, y - radius * 0.5, radius * 0.38), IVORY)

    def fierce_eye(self, x, y, size, colour, pupil=True):
        """A slanted, glowing right eye."""
        self.glow(x, y, size * 2.1, colour, 0.55)
        self.inked(blob("-1,.3! 0,-.25 1.1,-.7! .9,.25 .1,.68").at(x, y, size), lighter(colour, 0.25))
        if pupil:
            self.flat(oval(x + size * 0.1, y + size * 0.15, size * 0.17, size * 0.42), INK)

    def light(self, shape, colour, reach=1.4):
        """Something that shines: a gem, a lamp, a window."""
        left, top, width, height = shape.bounds()
        x, y = left + width / 2, top + height / 2
        self.glow(x, y, max(width, height) * reach, colour)
        self.inked(shape, colour)
        self.glow(x, y, width * 0.48, IVORY, 1, height / width)

    def flame(self, x, y, height, colour=CANDLE, turn=0.0):
        self.glow(x, y - height * 0.4, height * 0.95, colour)
        self.inked(tongue(x, y, height, turn), colour, min(self._pen * 0.75, height / 12))
        self.flat(tongue(x, y - height * 0.06, height * 0.55, turn), mix(colour, FLAME_CORE, 0.8))

    def sparkle(self, x, y, radius, colour=IVORY):
        self.glow(x, y, radius * 1.5, colour, 0.5)
        self.flat(star(x, y, radius, radius * 0.27, 4), lighter(colour, 0.5))

    def teeth(self, roots, length, width=None):
        """Pointed teeth or claws hanging from each root; a negative length points them up."""
        half = (width or abs(length) * 0.8) / 2
        for x, y, _ in Shape(roots).points:
            self.inked(poly([(x - half, y), (x + half, y), (x, y + length)]), IVORY, self._pen * 0.6)

    def mouth(self, shape, upper="", lower="", tooth=16):
        """An open mouth with a tongue, and teeth rooted at the `upper` and `lower` points."""
        left, top, width, height = shape.bounds()
        self.flat(shape, MAW)
        with self.inside(shape):
            self.flat(oval(left + width / 2, top + height, width * 0.3, height * 0.36), "#e8637a")
            self.teeth(upper, tooth)
            self.teeth(lower, -tooth)
        self.line(shape)

    def skull(self, x, y, radius, eyes=None, colour=BONE):
        self.part(sym("0,-1 .74,-.72 1,-.05 .86,.42 .55,.6! .5,.95 0,1.02").at(x, y, radius), colour)
        for side in (-1, 1):
            self.flat(oval(x + side * radius * 0.42, y + radius * 0.06, radius * 0.28, radius * 0.31), INK)
            if eyes:
                self.glow(x + side * radius * 0.4, y + radius * 0.08, radius * 0.5, eyes, 0.8)
                self.flat(oval(x + side * radius * 0.4, y + radius * 0.08, radius * 0.11), lighter(eyes))
        self.flat(poly("0,.32 .11,.54 -.11,.54").at(x, y, radius), INK)
        for gap in (-0.25, 0, 0.25):
            self.line([(x + gap * radius, y + radius * 0.74), (x + gap * radius, y + radius)],
                      width=min(self._pen * 0.7, radius / 9))

    def crown(self, x, y, width, turn=0.0, gem=RED):
        self.part(poly("-.42,0 -.54,-.55 -.24,-.3 0,-.7 .24,-.3 .54,-.55 .42,0").at(x, y, width, turn), BRASS)
        self.inked(poly("0,-.34 .09,-.2 0,-.07 -.09,-.2").at(x, y, width, turn), gem, self._pen * 0.5)

    def candle(self, x, y, width, height, fire=CANDLE):
        """A candle standing on (x, y); with no `fire` it is unlit."""
        top = y - height
        self.part(box(x - width / 2, top, width, height, width * 0.15), BONE)
        for offset, run in ((-0.22, 0.7), (0.12, 0.4)):
            self.flat(tube([(x + width * offset, top + width * 0.22), (x + width * offset, top + width * run)],
                           width * 0.22), IVORY)
        self.line([(x, top), (x, top - width * 0.25)], width=width * 0.12)
        if fire:
            self.flame(x, top - width * 0.14, width * 1.45, fire)

    def rune_ring(self, radius, colour, count, size):
        """Made-up letters standing around the origin."""
        for index in range(count):
            angle = index * 360 / count
            letter = Shape(RUNES[index * 3 % len(RUNES)], closed=False)
            self.line(letter.at(*polar(radius, angle), size, angle), colour, size * 0.3)

    def _filtered(self, steps):
        effect = define("filter", steps, x="-25%", y="-25%", width="150%", height="150%",
                        color_interpolation_filters="sRGB")
        return self._group(f'filter="{effect}"')

    @contextmanager
    def _group(self, attributes):
        self._marks.append(f"<g {attributes}>")
        yield
        self._marks.append("</g>")


def _merged(*inputs):
    return "<feMerge>" + "".join(f"<feMergeNode {source}/>" for source in inputs) + "</feMerge>"


def _spread(width, colour, result="spread"):
    """Filter steps that grow the solid parts of a group, leaving out its glows, and paint them one colour."""
    return ('<feComponentTransfer in="SourceAlpha"><feFuncA type="linear" slope="20" intercept="-19"/>'
            f'</feComponentTransfer><feGaussianBlur stdDeviation="{width * 0.75}"/>'
            '<feComponentTransfer result="grown"><feFuncA type="linear" slope="9" intercept="-0.3"/>'
            f'</feComponentTransfer><feFlood flood-color="{colour}"/>'
            f'<feComposite in2="grown" operator="in" result="{result}"/>')
