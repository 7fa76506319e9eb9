"""The game's name and badge. Each is drawn about the origin."""

from artkit import INK, MAGIC, RED
from sketch import BONE, BRASS, IVORY
from sketch.shapes import box, oval, poly, sym, tube

from . import props

GILDING = ("#fff6d0", "#ffd873", "#e09a35", "#b8682a")
SIMPLIFIED, TRADITIONAL = ("四烛魔坊", "SC"), ("四燭魔坊", "TC")

# Each character of the name is the holder of one candle: its middle, its baseline and its tilt.
LETTERS = ((-324, 104, -5), (-108, 90, -2), (108, 90, 2), (324, 104, 5))


def logo(s, name):
    characters, script = name
    s.glow(0, 30, 490, "#7a3fd0", 0.5, 0.5)
    with s.contoured(4):
        for _ in s.sides():
            s.part(poly("250,150 388,160 360,190 388,224 250,214"), "#8f2440")
        s.part(sym("0,140 300,148! 300,208! 0,200"), RED)
    s.lettering("FOUR CANDLES", 0, 187, 44, (IVORY, GILDING[1]), ((INK, 8),))
    for character, (x, baseline, tilt) in zip(characters, LETTERS):
        with s.at(x, baseline, turn=tilt):
            s.candle(0, -166, 40, 72)
            s.lettering(character, 0, 9, 214, ("#6f1a30", "#6f1a30"), ((INK, 36),), script)
            s.lettering(character, 0, 0, 214, GILDING, ((INK, 34), ("#8f2440", 18)), script)


def crest(s):
    """A cauldron with something looking out of it, between four candles."""
    s.glow(0, -20, 220, MAGIC, 0.5)
    with s.contoured(4):
        for _ in s.sides():
            s.candle(166, 96, 38, 104)
            s.candle(112, 20, 38, 126)
            s.part(poly("-30,0 30,0 16,22 -16,22").at(166, 92), BRASS)
            s.part(tube("66,130 84,176", 36, 22), "#4a4066")
            s.part(tube("34,-58 62,-84 56,-130", 28, 0), BONE)
        s.part(sym("0,-84 50,-66 76,-14 78,30!"), MAGIC)
        for _ in s.sides():
            s.eye(30, -22, 19, "#7a3fd0", 0.4)
        s.part(sym("104,24! 130,76 104,140 0,166"), "#5b5080")
        s.part(box(-124, 8, 248, 34, 16), "#8378a8")
        for _ in s.sides():
            s.part(oval(62, 16, 20, 17), MAGIC)
        with s.at(0, 106, 0.8):
            props.horned_skull(s, 0, 0, 34)


def icon(s):
    tile = box(-122, -122, 244, 244, 54)
    s.wash(tile, "#6a3f9c", "#231834")
    with s.inside(tile), s.at(0, 8, 0.6):
        crest(s)
    props.gilt_frame(s, tile)
