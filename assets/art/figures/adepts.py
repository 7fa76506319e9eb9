"""The senior staff: black mages, contract warlocks, dark knights, prophets and liches."""

from artkit import INK, RED, WHITE, glow, mirrored, place

from . import parts
from .cel import around, box, cel, cloud, flame, flat, oval, rod, sparkle, star, stroke, sym
from .parts import BONE, BRASS, PAPER, STEEL
from .rig import Figure

CRESCENT = "M8 -30 C-40 -30 -40 32 8 30 Q22 28 30 14 C-6 26 -18 -14 8 -30Z"
DARK_PLATE = "#4a4868"


def _stars(colour, *spots):
    return "".join(flat(star(x, y, 7), colour) for x, y in spots)


class SleepyMage(Figure):
    """An old man in a nightcap, mostly beard, who would rather be in bed."""

    accent = "#ffe36a"
    sleeve = "#3c4a9c"
    cuff = "#9fb4f0"
    head_y = -160
    quirk = "doze"
    tip = (0, -128)

    def body(self, pose):
        stars = _stars(self.accent, (-46, -36), (44, -48), (38, -22))
        return parts.shoes("#e88aa0", 34) + parts.robe(self.sleeve, stars, 66)

    def head(self, pose):
        strands = stroke("M-24 70 Q-22 100 -8 122 M22 70 Q22 96 12 112", "#a8a4c8", 3)
        beard = cel("M-60 10 Q0 44 60 10 C66 70 34 104 22 132 Q20 148 40 148 C0 166 -22 136 -32 110 "
                    "C-46 84 -64 60 -60 10Z",
                    "#eceaf6", strands)
        whiskers = mirrored(cel("M0 26 Q26 18 42 44 Q14 54 0 36Z", WHITE, depth=0, outline=4))
        brows = mirrored(cel("M10 -10 Q34 -22 54 4 Q30 -2 10 -3Z", WHITE, depth=0, outline=3))
        cap = cel("M58 -30 C56 -96 10 -132 -40 -120 C-80 -110 -98 -76 -100 -40 Q-80 -74 -54 -72 L-58 -30Z", self.sleeve,
                  _stars(self.accent, (20, -74), (-22, -96), (-24, -60), (-66, -94)))
        bobble = cel(cloud(-100 + 3 * pose.sway, -30, 12, 12, 7), WHITE, depth=4, outline=5)
        nose = cel(oval(0, 22, 11, 10), "#f09a8a", depth=3, outline=4)
        band = rod("M-56 -26 Q0 -46 56 -26", self.cuff, 15)
        return parts.face(pose, "#5a6ab0", "weary", "none") + beard + whiskers + nose + cap + band + bobble + brows

    def right_hand(self, pose):
        return (parts.staff(top=-100) + glow(0, -128, 46, self.accent, 0.5)
                + place(cel(CRESCENT, self.accent, depth=5, outline=5), 2, -126))


class CatWitch(Figure):
    """A small witch under a very large hat, whose cat has the better seat."""

    accent = "#ffd24a"
    sleeve = "#5a3590"
    cuff = "#f08a34"
    head_y = -156
    shoulder = (30, -98)
    resting_arms = (28, 70)
    tip = (0, -66)
    locks = "#b8e0a0"

    def hair(self, pose):
        return parts.long_hair(pose, self.locks, 78, 72)

    def body(self, pose):
        dress = sym("M0 -120 L24 -118 L30 -84 Q54 -60 62 -26 L42 -34 L32 -20 L14 -32 L0 -20")
        return parts.legs("#f08a34", "#2f2548") + cel(dress, self.sleeve, parts.belt(-76, "#2f2548"))

    def head(self, pose):
        brim = cel("M-122 -22 C-90 -66 80 -72 122 -34 C90 -8 -70 -6 -122 -22Z", "#46287a", depth=7)
        band = rod("M-60 -58 Q0 -42 60 -62", self.cuff, 13, 3) + cel(box(2, -63, 22, 22, 4), BRASS, depth=0, outline=4)
        cone = cel("M-50 -42 C-38 -90 -20 -140 22 -156 Q60 -160 82 -122 Q56 -134 38 -122 C38 -96 48 -70 54 -46 "
                   "Q0 -28 -50 -42Z",
                   self.sleeve, band)
        face = parts.face(pose, "#9a5ae0", lashes=True)
        return face + parts.fringe(self.locks, "tousled") + brim + cone + place(self._cat(pose), -82, -40, rotate=-10)

    def _cat(self, pose):
        fur = "#332c48"
        tail = place(rod("M0 0 C-24 4 -22 30 -12 42", fur, 6, 4), -14, -4, rotate=12 * pose.sway)
        head = cel(sym("M0 -56 L9 -56 L21 -70 Q27 -44 22 -36 Q14 -24 0 -24"), fur, depth=3, outline=5)
        eyes = mirrored(flat(oval(10, -42, 5.5, 6), self.accent) + flat(oval(10, -42, 1.8, 5), INK))
        return tail + cel(oval(0, -14, 19, 17), fur, depth=4, outline=5) + head + eyes

    def right_hand(self, pose):
        return (rod("M0 18 L0 -54", PAPER, 5, 4) + glow(0, -66, 40, self.accent)
                + cel(star(0, -66, 23), self.accent, depth=4, outline=5))


class ContractBroker(Figure):
    """Slick, monocled and horned; the small print runs to the floor."""

    accent = "#ff5a6a"
    sleeve = "#b8303f"
    cuff = PAPER
    wide_sleeves = False
    hand = WHITE
    head_y = -180
    shoulder = (34, -116)
    resting_arms = (66, 52)
    quirk = "laugh"
    tip = (4, -56)

    def behind(self, pose):
        return parts.spade_tail(pose, "#d8506a") + mirrored(cel("M10 -80 L42 -80 L54 -22 L22 -46Z", "#7a1f30", depth=0))

    def body(self, pose):
        inside = parts.waistcoat_front(INK) + stroke("M8 -60 Q22 -48 34 -64", BRASS, 3) + flat(oval(0, -56, 4), BRASS)
        return parts.legs("#352a48", "#241c34", -60, 16) + place(parts.tunic(self.sleeve, inside, 38), 0, -10)

    def head(self, pose):
        skin = "#e6c0d0"
        horns = mirrored(place(parts.horn("#ff7a6a"), 34, -58, rotate=-24, scale=0.62))
        quiff = cel("M-36 -56 C-30 -96 26 -98 44 -72 Q20 -76 22 -56Z", "#332a4c",
                    stroke("M-18 -70 Q0 -86 20 -82", "#8a80b8", 4), 0)
        monocle = (flat(oval(26, 12, 19), WHITE, 0.25) + rod(oval(26, 12, 19), BRASS, 3, 2)
                   + stroke("M44 18 Q62 44 48 64", BRASS, 3))
        goatee = cel(sym("M0 48 L9 48 L0 70"), "#332a4c", depth=0, outline=4)
        return (parts.ears(skin) + horns + quiff + parts.face(pose, BRASS, "sly", "fang", skin)
                + parts.fringe("#332a4c", "peak") + monocle + goatee)

    def left_hand(self, pose):
        print_ = "".join(stroke(f"M{x - 14} {y} L{x + 14} {y}", "#8a7a6a", 3)
                         for x, y in ((0, -22), (0, -10), (-1, 18), (-3, 30), (-5, 42)))
        sheet = cel("M-24 -38 L24 -38 C28 10 10 50 20 78 Q-6 96 -30 78 C-40 50 -20 10 -24 -38Z", PAPER,
                    print_ + flat(cloud(-6, 66, 8, 8, 7), RED), 5, 5)
        return place(sheet + rod("M-27 -38 L27 -38", "#dcc8a0", 10, 4), -14, 26, scale=(1, 0.8))

    def right_hand(self, pose):
        return _quill(self.accent)


def _quill(colour):
    vane = cel("M0 -14 C-24 -44 -6 -76 20 -94 Q24 -70 20 -58 L12 -52 L19 -48 Q14 -26 0 -14Z", colour, depth=4,
               outline=5)
    return glow(6, -54, 40, colour, 0.4) + vane + stroke("M-3 22 Q0 -40 12 -70", INK, 4)


class ContractClerk(Figure):
    """Ram's horns, token wings, and more overtime than coffee can mend."""

    accent = "#d08aff"
    sleeve = "#54406e"
    cuff = PAPER
    wide_sleeves = False
    hand = "#f0d4dc"
    shoulder = (32, -104)
    resting_arms = (48, 54)
    quirk = "doze"
    tip = (4, -56)
    locks = "#a8406a"

    def behind(self, pose):
        return (parts.spade_tail(pose, self.locks)
                + mirrored(place(parts.bat_wing("#7a4cb8", 8 * pose.sway), 44, -104, rotate=4, scale=0.8)))

    def hair(self, pose):
        pencil = rod("M-30 -96 L34 -76", BRASS, 5, 3)
        return pencil + cel(cloud(0, -78, 22, 18, 6), self.locks, depth=6) + parts.long_hair(pose, self.locks, 66, 62)

    def body(self, pose):
        badge = cel(box(14, -84, 16, 19, 2), PAPER, flat(box(14, -84, 16, 6), RED), 0, 3)
        skirt = cel(box(-36, -60, 72, 30, 6), "#2f2548", depth=5)
        return (parts.legs("#453558", RED, gap=15) + skirt
                + parts.tunic(self.sleeve, parts.waistcoat_front(RED) + badge, 38, -56))

    def head(self, pose):
        bags = mirrored(flat(oval(26, 22, 14, 9), "#7a4cb8", 0.45))
        curl = "M34 -58 C70 -92 116 -56 102 -14 C94 10 62 12 58 -10 Q72 -2 80 -18 C86 -42 62 -50 50 -32Z"
        ridges = stroke("M60 -72 L62 -42 M88 -62 L74 -38 M104 -34 L82 -26 M94 2 L78 -12", INK, 3, 0.45)
        face = parts.face(pose, self.accent, "weary", "wobble", self.hand, True, bags)
        return face + parts.fringe(self.locks, "swept") + mirrored(cel(curl, "#e0c08a", ridges, 6))

    def left_hand(self, pose):
        steam = stroke(f"M-8 -52 Q{-20 + 6 * pose.sway:.1f} -64 -8 -72 Q2 -80 -8 -90", WHITE, 4, 0.7)
        mug = cel(box(-26, -42, 38, 40, 7), PAPER,
                  flat(box(-26, -42, 38, 9), "#6b4230") + parts.little_skull(-7, -18, 9), 4, 5)
        return steam + rod(oval(-28, -22, 9, 10), PAPER, 4, 4) + mug

    def right_hand(self, pose):
        return _quill(self.accent)


def _pauldrons(colour, x, spike=BONE, size=1.0):
    spikes = (cel("M-6 -16 L12 -44 L16 -10Z", spike, depth=0, outline=5)
              + cel("M14 -10 L42 -24 L26 6Z", spike, depth=0, outline=5))
    plate = cel("M-24 4 C-22 -28 26 -26 30 14 Q2 22 -24 4Z", colour, stroke("M-24 0 Q2 17 32 9", BRASS, 6), 6)
    return mirrored(place(spikes + plate, x, -110, scale=size))


class BarrelKnight(Figure):
    """A barrel of black plate. Nobody has seen inside, but it snores."""

    accent = "#ff5a4a"
    sleeve = DARK_PLATE
    wide_sleeves = False
    hand = "#6a6890"
    shoulder = (56, -102)
    resting_arms = (22, 46)
    quirk = "doze"
    vigour = 0.4
    tip = (0, -110)

    def body(self, pose):
        rivets = "".join(flat(oval(x, -30 - abs(x) / 7, 3), STEEL) for x in range(-48, 49, 16))
        inside = (stroke("M0 -130 L0 -64", INK, 3) + parts.belt(-54, "#7a2438") + parts.little_skull(0, -54, 16, BRASS)
                  + rivets)
        barrel = sym("M0 -130 L40 -128 C76 -108 78 -56 60 -26 Q30 -14 0 -15")
        return parts.shoes(self.hand, 30) + cel(barrel, DARK_PLATE, inside, 15)

    def shoulders(self, pose):
        return _pauldrons("#5c5a80", 60, size=1.1)

    def head(self, pose):
        visor = (flat(sym("M0 0 L48 -12 L46 16 L10 22 L7 46 L0 46"), INK)
                 + mirrored(stroke("M24 32 L24 42 M36 29 L36 39")))
        crest = cel(sym("M0 -76 L9 -62 L7 -10 L0 -2"), BRASS, depth=0, outline=4)
        helm = cel(sym("M0 -66 C36 -66 58 -46 58 -14 L62 44 Q30 58 0 60"), "#5c5a80", visor)
        return (mirrored(place(parts.horn(), 54, -36, scale=1.15)) + helm + crest
                + parts.lit_eyes(pose, self.accent, 6, 26))

    def right_hand(self, pose):
        runes = stroke("M0 -36 V-58 L-7 -72 L0 -86 L7 -72 L0 -58 M0 -86 V-126", self.accent, 4)
        return parts.sword("#8a8cae", 160, 18, BRASS, runes)


class RoseKnight(Figure):
    """Keeps her shield bright enough to admire herself in."""

    accent = "#ff5a7a"
    sleeve = DARK_PLATE
    wide_sleeves = False
    hand = "#8a88b0"
    head_y = -176
    shoulder = (36, -110)
    resting_arms = (42, 62)
    quirk = "preen"
    tip = (0, -62)
    locks = "#dfe0f4"

    def behind(self, pose):
        return parts.cape(pose, "#b02a44", 96)

    def hair(self, pose):
        return parts.long_hair(pose, self.locks, 110, 70)

    def body(self, pose):
        tassets = mirrored(cel("M4 -68 L36 -72 L52 -36 L16 -28Z", DARK_PLATE, stroke("M14 -34 L52 -42", BRASS, 5), 5))
        plate = stroke("M-34 -96 Q-14 -80 0 -96 Q14 -80 34 -96", BRASS, 4) + parts.gem(0, -84, 10, self.accent)
        return parts.legs("#6a6890", DARK_PLATE) + tassets + place(parts.tunic("#5c5a80", plate, 34, -64), 0, -4)

    def shoulders(self, pose):
        return _pauldrons(DARK_PLATE, 48, STEEL, 0.9)

    def head(self, pose):
        fin = cel("M54 -16 L58 -52 L84 -98 L82 -62 L100 -70 L84 -38 L96 -36 L66 -6Z", DARK_PLATE,
                  stroke("M62 -16 L80 -66", BRASS, 3), 4, 5)
        circlet = rod("M-60 -30 Q-24 -46 0 -32 Q24 -46 60 -30", DARK_PLATE, 6, 3) + parts.gem(0, -34, 12, self.accent)
        return (parts.face(pose, "#e0405a", "stern", "smirk", lashes=True) + parts.fringe(self.locks, "parted")
                + mirrored(fin) + circlet)

    def left_hand(self, pose):
        gleam = stroke("M-24 14 L16 -30", WHITE, 11) + stroke("M-10 22 L24 -14", WHITE, 4)
        return place(parts.heater_shield("#a8d4f0", BRASS, gleam) + sparkle(-28, -32, 13), -20, -14)

    def right_hand(self, pose):
        leaf = cel("M0 -26 Q10 -46 26 -40 Q18 -22 0 -26Z", "#4fa05a", depth=0, outline=4)
        bloom = cel(cloud(0, -64, 16, 15, 5), "#e8304f",
                    stroke("M-2 -64 Q6 -70 7 -61 Q0 -52 -9 -60 Q-10 -74 4 -76", width=3), 4, 5)
        return glow(0, -64, 42, self.accent, 0.5) + rod("M0 22 L0 -50", "#4fa05a", 4, 4) + leaf + bloom


class TurbanProphet(Figure):
    """Floats cross-legged, and did not foresee dropping the crystal ball."""

    accent = "#6ae8ff"
    sleeve = "#d9822c"
    cuff = BRASS
    hand = "#c08a62"
    head_y = -136
    shoulder = (38, -76)
    resting_arms = (58, 58)
    hover = 22
    quirk = "wonder"
    tip = (0, -38)

    def body(self, pose):
        tassels = mirrored(place(cel(sym("M0 0 L8 20 L0 22"), BRASS, depth=0, outline=4), 80, -8))
        cushion = cel("M-82 -10 Q-60 -32 0 -28 Q60 -32 82 -10 Q50 8 0 6 Q-50 8 -82 -10Z", "#8a2f6a", depth=6)
        beads = "".join(cel(oval(x, y - 90, 6), self.accent, depth=0, outline=3)
                        for x, y in around(12, 28, 34) if y > 0)
        chest = cel(sym("M0 -98 L30 -96 Q46 -70 44 -30 L0 -26"), self.sleeve, beads)
        knees = mirrored(cel("M-6 -22 C20 -56 70 -56 66 -30 Q56 -10 -6 -12Z", PAPER, depth=6))
        return tassels + cushion + chest + knees + mirrored(cel(oval(16, -17, 15, 8), self.hand, depth=0, outline=4))

    def head(self, pose):
        wraps = stroke("M-74 -40 Q-10 -50 56 -100 M74 -40 Q10 -50 -56 -100 M-50 -112 Q0 -92 50 -112 M-70 -70 "
                       "L-30 -84 M70 -70 L30 -84",
                       INK, 3, 0.45)
        turban = cel(sym("M0 -142 C30 -142 52 -128 54 -106 C88 -88 86 -34 58 -12 Q24 -16 0 -30"), "#6a48b0", wraps, 12)
        iris = flat(oval(pose.gaze * 5, -66, 11), self.accent) + flat(oval(pose.gaze * 5, -66, 4, 8), INK)
        third_eye = (glow(0, -66, 44, self.accent) + cel(star(0, -66, 36, 8, 0.7), BRASS, depth=0, outline=4)
                     + cel("M-22 -66 Q0 -90 22 -66 Q0 -42 -22 -66Z", WHITE, iris, 0, 4))
        moustache = mirrored(cel("M0 25 C16 16 30 36 48 22 C46 46 14 44 0 32Z", "#2c2640", depth=0, outline=3))
        face = parts.face(pose, "#3aa8c0", "sly", "none", self.hand)
        return (mirrored(rod(oval(62, 32, 9), BRASS, 3, 3)) + face + moustache + turban + third_eye
                + parts.gem(0, -146, 11, BRASS))

    def right_hand(self, pose):
        marks = flat(oval(-10, -48, 8, 6), WHITE, 0.8) + stroke("M12 -64 L4 -48 L14 -40 L6 -26", width=3)
        return glow(0, -38, 54, self.accent, 0.7) + cel(oval(0, -38, 28), "#8fe0f8", marks, 7, 5)


class VeiledProphet(Figure):
    """Blindfolded under a veil of stars, with her cards in orbit."""

    accent = "#7af0d8"
    sleeve = "#34388a"
    cuff = BRASS
    head_y = -176
    shoulder = (30, -110)
    resting_arms = (50, 50)
    hover = 6
    tip = (0, -34)
    locks = "#3fc0b0"

    def behind(self, pose):
        card = cel(box(-14, -20, 28, 40, 4), PAPER,
                   flat(box(-9, -15, 18, 30), "#5a3590") + flat(star(0, 0, 8, 4), BRASS), 0, 4)
        spots = [(x, y) for x, y in around(10, 110, 112, -90 + 5 * pose.sway) if y < 10]
        return (stroke(oval(0, -182, 110, 112), self.accent, 3, 0.4)
                + "".join(place(card, x, y - 182, rotate=x * 0.6) for x, y in spots))

    def hair(self, pose):
        veil = sym("M0 -78 C60 -78 80 -30 82 20 Q84 80 98 118 Q50 134 0 120")
        stars = mirrored(_stars(BRASS, (82, 96), (74, 48))) + stroke(veil, BRASS, 13)
        return cel(veil, "#2c2c74", stars) + parts.long_hair(pose, self.locks, 136, 56)

    def body(self, pose):
        moon = place(flat(CRESCENT, BRASS), 0, -40, rotate=-30, scale=0.42)
        return parts.robe(self.sleeve, parts.placket("#cfd4f8", 10, 28) + parts.belt(-80, BRASS, self.accent) + moon,
                          54, 32)

    def head(self, pose):
        sign = stroke("M-17 8 Q0 -6 17 8 Q0 22 -17 8Z", BRASS, 3) + flat(oval(0, 8, 5), self.accent)
        blindfold = cel("M-60 -8 Q0 -14 60 -8 L59 20 Q0 26 -59 20Z", "#241c44", sign, 0, 4)
        veil = cel("M-72 6 C-80 -56 -40 -80 0 -80 C40 -80 80 -56 72 6 Q56 -46 0 -48 Q-56 -46 -72 6Z", "#34388a",
                   stroke("M72 2 Q56 -50 0 -52 Q-56 -50 -72 2", BRASS, 6), 5)
        face = (cel(parts.FACE, self.hand, mirrored(flat(oval(40, 31, 10, 6), parts.BLUSH, 0.4)), 7)
                + parts.mouth(pose, y=36))
        moon = place(cel(CRESCENT, BRASS, depth=0, outline=8), 0, -66, rotate=-55, scale=0.55)
        return face + blindfold + parts.fringe(self.locks, "parted") + veil + moon

    def right_hand(self, pose):
        return (glow(0, -34, 36, self.accent)
                + place(cel(star(0, 0, 19, 4, 0.4), self.accent, depth=0, outline=4), 0, -36, rotate=20 * pose.sway))


class LichKing(Figure):
    """A crowned skeleton in furs, burning with cold, who carries his soul in a lantern."""

    accent = "#6ad8ff"
    sleeve = "#2f4a80"
    cuff = BRASS
    hand = BONE
    head_y = -184
    shoulder = (42, -110)
    resting_arms = (40, 64)
    quirk = "laugh"
    vigour = 0.5
    tip = (0, -120)

    def behind(self, pose):
        return parts.cape(pose, "#43286e", 98) + mirrored(flame(66, -134, 74, self.accent, pose.phase))

    def body(self, pose):
        ribs = (flat(sym("M0 -120 L26 -120 L16 -62 L0 -58"), INK)
                + stroke("M0 -116 L0 -64 M-18 -98 Q0 -90 18 -98 M-15 -82 Q0 -75 15 -82", BONE, 5))
        return parts.robe(self.sleeve,
                          parts.placket(BRASS, 4, 18) + ribs + parts.hem_band(BRASS)
                          + parts.belt(-58, "#241c44", self.accent),
                          64)

    def shoulders(self, pose):
        tails = "".join(flat(oval(x, y, 3, 6), INK) for x, y in ((-58, -124), (-34, -112), (34, -112), (58, -124)))
        return cel(cloud(0, -128, 70, 20, 12), "#e8ecf8", tails, 7)

    def head(self, pose):
        return (flame(0, -60, 84, self.accent, pose.phase + 0.3) + parts.skull_face(pose, self.accent)
                + place(parts.crown(stone=self.accent), 0, -36, scale=1.2))

    def right_hand(self, pose):
        soul = flat(oval(0, -116, 11, 13), WHITE) + mirrored(flat(oval(4.5, -118, 2, 3), INK))
        glass = cel(sym("M0 -142 L21 -142 L16 -96 L0 -96"), self.accent, soul, 0, 5)
        roof = cel(sym("M0 -166 L8 -154 L27 -140 L0 -140"), BRASS, depth=0, outline=5)
        return (parts.staff("#54507a", -96) + glow(0, -120, 52, self.accent, 0.8) + glass + roof
                + rod("M-16 -95 L16 -95", BRASS, 6, 4))


class GhostQueen(Figure):
    """Ice for a tiara, mist for legs, and a fan to be haughty behind."""

    accent = "#a8f0ff"
    sleeve = "#8a9ce0"
    cuff = WHITE
    hand = "#dcecff"
    head_y = -178
    shoulder = (30, -112)
    resting_arms = (36, 58)
    hover = 10
    quirk = "preen"
    tip = (0, -40)
    locks = "#c4b4f4"

    def behind(self, pose):
        collar = sym("M0 -120 L0 -200 L70 -236 Q74 -214 104 -216 Q92 -190 114 -174 Q88 -164 94 -140 Q56 -138 30 -112 "
                     "L0 -112")
        spokes = mirrored(stroke("M20 -116 L100 -212 M20 -116 L108 -174 M20 -116 L90 -142", WHITE, 3, 0.6))
        return glow(0, -110, 130, self.accent, 0.3) + cel(collar, "#4f58a8", spokes, 6)

    def hair(self, pose):
        return mirrored("".join(cel(oval(60, y, radius, 14), self.locks, depth=4, outline=5)
                                for y, radius in ((70, 10), (52, 14), (32, 17))))

    def body(self, pose):
        curl = 8 * pose.sway
        gown = (f"M-26 -130 L26 -130 L24 -92 C66 -76 70 -34 40 -14 Q10 4 {-64 + curl:.1f} -2 Q-30 -12 -40 -30 "
                "C-66 -48 -56 -78 -24 -92Z")
        mist = flat(cloud(0, -4, 74, 32, 12), "#e4f6ff") + stroke("M-56 -60 Q-30 -42 0 -72 Q30 -42 60 -60", WHITE, 5)
        return (cel(gown, self.sleeve,
                    mist + cel(sym("M0 -128 L28 -128 L22 -94 L0 -78"), "#4f58a8", depth=0, outline=3))
                + parts.gem(0, -104, 9, self.accent))

    def head(self, pose):
        shards = sym("M0 -136 L13 -92 L32 -116 L33 -82 L56 -96 L44 -54 Q20 -64 0 -62")
        tiara = cel(shards, self.accent, mirrored(stroke("M0 -130 L0 -64 M31 -108 L20 -64", WHITE, 3)), 5, 5)
        face = parts.face(pose, "#4aa8f0", "sly", "smirk", self.hand, True, flat(oval(-36, 34, 2.5), INK))
        return face + parts.fringe(self.locks, "swept") + tiara

    def right_hand(self, pose):
        ribs = "".join(stroke(f"M0 0 L{x} -66", "#c4b4f4", 2) for x in (-44, -14, 14, 44))
        leaf = sym("M0 -62 Q12 -70 19 -57 Q34 -62 35 -47 Q50 -46 46 -32 L0 2")
        return place(cel(leaf, "#3c3470", ribs + stroke("M-40 -32 Q0 -72 40 -32", WHITE, 4), 0, 5),
                     rotate=6 * pose.sway)
