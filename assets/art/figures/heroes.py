"""The eight hapless heroes who stand in a monster's way, in the order of the encounter table."""

from artkit import INK, RED, WHITE, circle, glow, mirrored, place

from . import parts
from .cel import box, cel, cloud, flat, oval, rod, sparkle, star, stroke, sym
from .parts import BRASS, LEATHER, PAPER, STEEL, WOOD
from .rig import SKIN, Figure

SKY, LEAF = "#4a86d8", "#4f9c54"


class Novice(Figure):
    """His mother's pot for a helmet, its lid for a shield."""

    accent = "#ffe36a"
    sleeve = SKY
    wide_sleeves = False
    head_y = -158
    shoulder = (32, -98)
    resting_arms = (36, 62)

    def behind(self, pose):
        return parts.cape(pose, RED, 70)

    def body(self, pose):
        return parts.legs("#c9a878") + parts.tunic(SKY, parts.belt(-58) + parts.patch(20, -84, "#8ab4ec"), 40)

    def head(self, pose):
        freckles = mirrored("".join(circle(x, y, 2, WOOD) for x, y in ((36, 28), (44, 26), (42, 33))))
        pot = (rod("M56 -56 L112 -64", "#4a4868", 10)
               + cel("M-62 -22 L-56 -78 Q-54 -88 -40 -88 L20 -88 L28 -80 L38 -88 Q54 -88 56 -78 L62 -22Z", STEEL,
                     stroke("M-40 -74 L-43 -42", WHITE, 6))
               + rod("M-68 -22 H68", STEEL, 8))
        return (parts.face(pose, SKY, resting="wobble", marks=freckles) + parts.fringe("#c0662c", "tousled")
                + place(pot, 0, -4, rotate=-9))

    def left_hand(self, pose):
        return cel(oval(0, 0, 34), STEEL, stroke(oval(0, 0, 24), INK, 3, 0.4), 7)

    def right_hand(self, pose):
        return parts.sword("#d0a060", 96, 10, WOOD)


class Paladin(Figure):
    """Polished from plume to toe."""

    accent = "#fff0a0"
    sleeve = hand = "#d4dcec"
    wide_sleeves = False
    head_y = -174
    shoulder = (44, -108)
    resting_arms = (36, 54)

    def behind(self, pose):
        return parts.cape(pose, SKY, 96)

    def body(self, pose):
        tabard = parts.placket(SKY, 22, 22) + flat(star(0, -90, 16, 8, 0.55), BRASS) + parts.belt(-60)
        return parts.legs(STEEL, self.sleeve, gap=22) + parts.tunic(self.sleeve, tabard, 48, -36)

    def shoulders(self, pose):
        return mirrored(cel("M26 -112 C30 -146 80 -140 82 -98 Q52 -92 26 -112Z", self.sleeve,
                            stroke("M26 -116 Q52 -96 84 -103", BRASS, 7), 6))

    def head(self, pose):
        plume = cel("M-8 -70 C-24 -130 40 -150 78 -104 Q58 -112 52 -104 Q70 -92 68 -70 Q40 -100 12 -70Z", RED, depth=7)
        wing = cel("M56 -14 Q66 -60 106 -72 Q106 -52 94 -46 Q102 -36 86 -26 Q86 -10 60 4Z", WHITE, depth=5, outline=5)
        helm = cel(sym("M0 -74 C50 -74 70 -40 68 10 L56 44 L48 -8 L8 -14 L0 2"), self.sleeve,
                   stroke("M-70 -18 L0 -26 L70 -18 M0 -26 V-80", BRASS, 8))
        return plume + mirrored(wing) + parts.face(pose, SKY, "stern", "grin") + helm + sparkle(22, 34, 11)

    def left_hand(self, pose):
        return place(parts.heater_shield(SKY, BRASS, flat(star(0, 0, 24, 8, 0.7), BRASS)), scale=1.1)

    def right_hand(self, pose):
        return glow(0, -90, 50, self.accent) + parts.sword("#eef4ff", 150, 12)


class Ranger(Figure):
    """An elf, and aware of it."""

    sleeve = LEAF
    cuff = LEATHER
    wide_sleeves = False
    head_y = -176
    shoulder = (30, -110)
    resting_arms = (30, 74)
    locks = "#f6e08a"

    def behind(self, pose):
        arrow = rod("M0 0 V-70", WOOD, 3, 3) + cel(sym("M0 -78 L9 -88 L9 -66 L0 -56"), RED, depth=0, outline=3)
        return "".join(place(arrow, -46, -86, rotate=turn) for turn in (-56, -40))

    def hair(self, pose):
        return parts.long_hair(pose, self.locks, 104, 56)

    def body(self, pose):
        jerkin = sym("M0 -130 L26 -128 L32 -80 L48 -40 L26 -50 L16 -32 L0 -48")
        return (parts.legs("#e0d4a8", top=-56, gap=16)
                + cel(jerkin, LEAF, rod("M-30 -124 L36 -70", LEATHER, 7, 2) + parts.belt(-72)))

    def head(self, pose):
        feather = cel("M20 -72 C30 -110 60 -126 88 -128 C80 -98 56 -76 20 -72Z", RED,
                      stroke("M22 -74 L72 -114", width=2), 0, 5)
        cap = cel("M-76 -34 Q-30 -70 6 -108 Q50 -80 64 -36 Q0 -56 -76 -34Z", LEAF,
                  stroke("M-70 -40 Q0 -66 66 -46", "#2f6a3c", 10), 7)
        return (parts.ears(length=48) + parts.face(pose, "#3fb06a", "sly", "smirk", lashes=True)
                + parts.fringe(self.locks, "parted") + cap + feather)

    def right_hand(self, pose):
        return (stroke("M-14 -92 V84", PAPER, 2)
                + rod("M-8 -102 Q-22 -90 0 -70 Q26 -40 2 0 Q26 36 0 62 Q-22 82 -8 94", "#c98a3c", 7))


class Archmage(Figure):
    """Very learned, and reading the spell off the page."""

    accent = "#7ad8ff"
    sleeve = "#f0ecf8"
    cuff = SKY
    head_y = -160
    resting_arms = (52, 64)
    tip = (0, -124)

    def body(self, pose):
        return parts.robe(self.sleeve, parts.placket(SKY, 12, 26) + parts.hem_band(BRASS), 68)

    def head(self, pose):
        beard = cel(sym("M0 30 Q40 30 60 8 C64 56 40 84 26 112 Q10 96 0 80"), "#b8b4cc", depth=8)
        moustache = mirrored(cel("M0 26 Q30 18 46 34 Q60 34 66 22 C66 56 16 50 0 36Z", "#d8d4e8", depth=0, outline=4))
        spectacles = mirrored(rod(oval(25, 10, 18), BRASS, 2, 2))
        cone = cel(sym("M0 -170 Q20 -90 56 -36 L0 -28"), self.sleeve,
                   stroke("M-50 -54 Q0 -40 50 -54", SKY, 14) + flat(star(0, -86, 15), BRASS))
        brim = cel(oval(0, -34, 98, 19), SKY, depth=5)
        return parts.face(pose, SKY, "stern", "none") + beard + moustache + spectacles + brim + cone

    def left_hand(self, pose):
        page = cel("M0 -34 Q16 -48 36 -40 L36 -6 Q16 -14 0 -2Z", PAPER,
                   stroke("M9 -29 L28 -32 M9 -19 L28 -22", "#8a7a6a", 3), 0, 4)
        return mirrored(stroke("M0 1 L38 -3", RED, 8) + page)

    def right_hand(self, pose):
        return (parts.staff(BRASS, -100) + glow(0, -124, 50, self.accent)
                + rod("M-20 -138 C-30 -92 30 -92 20 -138", BRASS, 5, 4) + parts.gem(0, -130, 22, self.accent))


class Dwarf(Figure):
    """As wide as he is tall, and a third of that is beard."""

    accent = "#ffb04a"
    sleeve = "#8a5a3a"
    cuff = STEEL
    head_y = -132
    shoulder = (56, -80)
    resting_arms = (40, 30)
    locks = "#e0702c"

    def body(self, pose):
        return parts.shoes(gap=34) + cel(box(-68, -104, 136, 90, 28), "#7a84a0", parts.belt(-38), 14)

    def head(self, pose):
        plait = ("".join(cel(oval(34, y, radius, 13), self.locks, depth=3, outline=4)
                         for y, radius in ((112, 9), (96, 12), (80, 14)))
                 + rod("M26 104 H42", BRASS, 4, 3))
        beard = cel(sym("M0 26 Q44 26 62 0 C80 50 46 84 0 98"), self.locks,
                    stroke("M-14 60 L-10 80 M14 60 L10 80", INK, 3, 0.4))
        moustache = mirrored(cel("M0 24 Q34 14 52 52 Q18 56 0 38Z", "#f08a44", depth=0, outline=4))
        rivets = "".join(circle(x, -22, 3, INK) for x in range(-50, 51, 20))
        helm = (cel(sym("M0 -78 C40 -78 62 -54 64 -20 L0 -20"), STEEL, stroke("M0 -80 V-20", BRASS, 13))
                + rod("M-62 -22 H62", BRASS, 13) + rivets)
        nose = cel(oval(0, 22, 15, 12), "#f0907a", depth=3, outline=4)
        return (mirrored(place(parts.horn(), 52, -48, scale=0.8)) + parts.face(pose, WOOD, "stern", "none") + beard
                + mirrored(plait) + moustache + nose + helm)

    def left_hand(self, pose):
        return (cel(box(-32, -34, 36, 44, 5), WOOD, stroke("M-34 -22 H6 M-34 0 H6", STEEL, 4), 4, 5)
                + cel(cloud(-14, -38, 19, 7, 7), WHITE, depth=0, outline=4))

    def right_hand(self, pose):
        blade = cel("M0 -122 Q18 -120 28 -142 C52 -120 52 -92 28 -70 Q18 -92 0 -90Z", STEEL, depth=5, outline=5)
        return mirrored(blade) + rod("M0 36 V-132", WOOD, 9)


class Cleric(Figure):
    """Would like everyone to calm down."""

    accent = "#fff0a0"
    sleeve = "#faf4e8"
    cuff = "#e87a9a"
    shoulder = (32, -104)
    locks = "#a8683c"

    def hair(self, pose):
        return (cel(sym("M0 -70 C70 -70 76 20 92 92 Q50 106 0 96"), "#e4dcf0")
                + parts.long_hair(pose, self.locks, 84, 50))

    def body(self, pose):
        stole = mirrored(cel("M8 -126 L24 -126 L32 -30 L12 -28Z", self.cuff, flat(star(22, -44, 7, 4), BRASS), 0, 3))
        return parts.robe(self.sleeve, stole + parts.hem_band(BRASS, -16))

    def head(self, pose):
        device = (stroke("M-60 -46 Q0 -62 60 -46", BRASS, 11) + flat(star(0, -92, 22, 8, 0.55), BRASS)
                  + circle(0, -92, 8, self.cuff))
        mitre = cel(sym("M0 -148 Q62 -110 52 -38 Q24 -50 0 -48"), self.sleeve, device)
        return parts.face(pose, "#4aa8a0", resting="oh", lashes=True) + parts.fringe(self.locks) + mitre

    def right_hand(self, pose):
        bell = cel(sym("M0 -116 Q11 -116 12 -98 L16 -90 L0 -88"), self.accent, depth=0, outline=4)
        return (glow(20, -106, 40, self.accent) + rod("M0 70 V-120 C0 -158 46 -152 26 -122", BRASS, 6)
                + place(bell, 26, -2))


class Thief(Figure):
    """Only came for the spoons."""

    accent = "#b8f06a"
    sleeve = "#5a6478"
    wide_sleeves = False
    head_y = -158
    shoulder = (30, -98)
    resting_arms = (70, 62)

    def behind(self, pose):
        coins = "".join(cel(oval(x, y, 9), BRASS, depth=2, outline=3) for x, y in ((-124, -56), (-112, -26)))
        return (cel("M-70 -96 C-60 -150 -90 -186 -118 -170 C-156 -146 -146 -74 -104 -72Z", "#c9a05a",
                    parts.patch(-116, -118, WOOD))
                + coins)

    def body(self, pose):
        stripes = "".join(stroke(f"M-50 {y} Q0 {y + 8} 50 {y}", PAPER, 7) for y in (-102, -86, -70))
        return parts.legs("#3d3550", "#5a3a2c", gap=24) + parts.tunic(self.sleeve, stripes + parts.belt(-54), 38)

    def head(self, pose):
        mask = flat("M-62 -10 Q-24 -16 0 -4 Q24 -16 62 -10 L62 22 Q24 34 0 18 Q-24 34 -62 22Z", "#2c2640")
        knot = cel("M56 -34 Q80 -70 106 -58 Q92 -34 70 -32 Q98 -26 100 0 Q70 -2 56 -26Z", "#3f9c7a", depth=4, outline=5)
        dots = "".join(circle(x, y, 5, PAPER) for x, y in ((-34, -38), (-4, -52), (28, -42), (48, -28)))
        bandana = cel("M-64 -12 C-66 -86 66 -86 64 -16 Q0 -36 -64 -12Z", "#3f9c7a", dots, 7)
        return parts.ears(length=12) + knot + parts.face(pose, BRASS, "sly", "grin", marks=mask) + bandana

    def right_hand(self, pose):
        return parts.sword(STEEL, 72, 9)


class Bard(Figure):
    """Has already written the song of his victory."""

    accent = "#ff9ac8"
    sleeve = "#f0b43c"
    cuff = WHITE
    head_y = -176
    shoulder = (36, -110)
    resting_arms = (-8, 44)
    locks = "#7a4a2c"

    def hair(self, pose):
        return cel(cloud(0, 12, 68, 40, 10), self.locks)

    def body(self, pose):
        stripes = "".join(stroke(f"M{x} -130 V-30", "#c03a7a", 9) for x in (-27, -9, 9, 27))
        return parts.legs("#c03a7a", top=-56, gap=17) + parts.tunic(self.sleeve, stripes, 42, -48)

    def shoulders(self, pose):
        bowl = cel("M26 -8 C0 -16 -6 -34 -30 -34 C-70 -32 -70 32 -30 34 C-6 34 0 16 26 8Z", "#d08a44",
                   circle(-18, 0, 10, INK), 7)
        lute = (rod("M20 0 H100", LEATHER, 10) + rod("M100 0 L116 10", LEATHER, 13) + bowl
                + stroke("M-46 -3 H100 M-46 3 H100", PAPER, 1.5))
        return cel(cloud(0, -122, 42, 10, 12), WHITE, depth=3, outline=4) + place(lute, 2, -56, rotate=-11)

    def head(self, pose):
        plume = cel("M-20 -70 C-30 -130 -90 -142 -122 -96 Q-104 -102 -98 -94 Q-110 -84 -106 -66 Q-70 -100 -36 -60Z",
                    WHITE, depth=6, outline=5)
        beret = (cel("M-60 -34 C-84 -76 -10 -100 46 -84 C100 -68 100 -30 60 -28 Q0 -52 -60 -34Z", "#c03a7a")
                 + parts.gem(-34, -58, 12, BRASS))
        moustache = mirrored(stroke("M3 26 Q18 32 26 23", self.locks, 4))
        return (parts.face(pose, SKY, "sly", "open", SKIN) + moustache + parts.fringe(self.locks, "swept") + plume
                + beret)


HEROES = [Novice(), Paladin(), Ranger(), Archmage(), Dwarf(), Cleric(), Thief(), Bard()]
