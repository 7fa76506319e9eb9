"""Emblems taken from the game-icons.net set, tinted and framed. An entry is `name: (emblem, colour)`."""

from artkit import *
from interface.style import SILVER, layers

SIDE = 128
FRAMED_SIDE = 192

ROSE, FLAME, SKY, LILAC, MINT, PINK = "#ff6b81", "#ff8a5c", "#86b4ff", "#c39bff", "#6df2ac", "#ff9ad5"
ICE, SUN, BONE, STEEL = "#74dcff", "#ffd35c", "#e8dfc4", SILVER[1]

# The four abilities share their colours with the materials that train them.
MOULD, SPIRIT, INITIATION, TRAINING = "#e2565c", "#4f9bf0", "#f0bb3c", "#4cc27a"

BARE = {
    "Attribute": {
        "hp": ("hearts", ROSE),
        "atk": ("broadsword", FLAME),
        "def": ("checked-shield", SKY),
        "intell": ("brain", LILAC),
        "spd": ("wingfoot", MINT),
        "chr": ("lips", PINK),
    },
    "Ability": {
        "mould": ("painted-pottery", tint(MOULD, 0.15)),
        "spiritAttach": ("spark-spirit", tint(SPIRIT, 0.15)),
        "initiation": ("light-bulb", tint(INITIATION, 0.15)),
        "training": ("biceps", tint(TRAINING, 0.15)),
    },
    "Currency": {
        "coin": ("two-coins", GOLD),
        "prestige": ("laurel-crown", LILAC),
        "diamond": ("cut-diamond", ICE),
    },
    "Menu": {
        "menu": ("scroll-unfurled", GOLD),
        "create": ("cauldron", GOLD),
        "staff": ("cowled", GOLD),
        "totem": ("pentacle", GOLD),
        "store": ("shop", GOLD),
        "mystery": ("crystal-ball", GOLD),
        "research": ("fizzing-flask", GOLD),
        "records": ("open-book", GOLD),
        "settings": ("cog", GOLD),
        "rank": ("laurels-trophy", GOLD),
        "date": ("hourglass", GOLD),
    },
    "Common": {
        "bag": ("knapsack", GOLD),
        "battle": ("crossed-swords", STEEL),
        "book": ("spell-book", LILAC),
        "calendar": ("calendar", GOLD),
        "candle": ("candle-light", CANDLE),
        "castle": ("castle", STEEL),
        "chart": ("histogram", GOLD),
        "chest": ("open-treasure-chest", GOLD),
        "coins": ("coins-pile", GOLD),
        "contract": ("scroll-quill", GOLD),
        "crown": ("crown", GOLD),
        "damage": ("sword-wound", FLAME),
        "dice": ("rolling-dices", BONE),
        "dismiss": ("boot-kick", FLAME),
        "exchange": ("trade", GOLD),
        "exit": ("exit-door", GOLD),
        "experience": ("progression", MINT),
        "fire": ("flame", CANDLE),
        "flag": ("tattered-banner", ROSE),
        "flee": ("run", BONE),
        "gallery": ("mona-lisa", GOLD),
        "gift": ("present", ROSE),
        "grave": ("tombstone", STEEL),
        "help": ("help", GOLD),
        "hero": ("visored-helm", STEEL),
        "journal": ("quill-ink", GOLD),
        "level_up": ("upgrade", MINT),
        "lord": ("daemon-skull", GOLD),
        "mail": ("envelope", BONE),
        "map": ("treasure-map", GOLD),
        "monster": ("bully-minion", LILAC),
        "music": ("musical-notes", GOLD),
        "personality": ("drama-masks", PINK),
        "population": ("three-friends", BONE),
        "portal": ("magic-portal", LILAC),
        "ratio": ("pie-chart", GOLD),
        "recruit": ("hunting-horn", GOLD),
        "refresh": ("cycle", MINT),
        "search": ("spyglass", GOLD),
        "share": ("share", GOLD),
        "size": ("body-height", BONE),
        "skill": ("fire-spell-cast", SUN),
        "skull": ("skull-crossed-bones", BONE),
        "sound": ("speaker", GOLD),
        "target": ("archery-target", ROSE),
        "time": ("sands-of-time", GOLD),
        "train": ("weight-lifting-up", GOLD),
        "trophy": ("trophy-cup", GOLD),
        "vibration": ("vibrating-smartphone", GOLD),
        "video": ("film-projector", GOLD),
        "village": ("village", BONE),
        "wage": ("pay-money", GOLD),
        "warning": ("hazard-sign", SUN),
    },
}

MEDALLIONS = {
    "MRace": {
        1: ("wolf-head", "#e09a52"),
        2: ("raise-zombie", "#9fd0c4"),
        3: ("daemon-skull", "#f2565e"),
        4: ("slime", "#b4e04c"),
        5: ("carnivorous-plant", "#4fd07e"),
        6: ("rock-golem", "#b3a9c9"),
        7: ("giant-squid", "#4fb0f5"),
        8: ("spiked-dragon-head", "#ffc043"),
    },
    "Move": {
        "rock": ("punch", FLAME),
        "scissors": ("scissors", SKY),
        "paper": ("hand", MINT),
    },
    "Msp": {
        "None": ("drama-masks", QUIET),
        "D": ("sleepy", "#b3aec2"),
        "C": ("delighted", "#62d48d"),
        "B": ("drama-masks", "#66aef5"),
        "A": ("duality-mask", "#c084f8"),
        "S": ("oni", "#ffb04a"),
    },
}

SHIELDS = {
    "Vocation": {
        0: ("pointy-hat", SKY),
        1: ("candle-skull", LILAC),
        2: ("open-book", MINT),
        3: ("crossed-swords", FLAME),
        4: ("crowned-skull", SUN),
    },
}

TILES = {
    "MStrengthen": {
        1: ("cauldron", MINT),
        2: ("sands-of-time", SKY),
        3: ("teacher", SUN),
        4: ("anvil-impact", FLAME),
        5: ("crystal-growth", PINK),
    },
}


def sheen(colour):
    return gold() if colour == GOLD else linear(tint(colour, 0.45), colour, shade(colour, 0.15))


def backing(colour):
    return radial(shade(colour, 0.5), shade(colour, 0.86), centre=(0.5, 0.4), radius=0.65)


def bare(name, colour):
    return emblem(name, SIDE / 2, SIDE / 2, SIDE - 12, sheen(colour), outline=4)


def framed(name, colour, radius, size):
    frame = layers(FRAMED_SIDE, FRAMED_SIDE, radius, (0, INK), (5, gold()), (12, INK), (15, backing(colour)))
    return frame + emblem(name, FRAMED_SIDE / 2, FRAMED_SIDE / 2, size, sheen(colour), outline=4)


def medallion(name, colour):
    return framed(name, colour, FRAMED_SIDE / 2, 122)


def tile(name, colour):
    return framed(name, colour, 38, 134)


def shield(name, colour):
    outline = "M64 5Q90 16 117 14V62Q117 102 64 123Q11 102 11 62V14Q38 16 64 5Z"
    return (path(outline, gold(), **inked(6)) + place(path(outline, backing(colour), **inked(4)), 10.9, 10.5, 0.83)
            + emblem(name, 64, 59, 66, sheen(colour), outline=3))


def pictures():
    for families, draw, side in ((BARE, bare, SIDE), (SHIELDS, shield, SIDE), (MEDALLIONS, medallion, FRAMED_SIDE),
                                 (TILES, tile, FRAMED_SIDE)):
        for family, entries in families.items():
            for name, entry in entries.items():
                yield Picture(f"Icons/{family}/{name}", side, side, draw(*entry))
