"""The three demon lords who can be hired."""

from artkit import INK, WHITE, glow, mirrored, mix, place

from . import parts
from .cel import cel, cloud, flame, flat, oval, pool, rod, sparkle, stroke, sym
from .parts import BONE, BRASS, PAPER
from .rig import Figure


class InfernoLord(Figure):
    """Burly and red, all horn and burning mane."""

    accent = "#ff8a2c"
    sleeve = hand = "#d8433f"
    cuff = BRASS
    head_y = -182
    shoulder = (60, -114)
    resting_arms = (30, 40)
    quirk = "laugh"
    vigour = 0.2
    tip = (0, -104)

    def behind(self, pose):
        return glow(0, -170, 150, self.accent, 0.7) + parts.cape(pose, "#5c2444", 104)

    def hair(self, pose):
        tongues = ((-58, 34, -58, 84), (58, 34, 58, 84), (-36, -14, -24, 104), (36, -14, 24, 104), (0, -24, 0, 112))
        return "".join(place(flame(0, 0, height, self.accent, pose.phase + x / 90, 5, light=0), x, y, rotate=turn)
                       for x, y, turn, height in tongues)

    def body(self, pose):
        muscles = stroke("M-40 -100 Q-18 -84 0 -98 Q18 -84 40 -100 M0 -98 L0 -66 M-14 -78 L14 -78", INK, 3, 0.55)
        chest = cel(sym("M0 -138 L50 -134 C72 -112 56 -76 44 -52 L0 -50"), self.hand, muscles, 12)
        kilt = cel(sym("M0 -60 L48 -62 L58 -28 L36 -34 L24 -20 L0 -30"), "#3a2c48", parts.belt(-54, BRASS))
        return parts.legs(self.hand, "#2c2238", gap=28) + chest + kilt + parts.little_skull(0, -52, 19)

    def shoulders(self, pose):
        return mirrored(place(parts.little_skull(0, 0, 26, BRASS), 66, -122, rotate=18))

    def head(self, pose):
        rings = stroke("M66 -56 L62 -20 M84 -66 L102 -42 M90 -86 L120 -82", BRASS, 6)
        horns = mirrored(cel("M36 -48 C84 -46 102 -76 78 -132 C140 -96 128 -12 50 -10Z", "#43344f", rings, 7))
        tusks = mirrored(cel("M16 42 L24 20 L30 38Z", BONE, depth=0, outline=4))
        brows = mirrored(cel("M8 -2 L48 -26 L46 -10Z", "#43203c", depth=0, outline=3))
        face = place(parts.face(pose, "#ffd24a", "stern", "grin", self.hand) + tusks + brows, scale=(1.08, 1))
        return horns + face + parts.gem(0, -30, 13, "#ffd24a")

    def right_hand(self, pose):
        blade = "M0 -120 Q18 -120 26 -144 C54 -120 52 -80 26 -60 Q18 -86 0 -86Z"
        edge = stroke("M28 -144 C54 -120 52 -80 28 -60", self.accent, 18)
        return parts.staff("#7a5a68", -134) + cel(blade, "#8a80a0", edge, 0, 5) + parts.gem(0, -103, 13, self.accent)


class AbyssQueen(Figure):
    """A sea serpent below the waist, finned, and crowned with coral."""

    accent = "#5af0e0"
    sleeve = hand = "#a8e4dc"
    cuff = BRASS
    wide_sleeves = False
    head_y = -186
    shoulder = (32, -120)
    resting_arms = (44, 66)
    quirk = "preen"
    tip = (0, -130)
    scales = "#268a9c"
    coral = "#ff7a8a"

    def behind(self, pose):
        fin = cel("M0 0 Q-34 -12 -34 -54 Q-14 -44 -4 -30 Q6 -52 26 -58 Q30 -16 0 0Z", self.coral,
                  stroke("M0 0 L-18 -34 M0 0 L14 -36", INK, 3, 0.4), 4)
        return glow(0, -150, 150, self.accent, 0.3) + place(fin, -102, -66, rotate=-8 + 8 * pose.sway)

    def hair(self, pose):
        waves = sym(f"M0 -62 C70 -66 84 -10 76 26 C72 52 104 60 {96 + 4 * pose.sway:.1f} 92 Q86 78 74 82 "
                    f"Q82 104 60 116 Q50 92 0 96")
        return cel(waves, "#2f4aa8", mirrored(stroke("M66 30 Q62 60 78 72", self.accent, 3, 0.7)))

    def body(self, pose):
        scales = "".join(stroke(f"M{x - 8} {y} Q{x} {y + 10} {x + 8} {y}", self.accent, 3, 0.6)
                         for x, y in ((-66, -26), (-44, -22), (48, -40), (58, -24), (36, -22), (-88, -40)))
        belly = (rod("M0 -92 C2 -60 20 -30 -14 0", "#f0e0a8", 24, 2)
                 + stroke("M-10 -70 L16 -72 M-6 -54 L20 -54 M-8 -38 L18 -34 M-14 -24 L10 -16", INK, 2, 0.5))
        tail = ("M-26 -96 L26 -96 C34 -66 82 -62 80 -26 C78 6 -30 4 -70 -6 C-106 -16 -114 -48 -102 -74 "
                "C-90 -40 -56 -38 -32 -46 Q-34 -70 -26 -96Z")
        bodice = cel(sym("M0 -138 L28 -136 L30 -94 L0 -80"), "#5a3590", stroke("M-30 -97 L0 -83 L30 -97", BRASS, 7), 6)
        return cel(tail, self.scales, belly + scales) + bodice + cel(oval(0, -108, 8), WHITE, depth=3, outline=3)

    def head(self, pose):
        fins = mirrored(cel("M52 -8 L98 -38 Q90 -18 104 -6 Q88 2 92 22 Q72 18 54 28Z", self.coral,
                            stroke("M56 8 L94 -28 M56 10 L98 -5", INK, 3, 0.4), 4, 5))
        branches = ("M0 -64 L0 -124 M0 -96 L14 -110 M0 -88 L-14 -104 M26 -62 L40 -92 L36 -112 M38 -88 L58 -98 M-26 -62 "
                    "L-40 -92 L-36 -112 M-38 -88 L-58 -98")
        pearls = "".join(cel(oval(x, -62 + x * x / 170, 8), WHITE, depth=2, outline=3)
                         for x in (-44, 44, -30, 30, -15, 15, 0))
        face = parts.face(pose, "#ffd24a", "sly", "fang", self.hand, True)
        return fins + rod(branches, self.coral, 8) + face + parts.fringe("#3a5cc8", "parted") + pearls

    def left_hand(self, pose):
        return (glow(0, -34, 36, self.accent)
                + cel(oval(0, -34 + 3 * pose.sway, 16), self.accent, flat(oval(-5, -40, 5), WHITE), 4, 4))

    def right_hand(self, pose):
        barb = cel(sym("M0 -22 L9 0 L0 -3"), self.accent, depth=0, outline=4)
        fork = rod("M0 84 L0 -140 M-22 -130 C-24 -90 24 -90 22 -130", BRASS, 6)
        return glow(0, -130, 46, self.accent, 0.5) + fork + place(barb, 0, -138) + mirrored(place(barb, 22, -124))


class FallenAngel(Figure):
    """Six black wings, a cracked halo and a hand mirror."""

    accent = "#ffe08a"
    sleeve = "#f0ecf8"
    cuff = BRASS
    head_y = -176
    shoulder = (32, -112)
    resting_arms = (40, 68)
    hover = 12
    quirk = "preen"
    tip = (0, -52)
    locks = "#f6d268"

    def behind(self, pose):
        feathers = "M0 0 C20 -34 66 -44 116 -34 Q108 -18 92 -16 Q96 -2 74 2 Q74 16 52 14 Q44 28 26 18 Q10 22 0 12Z"
        wing = cel(feathers, "#3a3060", stroke("M92 -16 L50 -16 M74 2 L40 -4 M52 14 L28 4", "#9a86e0", 3), 6)
        wings = "".join(place(wing, x, y, rotate=turn + 4 * pose.sway, scale=size)
                        for x, y, turn, size in ((22, -76, 44, 0.85), (26, -116, 4, 0.98), (40, -158, -36, 1.1)))
        return glow(0, -170, 150, "#b08aff", 0.45) + mirrored(wings)

    def hair(self, pose):
        return cel(cloud(0, 6, 66, 52, 9), mix(self.locks, INK, 0.15))

    def body(self, pose):
        sash = rod("M-34 -126 L46 -58", "#6a38a8", 15, 3) + parts.belt(-66, BRASS, "#b08aff")
        gown = sym("M0 -130 L28 -128 Q42 -90 52 -22 L36 -30 L26 -10 L12 -24 L0 -4")
        return cel(gown, self.sleeve, flat(sym("M0 -60 L60 -30 L60 0 L0 0"), "#6a38a8") + sash)

    def head(self, pose):
        ring = "M14 -11 C-70 -18 -66 16 0 13 C40 13 60 0 34 -8"
        halo = (pool(0, 0, 66, 34, self.accent) + rod(ring, self.accent, 7, 4)
                + stroke("M-18 8 L-12 13 L-17 18", width=3))
        face = parts.face(pose, "#9a5ae0", "sly", "smirk", "#fbe4d4", marks=sparkle(40, 30, 7, "#6a38a8"))
        horns = mirrored(place(parts.horn("#3a3060"), 38, -54, rotate=-14, scale=0.5))
        return place(halo, 0, -104 + 2 * pose.sway, rotate=-10) + horns + face + parts.fringe(self.locks, "swept")

    def right_hand(self, pose):
        glass = cel(oval(0, -52, 15, 21), "#bfe4f8", stroke("M-10 -44 L8 -66", WHITE, 5), 0, 3)
        return (rod("M0 18 L0 -26", BRASS, 6, 4) + cel(cloud(0, -52, 21, 27, 10), BRASS, depth=3, outline=5) + glass
                + sparkle(20, -76, 11, PAPER))
