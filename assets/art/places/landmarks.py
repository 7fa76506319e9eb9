"""The thirteen human zones, each a landmark on its own plot. The origin is the middle of the plot."""

from artkit import CANDLE, INK, MAGIC, RED
from sketch import BONE, BRASS, IVORY, WOOD, darker
from sketch.shapes import arch, blob, box, leaf, oval, poly, puff, star, sym, tube

from . import props
from .props import LAMPLIGHT, STONE, VIOLET

GRASS = "#8cc063"
SLATE = "#4d74c4"
ICE = "#bfe9ff"
MARBLE = "#f4eefa"


def plot(s, colour, earth="#7a5138"):
    s.part(sym("88,0! 84,18 50,33 0,37"), earth)
    s.inked(oval(0, 0, 88, 25), colour, 4)


def wheat_village(s):
    plot(s, "#e9c65a")
    props.tree(s, -8, -22, 92, "#6fb257")
    s.inked(box(-58, -78, 12, 26), STONE)
    s.flat(puff(-55, -92, 13, 9, 5), IVORY)
    props.cottage(s, -36, 2, 66, "#e0a23c")
    props.cottage(s, 22, -6, 50, "#c9703d")
    for x, y, turn in ((52, 16, -8), (66, 12, 4), (76, 6, 14)):
        with s.at(x, y, turn=turn):
            s.rod("0,0 0,-40", BRASS, 2)
            for height in (-26, -38, -50):
                for lean in (-35, 35):
                    s.inked(leaf(0, height, 17, lean), "#ffdf70", 2.2)
            s.inked(leaf(0, -56, 18), "#ffdf70", 2.2)
    s.rod("-24,14 24,16", WOOD, 3)
    for x in (-18, 0, 18):
        s.rod([(x, 22), (x, 6)], "#c99a5e", 3)


def windmill_town(s):
    plot(s, GRASS)
    props.cottage(s, -54, 4, 46, RED)
    props.cottage(s, 56, 6, 44, SLATE)
    s.part(poly("-20,-80 20,-80 31,12 -31,12"), BONE)
    s.part(sym("0,-108 18,-98 26,-76!"), RED)
    s.inked(arch(0, 12, 18, 28), WOOD)
    for turn in (38, 128, 218, 308):
        with s.at(0, -78, turn=turn):
            s.inked(box(0, -68, 20, 50), IVORY)
            for y in (-52, -35):
                s.line([(0, y), (20, y)], WOOD, 2)
            s.rod("0,0 0,-70", WOOD, 3)
    s.inked(oval(0, -78, 7), BRASS)


def misty_forest(s):
    plot(s, "#3f7d68")
    for x, y, height, colour in ((-34, -10, 118, "#28645e"), (20, -12, 134, "#2f7566"), (60, 4, 92, "#3f9174"),
                                 (-60, 8, 80, "#3f9174"), (-4, 18, 86, "#58ab7e")):
        props.pine(s, x, y, height, colour)
    for spine in ("-84,-22 -56,-28 -24,-22", "20,-48 50,-54 80,-48", "10,6 44,0 82,6", "-62,-70 -34,-74 -14,-70"):
        s.flat(tube(spine, 15, 8), "#e6f4f5", 0.78)
    for x in (27, 39):
        s.light(oval(x, -22, 4.5, 6), LAMPLIGHT)


def anvil_mine(s):
    plot(s, "#8f8088", "#54465a")
    props.peak(s, -14, 2, 100, "#8a7684")
    s.part(box(44, -66, 20, 70), "#a85a44")
    s.flame(54, -66, 30)
    s.part(blob("-66,-128! 30,-128! 30,-110! 10,-102 8,-90 24,-78! -38,-78! -22,-90 -26,-104 -50,-112"), "#7d8bab")
    s.line("-44,-121 20,-121", IVORY, 3, 0.7)
    s.flat(arch(-18, 4, 42, 46), INK)
    s.glow(-18, -8, 30, CANDLE, 0.95)
    s.rod("-40,4 -38,-42! 2,-42! 4,4", WOOD, 6)
    s.inked(puff(40, -8, 20, 13, 6), BRASS)
    s.part(poly("16,-8 64,-8 58,16 22,16"), "#5c6480")
    for x in (29, 51):
        s.inked(oval(x, 18, 6), WOOD)


def white_sail_port(s):
    plot(s, "#52b4dc", "#2c6ca3")
    s.part(poly("46,-86 66,-86 73,0 39,0"), IVORY)
    for band in ("44,-64 68,-64 69,-48 43,-48", "41,-30 71,-30 72,-14 40,-14"):
        s.inked(poly(band), RED, 2.5)
    s.light(box(47, -104, 18, 18), LAMPLIGHT)
    s.inked(poly("56,-122 72,-103 40,-103"), RED)
    s.rod("-24,-10 -24,-118", WOOD, 4)
    props.pennant(s, -24, -116)
    s.part(blob("-20,-112! 12,-80 24,-28! -2,-32 -20,-26! -14,-68"), IVORY)
    s.part(blob("-30,-100! -30,-28! -54,-32 -76,-28! -58,-66"), IVORY)
    s.part(blob("-80,-20! -24,-14 34,-22! 20,4 4,12! -54,12! -70,0"), "#a3643a")
    s.line("-66,14 -50,10 -34,16 -16,10 2,16 20,10", IVORY, 4)


def sand_bazaar(s):
    plot(s, "#f3d48b", "#c08c4a")
    s.part(box(-34, -66, 60, 62), "#ecc48a")
    s.part(sym("0,-66! 12,-46 34,-28 34,-8 26,0!").at(-4, -66), "#35b5b0")
    s.inked(arch(-4, -26, 18, 30, True), darker(WOOD))
    s.part(tube("64,4 68,-40 58,-84", 11, 7), WOOD)
    for turn in (-115, -65, -10, 45, 105):
        s.inked(leaf(58, -84, 36, turn, 0.24), "#56ad58")
    props.tent(s, -46, 10, 70, RED)
    props.tent(s, 26, 18, 60, "#7a4bb0")


def frost_fortress(s):
    plot(s, "#f1f8ff", "#7fb2d9")
    props.peak(s, 0, -10, 104, "#7fa6d4", IVORY)
    for _ in s.sides():
        s.part(tube("62,-30 76,-84 50,-138", 27, 0), ICE)
    s.part(box(-50, -44, 100, 54), "#8398c2")
    props.tower(s, 0, -44, 34, 38, "#9db2d8")
    for x in (-52, 52):
        props.tower(s, x, 12, 30, 62, "#9db2d8")
    s.inked(arch(0, 10, 36, 42), "#22305c")
    s.teeth("-10,-28 10,-28", 20, 10)
    s.line("-32,-44 32,-44", IVORY, 6)


def elf_haven(s):
    plot(s, "#63d19a")
    s.part(sym("22,-80! 18,-36 26,-4 46,14! 16,10 0,18!"), "#a8744a")
    for x, y, size, colour in ((-46, -76, 40, "#23a273"), (46, -78, 40, "#23a273"), (0, -104, 54, "#48d694")):
        s.part(puff(x, y, size, size * 0.72, 7), colour)
    s.light(arch(0, 10, 18, 34, True), "#c5ffb0", 0.9)
    for x, y in ((-56, -30), (54, -34)):
        s.line([(x, y - 20), (x, y)], width=2.5)
        s.light(oval(x, y, 7, 9), LAMPLIGHT)
    for x, y in ((-20, -112), (24, -98), (-52, -80), (56, -84)):
        s.sparkle(x, y, 8, MAGIC)
    s.inked(box(-62, -4, 8, 14), BONE)
    s.inked(arch(-58, -2, 26, 14), "#ff7fa8")


def star_academy(s):
    plot(s, "#7f79cf", "#443a85")
    s.part(box(-50, -38, 100, 46), "#b9b0ea")
    props.tower(s, -52, 8, 28, 58, "#d5cdf7", "#5a49c4")
    s.rod("54,-58 78,-84", BRASS, 8)
    s.part(box(32, -42, 42, 52), "#d5cdf7")
    s.part(arch(53, -42, 48, 25), "#4aa3d8")
    props.tower(s, -4, 14, 36, 90, "#d5cdf7", "#5a49c4")
    s.inked(arch(-4, 14, 18, 28, True), "#443a85")
    s.line("-26,-102 -42,-88 -4,-84 34,-102 14,-108", "#8ff0ff", 3.5)
    s.light(star(-4, -128, 17, 8), LAMPLIGHT, 0.8)
    for x, y in ((-62, -112), (48, -120)):
        s.sparkle(x, y, 10, "#8ff0ff")


def holy_cathedral(s):
    s.glow(0, -70, 88, LAMPLIGHT, 0.8)
    plot(s, "#e8dfc8", "#a89c8c")
    s.part(poly("-76,8 -76,-22 -50,-42 50,-42 76,-22 76,8"), "#d9d0e6")
    for x in (-44, 44):
        props.tower(s, x, 12, 24, 96, MARBLE, "#6aa8e0")
    s.part(poly("0,-104 32,-68 32,16 -32,16 -32,-68"), MARBLE)
    s.inked(star(0, -122, 22, 10, 8), BRASS, 3)
    s.flat(oval(0, -122, 6), IVORY)
    s.inked(oval(0, -54, 17), "#63c6f0")
    s.inked(star(0, -54, 15, 8, 8), "#ff8fb0", 2)
    s.inked(arch(0, 16, 28, 42, True), BRASS)
    s.line("0,-24 0,16", width=2.5)


def golden_capital(s):
    plot(s, GRASS)
    for x in (-34, 34):
        props.tower(s, x, -10, 24, 74, "#ffe29a", RED)
    s.part(box(-22, -88, 44, 80), "#ffd569")
    s.part(arch(0, -88, 50, 26), RED)
    s.crown(0, -110, 46)
    s.inked(arch(0, -52, 16, 26), "#63c6f0")
    s.part(box(-62, -34, 124, 48), BRASS)
    for x in (-66, 66):
        props.tower(s, x, 12, 26, 58, "#ffd569")
        props.pennant(s, x, -56)
    s.inked(arch(0, 14, 30, 36), "#7a2238")
    for x in (-34, 34):
        s.inked(poly("-7,0 7,0 7,26 0,20 -7,26").at(x, -32), RED, 2.5)
    s.sparkle(44, -126, 11, LAMPLIGHT)


def sky_city(s):
    for _ in s.sides():
        for length, turn in ((44, 85), (54, 60), (60, 34)):
            s.inked(leaf(42, -44, length, turn, 0.2), IVORY)
    props.floating_rock(s, 0, -36, 112, "#8f9fd0")
    s.part(box(-34, -84, 68, 42), "#6d8fd0")
    for x in (-31, -10, 10, 31):
        s.inked(box(x - 5, -84, 10, 42), MARBLE, 2.5)
    s.part(arch(0, -92, 60, 32), "#7fe0f0")
    s.inked(box(-42, -94, 84, 11), BRASS)
    s.inked(box(-44, -44, 88, 9), MARBLE)
    s.light(poly("0,-146 7,-134 0,-122 -7,-134"), "#7fe0f0", 0.6)
    s.part(puff(-48, 4, 38, 19, 7), IVORY)
    s.part(puff(50, 8, 36, 18, 7), IVORY)


def outer_void(s):
    plot(s, "#4b3577", "#281a48")
    props.vortex(s, 0, -62, 50, "#c25cff")
    for _ in s.sides():
        s.part(poly("34,12 52,-26 52,-84 24,-140 70,-96 80,-34 68,8"), "#3b2a63")
        s.line("62,-82 66,-56! 62,-34", "#ff7be5", 3.5)
    props.crystals(s, -22, 18, 30, VIOLET)
    s.light(poly("0,-144 8,-131 0,-118 -8,-131"), "#ff7be5", 0.6)


LANDMARKS = (wheat_village, windmill_town, misty_forest, anvil_mine, white_sail_port, sand_bazaar, frost_fortress,
             elf_haven, star_academy, holy_cathedral, golden_capital, sky_city, outer_void)
