"""The one-shots, in three groups by how loud they should be."""

from functools import partial

from foley import (chord, clink, cut, cymbal, flame, in_hall, in_room, phrase, quill, rustle, scatter, throat, thud,
                   whoosh)
from instruments import (bassoon, bell, bubble, celesta, harp, horn, marimba, organ, pizzicato, strings, timpani,
                         woodblock, xylophone)
from synth import Effect

FREQUENT = -3  # decibels off a sound that is heard many times a minute
BACKGROUND = -6  # and off one that the player did not cause


def drum_roll():
    roll = [(stroke * 0.055, timpani(110) * (0.2 + stroke * 0.03)) for stroke in range(9)]
    return in_hall(*roll, (0.55, timpani(73.4) * 1.3), (0.55, timpani(146.8) * 0.8), (0.55, cymbal(1.0) * 0.3))


# Windows, buttons and counters
CONTROLS = {
    "UI_BtnBottom": lambda: in_room((0, woodblock(587) * 0.6), (0, cut(phrase(marimba, "D4", 0), 0.25)), seconds=0.3),
    "UI_Switch": lambda: in_room((0, cut(phrase(xylophone, "A4 D5", 0.045), 0.22)), seconds=0.3),
    "UI_Close": lambda: in_room((0, cut(phrase(marimba, "A4 D4", 0.06), 0.3)), (0, woodblock(440) * 0.4), seconds=0.3),
    "UI_Hide": lambda: in_room((0, whoosh(0.22, 1500, 800, 350, peak=0.25)), seconds=0.3),
    "UI_Step": lambda: in_room((0, rustle(0.14, 1) * 0.8), (0.05, cut(phrase(marimba, "F4", 0), 0.2) * 0.5),
                               seconds=0.3),
    "UI_GuidBar": lambda: in_room((0, phrase(bubble, "F4 C5", 0.07)), seconds=0.4),
    "UI_Mati": lambda: in_room((0, thud(190, 0.16)), (0.02, rustle(0.18, 2) * 0.6), seconds=0.3),
    "UI_Coins": lambda: in_room((0, clink(0.5)), (0.055, clink(0.82) * 0.8), (0.13, clink(0.2) * 0.4), seconds=0.3),
    "UI_Prestige": lambda: in_room((0, cut(phrase(celesta, "F5 A5 C6", 0.06), 0.8))),
    "UI_Spirit_Catch": lambda: in_room((0, bubble(700)), (0.04, cut(phrase(celesta, "B5 E6", 0.05), 0.45) * 0.5)),
    "UIScroll": lambda: in_room((0, rustle(0.42, 3)), (0.38, woodblock(330) * 0.25), seconds=0.3),
    "UIWrite": lambda: in_room((0, quill(0.09, 0.07, 0.16)), seconds=0.2),
    "UIWrite2": lambda: in_room((0, quill(0.06, 0.12, 0.05, 0.14)), seconds=0.2),
    "UIWrite3": lambda: in_room((0, quill(0.07, 0.06, 0.08, 0.06, 0.26)), (0.62, woodblock(900) * 0.2), seconds=0.2),
}

EVENTS = {
    # Title
    "BGMLogo": lambda: in_hall((0, phrase(bell, "D5 G5 A5 Bb5", 0.24) * 0.6),
                               (0.96, chord(strings, "G3 D4 B4", 1.0) * 0.6),
                               (0.96, phrase(celesta, "G5 B5 D6 G6", 0.06) * 0.5)),
    "UI_BtnStart": lambda: in_hall((0, timpani(98) * 0.8), (0, chord(organ, "G3 D4 G4 Bb4", 0.6) * 0.6),
                                   (0, flame(0.8) * 0.6),
                                   (0.05, phrase(bell, "G5", 0) * 0.4)),
    # The plan and the making
    "UI_Scroll_L": lambda: in_room((0, rustle(0.8, 4)), (0, woodblock(290) * 0.2), (0.72, thud(170, 0.18) * 0.4)),
    "UI_Stamp": lambda: in_room((0, thud(120)), (0, woodblock(260) * 0.7), (0.012, rustle(0.09, 5) * 0.5)),
    "UIFireburn": lambda: in_room((0, whoosh(0.12, 3200, 2000, peak=0.2) * 0.35), (0.07, flame(0.75, 1))),
    "UIFireburn2": lambda: in_room((0, thud(85, 0.5) * 0.5), (0, flame(1.3, 2)), (0.05, whoosh(0.6, 500, 2000) * 0.35)),
    "UIMainpower": lambda: in_room((0, whoosh(0.3, 500, 2200) * 0.5), (0.04, cut(phrase(harp, "D5 A5 D6", 0.05), 0.6))),
    "UIDingdong3": lambda: in_room((0, cut(phrase(bell, "B5", 0), 0.6)), (0, woodblock(988) * 0.4)),
    "UI_MagicGate_Boom": lambda: in_hall((0, whoosh(0.25, 250, 1500, peak=0.85) * 0.5), (0.2, thud(62, 1.0) * 1.2),
                                         (0.2, whoosh(1.0, 1200, 350, 150, peak=0.05) * 0.8),
                                         (0.24, phrase(celesta, "B5 E6 F#6 B6", 0.07) * 0.14)),
    "UI_MonsterCombo_S": lambda: in_hall((0, phrase(xylophone, "F5 A5 C6 F6", 0.07) * 0.7),
                                         (0.28, chord(celesta, "F5 C6 A6", 0))),
    "UI_GiveMark": lambda: in_hall((0, phrase(pizzicato, "A3 C#4 E4 G4 A4 C#5", 0.1)),
                                   (0.6, phrase(bell, "D5", 0) * 0.7),
                                   (0.6, chord(pizzicato, "D3 A3 F4", 0))),
    "UI_Drum": drum_roll,
    # Monsters: 1 is the beasts, 2 the undead
    "UI_Monster_1_S": lambda: in_room((0, throat(0.55, (95, 150, 125, 80), (420, 750, 480), 0.9))),
    "UI_Monster_1_L": lambda: in_hall((0, throat(1.4, (70, 135, 160, 140, 110, 60), (350, 800, 760, 600, 380), 1, 26))),
    "UI_Monster_2_S": lambda: in_room((0, throat(0.7, (135, 160, 105), (320, 520, 300), 0.35, 9)),
                                      (0.05, phrase(woodblock, "A5 F5 G5 E5", 0.05) * 0.18)),
    "UI_Monster_2_L": lambda: in_hall((0, throat(1.6, (115, 175, 150, 165, 90), (300, 560, 420, 280), 0.35, 7)),
                                      (0.15, throat(1.4, (240, 330, 300, 190), (350, 450, 300), 0.1, 6) * 0.35)),
    # The incursion's result
    "UI_IncursionDone_N": lambda: in_hall((0, phrase(bassoon, "A3 F3 E3 D3:4", 0.2) * 0.7),
                                          (0.6, chord(pizzicato, "D3 A3 F4", 0)), (0.6, timpani(73.4) * 0.4)),
    "UI_IncursionDone_P": lambda: in_hall((0, phrase(horn, "A3 D4 F#4 A4:2 F#4 A4 D5:7", 0.12) * 0.7),
                                          (0.84, chord(horn, "D3 A3 F#4", 0.85) * 0.6), (0, timpani(110) * 0.5),
                                          (0.84, timpani(73.4) * 0.7), (0.84, cymbal(1.3) * 0.25)),
    # Staff
    "SU_Show": lambda: in_hall((0, whoosh(0.45, 300, 1800, peak=0.7) * 0.6),
                               (0.1, phrase(harp, "D4 F4 A4 D5 E5 A5", 0.045) * 0.6),
                               (0.38, chord(celesta, "D5 A5 E6", 0) * 0.7)),
    "UI_Hire": lambda: in_room((0, quill(0.06, 0.1) * 0.7), (0.2, thud(140, 0.2) * 0.6),
                               (0.22, phrase(horn, "C4 F4 A4:3", 0.1) * 0.5), (0.42, chord(celesta, "F5 C6", 0) * 0.4)),
    "UI_Use_Mati": lambda: in_room((0, rustle(0.2, 6) * 0.7),
                                   (0.1, cut(phrase(harp, "F4 A4 C5 F5 A5", 0.05), 0.9) * 0.6)),
    # Research and the stores. The second of a pair starts when 70 % of the first has played.
    "UIResearch_sure1": lambda: in_room((0, phrase(bubble, "D4 A4 F4 C5 G4 D5 F5", 0.06)), seconds=0.25),
    "UIResearch_sure2": lambda: in_hall((0, whoosh(0.3, 900, 3500, peak=0.15) * 0.3),
                                        (0, phrase(celesta, "A5 D6", 0.09))),
    "UINorStore1": lambda: in_room((0, woodblock(480) * 0.7),
                                   (0.04, throat(0.32, (48, 75, 62), (900, 1250), 0.2) * 0.8),
                                   seconds=0.25),
    "UINorStore2": lambda: in_room((0, cut(phrase(bell, "A6 F6 A6 F6", 0.085), 1.1))),
    "UI_Mystery_Store": lambda: in_hall((0, phrase(celesta, "D5 E5 G#5 A#5 D6 G#5", 0.1) * 0.6),
                                        (0, chord(strings, "D3 G#3 E4", 0.6) * 0.35),
                                        (0, whoosh(0.9, 400, 900, 300) * 0.25)),
    "UI_Purchase": lambda: in_room((0, thud(200, 0.12) * 0.7), (0.03, scatter(0.2, 5, clink, 1) * 0.35),
                                   (0.12, cut(chord(bell, "F6 A6", 0), 0.8))),
    "UI_Exchange": lambda: in_room((0, cut(phrase(celesta, "D6", 0), 0.4)), (0.08, scatter(0.45, 13, clink, 2) * 0.5)),
}

AMBIENCE = {
    "CHSnore2": lambda: in_room((0, throat(1.0, (42, 58, 66), (300, 480, 560), 0.8, 21)),
                                (1.15, whoosh(0.9, 1500, 1100, 700, peak=0.25) * 0.3)),
}

RECIPES = CONTROLS | EVENTS | AMBIENCE


def render(name):
    return RECIPES[name]()


def sounds():
    for recipes, trim in ((CONTROLS, FREQUENT), (EVENTS, 0), (AMBIENCE, BACKGROUND)):
        for name in recipes:
            # Sounds are sent to other processes, where a lambda cannot follow.
            yield Effect(f"Audio/{name}", partial(render, name), trim)
