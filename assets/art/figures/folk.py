"""The rest of the demon realm: the player's own demon lord, the imps, the judges and the award host."""

from artkit import GOLD_DARK, GOLD_LIGHT, INK, RED, WHITE, circle, glow, mirrored, path, place, shade, tint

from . import parts
from .cel import box, cel, cloud, flat, oval, rod, sparkle, star, stroke, sym
from .parts import BONE, BRASS, LEATHER, PAPER, STEEL, WOOD
from .rig import Figure


class DemonLord(Figure):
    """The player: one horn bandaged, crown askew, and the accounts in hand."""

    accent = "#ffd24a"
    sleeve = "#3c2c5c"
    cuff = RED
    hand = "#a894e0"
    shoulder = (44, -104)
    resting_arms = (34, 56)

    def behind(self, pose):
        collar = cel(sym("M0 -116 L0 -170 L96 -190 Q84 -140 44 -116 L0 -116"), "#a02c44", depth=6)
        return parts.cape(pose, "#7a1f38", 98) + parts.patch(-76, -38, "#c9803c") + collar

    def body(self, pose):
        inside = parts.waistcoat_front(RED) + parts.belt(-52) + parts.patch(36, -78, "#6a5a8c")
        return parts.legs(self.sleeve, "#e88aa0", gap=24) + parts.tunic(self.sleeve, inside, 56, -34)

    def head(self, pose):
        bandage = rod("M22 -26 L46 -12 M26 -38 L48 -26", PAPER, 6, 2)
        horns = (place(parts.horn("#d9b070") + bandage, 48, -40, scale=1.25)
                 + place(parts.horn("#d9b070"), -48, -40, scale=(-1.25, 1.25)))
        bags = mirrored(flat(oval(26, 22, 14, 9), "#4a2c88", 0.45))
        face = parts.face(pose, self.accent, "weary", "wobble", self.hand, marks=bags)
        crown = place(parts.crown(), -8, -60, rotate=-14, scale=0.8)
        return parts.ears(self.hand, 24) + horns + face + parts.fringe("#2c2244", "peak") + crown

    def right_hand(self, pose):
        slump = stroke("M-16 -56 L-6 -46 L2 -52 L16 -28 M16 -38 V-28 H7", RED, 4)
        return place(cel(box(-26, -72, 52, 66, 4), PAPER, slump, 4, 5), 6, rotate=8)


class BrokeDemonLord(DemonLord):
    """In tears, with a moth leaving the purse."""

    def head(self, pose):
        return super().head(pose) + mirrored(rod("M30 20 Q36 40 32 60", "#9fdcff", 7, 2))

    def right_hand(self, pose):
        purse = cel("M-8 4 L8 4 C34 10 26 40 14 44 L24 58 L0 52 L-22 58 L-14 44 C-26 40 -32 10 -8 4Z", WOOD,
                    stroke("M-18 44 H18", BRASS, 4), 5, 5)
        moth = mirrored(cel("M0 0 C10 -24 30 -10 12 2 C22 12 6 18 0 2Z", "#d8d0c0", depth=0, outline=3))
        return (purse + path("M18 56 C50 50 10 0 30 -30", stroke=PAPER, stroke_width=3, stroke_dasharray="2 9")
                + place(moth, 32, -48, rotate=16))


class PleasedDemonLord(DemonLord):
    """For once the sums came out."""

    def right_hand(self, pose):
        return _money_bag()


def _money_bag():
    sack = sym("M0 -76 L18 -82 L12 -62 C44 -46 42 -4 0 -4")
    return (glow(0, -36, 58, BRASS) + cel(sack, "#d9a860", stroke("M-16 -62 H16", RED, 6), 7, 5)
            + cel(oval(0, -30, 14), "#ffd84a", flat(star(0, -30, 9), GOLD_DARK), 0, 3))


def _big_diamond():
    facets = stroke("M-34 -48 H34 M-14 -48 L0 -4 L14 -48 L0 -70Z", WHITE, 3, 0.8)
    return glow(0, -40, 58, "#6ae0ff") + cel(sym("M0 -70 L20 -70 L34 -48 L0 -4"), "#5ad0f8", facets, 5, 5)


def _top_hat(band):
    return (cel(sym("M0 -70 L40 -68 L33 0 L0 0"), "#352a4c", stroke("M-40 -14 H40", band, 14), 8)
            + rod("M-52 -2 Q0 8 52 -2", "#352a4c", 8))


class Imp(Figure):
    """A flying pedlar of rewards."""

    wide_sleeves = False
    head_y = -122
    shoulder = (26, -64)
    resting_arms = (50, 72)
    hover = 20
    girth = 32
    wingspan = 1.0

    def behind(self, pose):
        wing = place(parts.bat_wing(shade(self.hand, 0.35), 16 * pose.sway), 36, -74, scale=self.wingspan)
        return mirrored(wing) + place(parts.spade_tail(pose, self.hand), 0, 20, scale=(-0.9, 0.9))

    def body(self, pose):
        belly = flat(oval(0, -36, self.girth - 14, 24), tint(self.hand, 0.5))
        return mirrored(rod("M14 -20 L20 0", self.hand, 14)) + cel(oval(0, -46, self.girth, 38), self.hand, belly, 7)


class CoinImp(Imp):
    """Too well fed for his wings."""

    sleeve = hand = "#f07a3c"
    shoulder = (44, -62)
    resting_arms = (60, 56)
    girth = 60
    wingspan = 0.8

    def head(self, pose):
        horns = mirrored(place(parts.horn(), 34, -40, rotate=-22, scale=0.5))
        face = place(parts.face(pose, "#ffd24a", "round", "grin", self.hand), 0, 4, scale=(1.16, 0.94))
        return horns + face + cel(oval(0, 25, 11, 7), "#f8a878", mirrored(circle(4, 25, 2, INK)), 0, 3)

    def right_hand(self, pose):
        return place(_money_bag(), 10, 4)


class DiamondImp(Imp):
    """Thin, with a jeweller's glass and ears like a bat's."""

    sleeve = hand = "#4a9ce8"
    girth = 24

    def head(self, pose):
        ear = cel("M16 -44 Q40 -104 84 -116 Q88 -56 50 -10Z", self.hand,
                  flat("M34 -42 Q48 -82 74 -98 Q72 -56 50 -28Z", "#f0a8d0"), 5)
        glass = flat(oval(23, 12, 19), WHITE, 0.3) + rod(oval(23, 12, 19), BRASS, 4, 2)
        return mirrored(ear) + place(parts.face(pose, "#ffd24a", "sly", "fang", self.hand), scale=(0.9, 1)) + glass

    def right_hand(self, pose):
        return place(_big_diamond(), 10)


class FameImp(Imp):
    """A little gentleman, who has a cup to give away."""

    sleeve = hand = "#b878ec"
    girth = 36

    def shoulders(self, pose):
        return cel(sym("M0 -62 L22 -72 L22 -46 L0 -56"), RED, depth=0, outline=4)

    def head(self, pose):
        moustache = mirrored(cel("M0 25 C16 16 30 36 48 20 C46 46 14 44 0 32Z", WHITE, depth=0, outline=3))
        face = parts.face(pose, "#ffd24a", "stern", "none", self.hand)
        return parts.ears(self.hand, 36) + face + moustache + place(_top_hat(BRASS), -14, -48, rotate=-14, scale=0.8)

    def right_hand(self, pose):
        cup = cel(sym("M0 -76 L25 -76 Q26 -38 6 -30 L6 -18 L18 -8 L0 -8"), "#ffd84a", flat(star(0, -56, 12), "#9a5ae0"),
                  5, 5)
        return place(glow(0, -46, 54, BRASS) + mirrored(rod(oval(25, -58, 10), BRASS, 4, 3)) + cup, 12)


IMPS = [CoinImp(), DiamondImp(), FameImp()]


class Judge(Figure):
    """Holds up a paddle with a star."""

    resting_arms = (22, 70)

    def right_hand(self, pose):
        return (rod("M0 20 V-40", WOOD, 7)
                + cel(oval(4, -66, 31), PAPER,
                      stroke(oval(4, -66, 26), self.accent, 6) + flat(star(4, -66, 18), self.accent), 4))


class OwlProfessor(Judge):
    accent = "#4a86d8"
    sleeve = "#352f58"
    hand = "#b08050"

    def body(self, pose):
        down = "".join(stroke(f"M{x - 7} {y} q7 9 14 0", WOOD, 3)
                       for x, y in ((-10, -90), (10, -90), (0, -70), (-14, -50), (14, -50)))
        return parts.shoes(BRASS) + parts.robe(self.sleeve, cel(oval(0, -64, 30, 56), PAPER, down, 0, 4), 66, 62)

    def head(self, pose):
        head = cel(sym("M0 -54 L40 -52 L82 -72 Q80 -44 70 -28 C84 30 50 56 0 56"), self.hand,
                   mirrored(circle(29, 8, 33, PAPER)))
        eyes = place(parts.eyes(pose, "#f0a020", "sly", y=4), scale=1.2) + mirrored(rod(oval(30, 8, 24), BRASS, 2, 2))
        board = (cel(box(-38, -76, 76, 30, 6), self.sleeve, depth=4)
                 + cel("M0 -104 L74 -82 L0 -62 L-74 -82Z", "#46407a", depth=4)
                 + rod("M0 -84 L-56 -76 V-48", BRASS, 4, 2))
        return head + eyes + cel(sym("M0 18 L10 26 L0 46"), BRASS, depth=0, outline=4) + board


class Countess(Judge):
    accent = RED
    sleeve = "#9c2444"
    cuff = INK
    hand = "#f0e4f0"
    shoulder = (30, -106)

    def hair(self, pose):
        streak = stroke("M-16 -50 C-40 -80 -6 -100 -24 -140", WHITE, 11)
        return (cel(cloud(0, -84, 48, 58, 9), "#352a4c", streak)
                + mirrored(cel(cloud(60, 16, 14, 24, 6), "#352a4c", depth=4)))

    def body(self, pose):
        return parts.robe(self.sleeve, parts.placket("#352a4c", 2, 36) + parts.hem_band(BRASS), 78, 16) + "".join(
            cel(oval(x, -100 - x * x / 50, 5), WHITE, depth=0, outline=2) for x in range(-20, 21, 10))

    def head(self, pose):
        face = parts.face(pose, RED, "sly", "fang", self.hand, True, circle(-32, 34, 2.5, INK))
        return parts.ears(self.hand, 20) + face + parts.fringe("#352a4c", "peak") + parts.gem(24, -78, 14, RED)

    def left_hand(self, pose):
        return (rod("M0 12 V-20", STEEL, 3, 3)
                + cel(sym("M0 -50 L16 -50 Q18 -18 0 -18"), "#d8ecf2", flat(box(-20, -40, 40, 30), RED), 0, 4))


class Cyclops(Judge):
    accent = "#4f9c54"
    sleeve = hand = "#7ab060"
    cuff = LEATHER
    shoulder = (58, -104)
    resting_arms = (16, 50)

    def body(self, pose):
        spots = "".join(circle(x, y, 7, LEATHER) for x, y in ((-30, -52), (6, -72), (34, -44), (-34, -96), (0, -38)))
        pelt = cel("M-70 -136 L-30 -136 L76 -60 V0 H-76Z", "#e0a04a", spots, 0, 4)
        return (parts.legs(self.hand, self.hand, gap=28)
                + cel(sym("M0 -130 L48 -126 C72 -100 68 -50 56 -28 L0 -24"), self.hand, pelt, 13))

    def head(self, pose):
        eye = place(parts.eye(pose, "#e0602c"), 0, -8, scale=(2, 1.5)) + rod("M-30 -38 Q0 -28 30 -38", "#3f5a34", 7, 2)
        tusks = mirrored(cel("M20 40 L30 16 L36 36Z", BONE, depth=0, outline=4))
        head = cel(sym("M0 -62 C40 -62 52 -30 56 -4 C80 30 56 58 0 58"), self.hand)
        return (parts.ears(self.hand, 22) + cel(sym("M0 -102 L15 -58 L0 -54"), BONE, depth=4) + head + eye
                + stroke("M-38 36 Q0 46 38 36", width=5) + tusks)


class Mummy(Judge):
    accent = "#9a5ae0"
    sleeve = hand = "#e0d4b0"
    wide_sleeves = False

    def behind(self, pose):
        return rod("M-30 -60 C-70 -70 -60 -20 -96 -26", self.hand, 10, 4)

    def body(self, pose):
        wraps = stroke("M-50 -96 L50 -80 M-50 -68 L50 -84 M-50 -62 L50 -50", INK, 3, 0.5)
        collar = cel(oval(0, -122, 44, 30), BRASS, stroke(oval(0, -122, 34, 21), "#2f9ca8", 6), 0, 4)
        return parts.legs(self.hand, self.hand) + parts.tunic(self.hand, wraps, 38) + collar

    def head(self, pose):
        stripes = "".join(stroke(f"M-100 {y} Q0 {y - 26} 100 {y}", "#2f6ca8", 10) for y in range(-50, 70, 22))
        headdress = cel(sym("M0 -80 C50 -80 66 -56 92 30 L66 62 L0 50"), BRASS, stripes)
        wraps = (flat("M-62 -10 L62 -4 L62 18 L-62 26Z", INK)
                 + stroke("M-60 -24 L60 -12 M-60 40 L60 24 M-40 34 L50 48", INK, 3, 0.5))
        return (headdress + cel(parts.FACE, self.hand, wraps, 7) + parts.lit_eyes(pose, "#c890ff")
                + rod("M-52 -32 Q0 -56 52 -32", BRASS, 11, 4) + parts.gem(0, -50, 15, "#2fc0b0"))


JUDGES = [OwlProfessor(), Countess(), Cyclops(), Mummy()]


class Host(Figure):
    """A pumpkin in a sequinned tailcoat, with the winner's name in an envelope."""

    accent = "#ffd84a"
    sleeve = "#8a3cc0"
    cuff = BRASS
    wide_sleeves = False
    hand = WHITE
    head_y = -182
    shoulder = (34, -114)
    resting_arms = (62, 56)

    def behind(self, pose):
        return mirrored(cel("M10 -80 L42 -80 L62 -18 L22 -46Z", shade(self.sleeve), depth=0))

    def body(self, pose):
        sequins = "".join(sparkle(x, y, 5, GOLD_LIGHT) for x, y in ((-26, -84), (26, -74), (-16, -54), (22, -50)))
        return (parts.legs("#352a48", WHITE, -60, 17)
                + place(parts.tunic(self.sleeve, parts.waistcoat_front(BRASS) + sequins, 38), 0, -8))

    def head(self, pose):
        ribs = mirrored(stroke("M14 -52 Q40 0 14 56 M40 -50 Q76 0 40 52", "#b8501c", 3))
        pumpkin = cel(sym("M0 -48 C40 -70 80 -42 80 2 C80 46 40 66 0 54"), "#f0862c", ribs, 12)
        gape = 52 if pose.mouth == "open" else 42
        grin = cel(sym(f"M0 22 L10 22 L12 30 L22 28 L22 20 L52 10 Q40 {gape} 0 {gape}"), self.accent, depth=0,
                   outline=4)
        eyes = mirrored(cel("M12 2 L30 -26 L46 -2 Q30 -6 12 2Z", self.accent, circle(28, -8, 4, INK), 0, 4))
        return pumpkin + eyes + grin + place(_top_hat(RED), 12, -54, rotate=10)

    def left_hand(self, pose):
        return place(cel(box(-26, -44, 52, 36, 3), BRASS,
                         stroke("M-26 -44 L0 -22 L26 -44", width=3) + circle(0, -22, 6, RED), 3, 4),
                     rotate=-12)

    def right_hand(self, pose):
        return (rod("M0 16 V-24", "#352a48", 8)
                + cel(oval(0, -38, 15, 18), STEEL, stroke("M-16 -44 H16 M-16 -35 H16", INK, 2), 4, 5))
