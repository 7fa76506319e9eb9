"""The humbler staff: the shadow priest, the bone setters, the alchemists and the wandering blades."""

from artkit import INK, RED, WHITE, glow, mirrored, place

from . import parts
from .cel import box, cel, cloud, flame, flat, oval, rod, star, stroke, sym
from .parts import BONE, BRASS, LEATHER, PAPER, STEEL, WOOD
from .rig import SKIN, Figure


class ShadowPriest(Figure):
    """Doma, the first employee and the guide: plump, patched and eager, with a candle stuck on his hood."""

    accent = "#ffa447"
    sleeve = "#7a4cb8"
    shoulder = (44, -100)
    resting_arms = (34, 56)
    head_y = -160
    quirk = "cheer"
    tip = (0, -88)

    def body(self, pose):
        cord = rod("M-70 -62 Q0 -42 70 -62 M-14 -52 L-20 -26 M-12 -52 L-4 -30", "#e0c07a", 6, 3)
        belly = sym("M0 -122 L32 -120 C66 -96 74 -50 66 -16 Q40 -2 0 -5")
        return parts.shoes() + cel(belly, self.sleeve, cord + parts.patch(34, -28, "#d08a4a"), 14)

    def shoulders(self, pose):
        return (cel(sym("M0 -120 L50 -118 L46 -94 L28 -98 L18 -82 L0 -90"), "#5c3594", depth=5)
                + parts.gem(0, -88, 9, BRASS))

    def head(self, pose):
        hood = cel(sym("M0 -80 C46 -80 78 -44 79 6 C80 46 48 62 0 62"), self.sleeve,
                   parts.patch(-50, -46, "#4fa08a", -30))
        tuft = cel("M-26 -44 Q-24 -18 -8 -14 L-6 -28 Q2 -14 18 -16 Q14 -26 24 -46 Q0 -56 -26 -44Z", "#8a4a2c", depth=0,
                   outline=4)
        face = place(parts.face(pose, "#e08a2c", resting="cat") + tuft, 0, 8, scale=(0.96, 0.88))
        wax = cel("M-14 -110 L14 -110 L15 -84 Q34 -80 32 -70 Q24 -66 20 -70 Q18 -54 10 -58 L8 -68 Q-4 -62 -12 -70 "
                  "Q-30 -62 -32 -73 Q-28 -82 -15 -84Z", PAPER, depth=5, outline=5)
        return (hood + stroke(oval(0, 8, 63, 53), "#a67ae0", 6) + face + wax
                + flame(0, -113, 40, self.accent, pose.phase))

    def right_hand(self, pose):
        bowl = cel(oval(0, -88, 19, 25), WOOD, flat(oval(1, -88, 10, 16), INK, 0.3), 0, 5)
        return rod("M0 40 L0 -70", WOOD, 7) + bowl


class BoneSmith(Figure):
    """Lanky, in a cow's skull and a leather apron, with a thigh bone for a mallet."""

    accent = "#c8f06a"
    sleeve = "#5d7a5a"
    wide_sleeves = False
    hand = "#d9b48e"
    head_y = -196
    shoulder = (30, -132)
    quirk = "wonder"
    tip = (0, -78)

    def body(self, pose):
        pocket = (place(parts.bone(24, 6), 8, -78, rotate=15)
                  + cel(box(-17, -76, 34, 22, 4), LEATHER, depth=0, outline=3))
        apron = cel(sym("M0 -130 L18 -130 L22 -104 L34 -98 L36 -40 L0 -36"), "#a8703f", pocket, 7, 5)
        return parts.legs("#3d3550", top=-70, gap=17) + place(parts.tunic(self.sleeve, width=34), 0, -24) + apron

    def head(self, pose):
        horns = mirrored(cel("M44 -58 C76 -52 96 -64 104 -96 C122 -52 92 -26 50 -30Z", "#d2b884", depth=6))
        holes = mirrored(flat("M16 -38 Q26 -54 42 -46 Q40 -26 16 -38Z", INK) + flat(oval(29, -41, 4), self.accent)
                     + flat(oval(6, -8, 2.5, 5), INK))
        skull = sym("M0 -82 C40 -84 66 -62 64 -22 Q44 -10 22 -18 L14 2 Q8 7 0 6")
        face = parts.face(pose, "#7a9a3a", "weary", "flat", self.hand)
        return (horns + place(face, 0, 4, scale=(0.9, 1))
                + cel(skull, BONE, holes + stroke("M6 -82 L0 -68 L8 -60", width=3), 7))

    def right_hand(self, pose):
        lashing = stroke("M-9 -88 L9 -68 M9 -88 L-9 -68", LEATHER, 5)
        return place(parts.bone(96), 0, -24) + place(parts.bone(42, 19), 0, -78, rotate=90) + lashing


class BoneGluer(Figure):
    """Twin tails pinned with bones; she hugs her favourite skull and never puts the glue down."""

    accent = "#ffe36a"
    sleeve = "#3f3560"
    cuff = PAPER
    wide_sleeves = False
    head_y = -160
    shoulder = (32, -100)
    resting_arms = (-4, 62)
    tip = (0, -40)
    locks = "#e8719c"

    def hair(self, pose):
        tail = cel("M0 0 C34 -30 62 4 54 48 C50 74 58 88 66 96 C26 100 10 66 12 40Z", self.locks,
                   stroke("M30 6 Q40 30 32 62", INK, 3, 0.35))
        return mirrored(place(tail, 50, -46, rotate=4 * pose.sway))

    def body(self, pose):
        frill = cel(cloud(0, -40, 52, 9, 12), PAPER, depth=0, outline=4)
        stripes = mirrored(stroke("M10 -26 L28 -26", "#3f3560", 5))
        dress = cel(sym("M0 -120 L26 -118 L30 -88 Q52 -70 58 -46 Q30 -34 0 -36"), self.sleeve,
                    parts.hem_band(self.locks, -50))
        return parts.legs(PAPER, "#3f3560") + stripes + frill + dress

    def head(self, pose):
        pins = mirrored(place(parts.bone(32, 8), 56, -54, rotate=-40))
        plaster = place(cel(box(-10, -5, 20, 10, 3), PAPER, depth=0, outline=2), 42, 31, rotate=-25)
        return parts.face(pose, "#b0489a", resting="fang", lashes=True, marks=plaster) + parts.fringe(self.locks) + pins

    def left_hand(self, pose):
        return parts.little_skull(12, -24, 30)

    def right_hand(self, pose):
        glue = cel("M-25 -48 L25 -48 L25 -36 Q18 -20 12 -36 Q2 -32 -4 -36 Q-10 -14 -16 -36 L-25 -36Z", self.accent,
                   depth=0, outline=4)
        return rod("M4 -44 L16 -80", WOOD, 6, 4) + cel(box(-22, -44, 44, 40, 9), "#5c8fa8", depth=6, outline=5) + glue


class SootyAlchemist(Figure):
    """His last experiment went off in his face, and so will the next."""

    accent = "#55f0a0"
    sleeve = "#ddd6c4"
    wide_sleeves = False
    hand = "#3f8a62"
    resting_arms = (30, 66)
    quirk = "laugh"
    tip = (0, -44)

    def hair(self, pose):
        blast = sym("M0 -128 L16 -90 L48 -122 L50 -82 L92 -96 L76 -58 L110 -48 L80 -26 L100 4 L66 8 L60 30 L0 20")
        return place(cel(blast, "#eeeaf6", flat(cloud(60, -100, 30, 20, 6), INK, 0.3)), rotate=2 * pose.sway)

    def body(self, pose):
        vials = "".join(cel(box(x, -76, 10, 24, 4), colour, depth=0, outline=3)
                        for x, colour in ((-36, "#ff7ab8"), (-22, "#6ac8ff"), (22, self.accent)))
        inside = parts.placket("#3f6a58", 12, 14) + parts.belt() + vials + flat(cloud(30, -34, 12, 9, 6), INK, 0.3)
        coat = sym("M0 -126 L28 -124 Q46 -96 54 -26 L40 -34 L32 -22 L14 -30 L0 -34")
        return parts.legs("#4a3d5c") + cel(coat, self.sleeve, inside)

    def head(self, pose):
        soot = flat(cloud(-38, 30, 16, 12, 6), INK, 0.3) + flat(cloud(46, 0, 12, 14, 6), INK, 0.3)
        lens = (cel(oval(25, -38, 22), "#c98a3c", depth=4, outline=5)
                + cel(oval(25, -38, 13), self.accent, stroke("M18 -38 L26 -46", WHITE), 0, 3))
        goggles = rod("M-58 -26 Q0 -50 58 -26", LEATHER, 10, 4) + mirrored(lens)
        return parts.ears(length=14) + parts.face(pose, "#2fb078", resting="grin", marks=soot) + goggles

    def right_hand(self, pose):
        return parts.flask(self.accent, pose)


class BookishAlchemist(Figure):
    """All spectacles and braid, lost in a coat three sizes too large."""

    accent = "#ff7ab8"
    sleeve = "#3f8f9c"
    cuff = PAPER
    head_y = -158
    shoulder = (36, -98)
    resting_arms = (34, 64)
    quirk = "wonder"
    tip = (0, -44)
    locks = "#f08a34"

    def hair(self, pose):
        plaits = "".join(cel(oval(-10 * step, 24 * step, 20 - 2 * step, 17), self.locks, depth=5, outline=5)
                         for step in (3, 2, 1, 0))
        end = (cel("M-34 84 Q-60 92 -54 116 Q-28 112 -28 86Z", self.locks, depth=0, outline=5)
               + rod("M-42 84 L-24 90", self.accent, 6, 3))
        return place(end + plaits, -58, 22, rotate=3 * pose.sway)

    def body(self, pose):
        buttons = "".join(mirrored(cel(oval(11, y, 4), BRASS, depth=0, outline=2)) for y in (-84, -62))
        pockets = mirrored(cel(box(26, -48, 24, 20, 4), "#2f6f7c", depth=0, outline=3))
        return parts.robe(self.sleeve, stroke("M0 -120 L0 0", width=3) + buttons + pockets + parts.hem_band(PAPER, -12),
                          72)

    def shoulders(self, pose):
        return mirrored(cel("M0 -96 L20 -122 L56 -118 L34 -88Z", PAPER, depth=4, outline=5))

    def head(self, pose):
        cowlick = cel("M0 -62 C-10 -96 20 -116 42 -98 C22 -100 10 -86 14 -62Z", self.locks, depth=0, outline=5)
        lens = (flat(oval(28, 10, 24), "#d8f2ff", 0.3) + rod(oval(28, 10, 24), BRASS, 3, 2)
                + stroke("M38 -4 L44 3", WHITE, 3))
        face = parts.face(pose, "#3f9c6a", resting="oh", lashes=True)
        return cowlick + face + parts.fringe(self.locks, "parted") + mirrored(lens)

    def left_hand(self, pose):
        pages = flat(box(-22, 16, 44, 8), PAPER) + flat(star(0, -8, 11), BRASS)
        return place(cel(box(-22, -30, 44, 54, 5), "#8a3550", pages, 5, 5), -4, -8, rotate=-14)

    def right_hand(self, pose):
        return parts.flask(self.accent, pose)


def _wrapped_jacket(colour, trim, sash):
    collar = rod("M-22 -126 L8 -84 M22 -126 L-8 -78", trim, 6, 2)
    return parts.tunic(colour, collar + rod("M-60 -68 L60 -68", sash, 13, 3), 42, -56)


class Wanderer(Figure):
    """A masterless blade under a wide straw hat, chewing a grass stalk."""

    accent = "#8fd8ff"
    sleeve = "#3b3a55"
    hand = "#e2b088"
    quirk = "wonder"
    vigour = 0.7
    tip = (8, -110)

    def body(self, pose):
        trousers = sym("M0 -70 L40 -70 L58 -16 L10 -12 L0 -38")
        pleats = mirrored(stroke("M22 -60 L28 -14 M34 -60 L44 -14", INK, 3, 0.4))
        return (parts.shoes("#c9a05a", 28) + cel(trousers, "#5a5f7c", pleats)
                + _wrapped_jacket(self.sleeve, PAPER, "#8a6a3c"))

    def head(self, pose):
        stubble = (flat("M-44 34 Q0 14 44 34 L40 60 L-40 60Z", "#4a4060", 0.28)
                   + stroke("M-44 14 L-36 30 M-46 24 L-34 20", "#a8505a", 3))
        stalk = (rod("M8 36 Q36 34 54 46", "#8ac05a", 3, 2)
                 + place(cel(oval(0, 0, 12, 5), "#8ac05a", depth=0, outline=3), 60, 51, rotate=40))
        weave = ("".join(stroke(f"M0 -100 L{x} 0", "#8a6228", 3) for x in range(-120, 121, 40))
                 + stroke("M-60 -56 Q0 -40 60 -56", RED, 7))
        hat = cel("M0 -96 L112 -22 Q90 -12 66 -11 L58 -24 L52 -10 Q-60 -2 -112 -22Z", "#dcb468", weave, 9)
        sideburns = mirrored(cel("M50 -20 L68 -20 L74 26 L62 18 L58 34Z", "#2c2640", depth=0, outline=5))
        return (sideburns + parts.face(pose, "#5a6a8a", "sly", "flat", self.hand, marks=stubble) + stalk
                + place(hat, rotate=-5))

    def left_hand(self, pose):
        gourd = sym("M0 2 Q14 2 10 22 C30 34 20 58 0 58")
        return cel(gourd, "#d98a3c", stroke("M-14 22 L14 22", RED, 5), 5, 5)

    def right_hand(self, pose):
        blade = "M-6 -18 Q-8 -90 14 -146 Q20 -120 15 -96 L7 -90 L13 -82 L10 -62 L4 -57 L9 -51 L8 -18Z"
        return (rod("M0 -12 L0 26", "#3b3a55", 9) + cel(blade, STEEL, depth=3, outline=5)
                + rod("M-12 -17 L14 -17", BRASS, 5, 4))


class FoxBlade(Figure):
    """A high ponytail, a fox mask pushed aside, and dumplings where the sword should be."""

    accent = "#ff9ab0"
    sleeve = "#34305a"
    cuff = RED
    shoulder = (32, -104)
    quirk = "cheer"
    tip = (0, -70)
    locks = "#3a3c6e"

    def behind(self, pose):
        scarf = cel("M0 0 C-30 -14 -56 12 -92 -8 L-80 12 L-96 26 C-56 38 -30 12 0 20Z", RED, depth=6)
        return (place(scarf, -20, -116, rotate=6 * pose.sway) + rod("M-70 -26 L40 -84", "#7a2438", 9)
                + rod("M-72 -25 L-62 -30", BRASS, 9, 3))

    def hair(self, pose):
        tail = cel("M0 0 C-4 -60 62 -72 80 -22 C88 6 80 34 94 56 C58 54 44 20 42 -4 Q30 -16 16 8Z", self.locks,
                   stroke("M22 -30 Q52 -48 64 -10", "#7a80c0", 4))
        return place(tail, 10, -70, rotate=4 * pose.sway) + rod("M4 -72 L30 -66", RED, 9, 4)

    def body(self, pose):
        petals = "".join(flat(star(x, y, 7, waist=0.65), self.accent) for x, y in ((-28, -44), (22, -48), (36, -38)))
        skirt = cel(sym("M0 -70 L38 -70 L52 -36 Q24 -28 0 -30"), self.sleeve, petals)
        return parts.legs(PAPER, RED) + skirt + _wrapped_jacket(self.sleeve, RED, BRASS)

    def shoulders(self, pose):
        return cel(oval(0, -114, 42, 15), RED, depth=5)

    def head(self, pose):
        paint = (mirrored(stroke("M7 2 Q14 -6 21 -4 M16 12 L26 8", RED) + flat("M14 -20 L23 -34 L24 -16Z", RED))
                 + flat(oval(0, 24, 4), INK))
        mask = cel(sym("M0 -20 L10 -21 L27 -44 Q34 -20 30 4 Q22 20 0 31"), WHITE, paint, 5, 5)
        face = parts.face(pose, "#d8484f", "stern", "cat", SKIN, True)
        return face + parts.fringe(self.locks, "swept") + place(mask, -52, -42, rotate=-28)

    def right_hand(self, pose):
        dumplings = "".join(cel(oval(0, y, 15), colour, depth=5, outline=5)
                            for y, colour in ((-42, "#9ad87a"), (-68, PAPER), (-94, self.accent)))
        return glow(0, -70, 46, self.accent, 0.35) + rod("M0 18 L0 -120", "#dcb468", 4, 4) + dumplings
