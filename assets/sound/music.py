"""The five loops: the title waltz, the workshop, and three for the making. The notation is explained in `score`."""

from instruments import (bass, bassoon, bell, bubble, celesta, clarinet, flute, harp, harpsichord, horn, marimba, organ,
                         pizzicato, shaker, strings, timpani, woodblock, xylophone)
from score import Backing, Beat, Lead, Theme, perform
from synth import Music

CANDLE_WALTZ = Theme(6, "Gm | Gm | Cm | Gm | Eb | Cm | A7 | D7 | Gm | G7 | Cm | Ab | Gm | D7 | Gm | Gm", """
    D5:2 G5:2 A5:2 | Bb5:3 A5 G5:2 | Eb5:2 G5:2 C6:2  | Bb5:4 D5:2     |
    G5:3 F5 Eb5:2  | C5:2 Eb5:2 G5:2 | E5:2 C#5:2 E5:2 | D5:4 r:2       |
    D5:2 G5:2 A5:2 | B5:3 A5 G5:2  | C6:2 G5:2 Eb5:2  | Ab5:3 G5 Eb5:2 |
    D5:2 Bb5:2 G5:2 | A5:3 G5 F#5:2 | G5:6            | r:6""")

MOONRISE = Theme(6, "Bb | F | Gm | Dm | Eb | Bb | Cm | F7 | Bb | D7 | Gm | Eb | Cm | A7 | D | D7", """
    F4:4 Bb4:2       | A4:3 Bb4 C5:2   | D5:4 Bb4:2      | A4:6           |
    G4:2 Bb4:2 Eb5:2 | D5:3 C5 Bb4:2   | C5:2 Eb5:2 G4:2 | A4:4 r:2       |
    F4:2 Bb4:2 D5:2  | F#5:3 E5 D5:2   | G5:4 D5:2       | Eb5:3 D5 Bb4:2 |
    C5:2 Eb5:2 G5:2  | G5:2 E5:2 C#5:2 | D5:6            | C5:2 A4:2 F#4:2""")

TIPTOE = Theme(8, "Dm | Dm | Gm | A7 | Dm | Bb | Gm A7 | Dm", """
    D4 r F4 r A4:2 G#4 A4 | F4 r D4 r A4:3 r   | Bb4 r G4 r D5:2 C5 Bb4  | A4:2 G4 F4 E4:3 r |
    D4 r F4 r A4:2 G#4 A4 | D5:3 C5 Bb4:2 F4:2 | G4 A4 Bb4 G4 E4:2 C#4:2 | D4:4 r:4""")

TIPTOE_ANSWER = Theme(8, "Dm | F | Gm | A7 | Bb | Dm | E7 A7 | Dm", """
    A4 r D5 r F5:2 E5 D5 | C5 r A4 r F4:3 r    | G4 A4 Bb4 D5 G5:2 F5 D5 | E5:2 C#5:2 A4:3 r |
    F5 r D5 r Bb4:2 C5 D5 | A4:3 G4 F4:2 D4:2  | E4 G#4 B4 D5 C#5:2 E5:2 | D5:4 r:4""")

PAYDAY = Theme(8, "F | C | Dm | Am | Bb | F | Gm | A7", """
    A4:3 C5 F5:2 E5 D5   | E5:3 C5 G4:4      | F4:3 A4 D5:2 E5 D5    | C5:3 A4 E4:4 |
    D4 F4 Bb4 C5 D5:3 F5 | C5:2 A4:2 F4:3 A4 | Bb4:2 D5:2 G5:2 F5 D5 | E5:4 C#5:2 A4:2""")

NIGHT_SHIFT = Theme(8, "Gm | Dm | Eb | Bb | Gm | Dm | E7 | A7", """
    D5:2 G5:2 Bb5:4 | A5:2 F5:2 D5:4  | Eb5:2 G5:2 Bb5:3 G5  | F5:6 r:2 |
    G5:2 Bb5:2 D6:4 | A5:2 F5 E5 D5:4 | E5:2 G#5:2 B5:2 D6:2 | C#6:4 A5:2 r:2""")

SIMMER = Theme(8, "Em | Em | C | B7 | Em | Am | C B7 | Em", """
    E5 B4 E5 G5 F#5 E5 B4:2 | G4 B4 E5 D#5 E5:2 r:2   | E5 C5 E5 G5 A5 G5 E5:2     | F#5 D#5 B4 A4 B4:2 r:2 |
    E5 B4 E5 G5 B5:2 A5 G5  | A5 E5 C5 E5 A5:2 G5 F#5 | G5 E5 C5 E5 F#5 D#5 B4 D#5 | E5:4 r:4""")

INCANTATION = Theme(8, "Am | Em | D | G | Am | Em | F#7 | B7", """
    C5:3 B4 A4:2 E5:2 | B4:3 A4 G4:4       | A4:2 D5:2 F#5:2 E5 D5  | D5:3 B4 G4:4 |
    C5:3 D5 E5:2 A5:2 | G5:3 F#5 E5:2 B4:2 | A#4:2 C#5:2 E5:2 F#5:2 | D#5:4 B4:2 r:2""")

BOILING_OVER = Theme(8, "C | D | Bm | Em | Am | F | B7 | B7", """
    G5:3 E5 r C5 E5 G5 | A5:3 F#5 r D5 F#5 A5 | B5:2 F#5:2 D5:2 F#5:2      | G5:3 F#5 E5:4 |
    E5:3 C5 r A4 C5 E5 | F5:3 C5 r A4 C5 F5   | F#5 B4 D#5 F#5 A5:2 F#5:2 | B5:2 A5 F#5 D#5:2 B4:2""")

BONE_JIG = Theme(6, "Cm | Cm | Fm | G7 | Cm | Ab | G7 | Cm", """
    C5:2 G4 C5 D5 Eb5 | G5:2 F#5 G5:3     | Ab5:2 F5 C5 F5 Ab5 | G5:2 D5 B4:3 |
    C5:2 G4 C5 D5 Eb5 | Ab5:2 G5 Eb5:2 C5 | D5 F5 D5 B4 G4 B4  | C5:3 r:3""")

CRYPT_HYMN = Theme(6, "Eb | Bb | Fm | Cm | Ab | Db | G | G7", """
    G4:3 Bb4:2 Eb5 | D5:3 F5:3      | F5:2 Eb5 C5:2 Ab4 | G4:6 |
    Ab4:3 C5:2 Eb5 | F5:3 Db5:2 Ab4 | B4:3 D5:3         | G5:2 F5 D5:2 B4""")


def title():
    step = Backing(bass, 0.7, "E2", "root:4 r:2")
    lilt = Backing(pizzicato, 0.22, "G3", "r:2 chord:2 chord:2", -0.4)
    ripple = Backing(harp, 0.3, "G3", "1 2 3 4 3 2", -0.4)
    haze = Backing(strings, 0.11, "F3", "chord:6", 0.4)
    return perform(
        132,
        (CANDLE_WALTZ, Lead(celesta, 0.65), step, lilt),
        (CANDLE_WALTZ, Lead(clarinet, 0.45, -1), Lead(celesta, 0.3, pan=0.5), step, lilt, haze),
        (MOONRISE, Lead(flute, 0.45), step, ripple, haze),
        (CANDLE_WALTZ, Lead(strings, 0.4), Lead(bell, 0.25, pan=-0.2), Lead(horn, 0.22, -1), step, lilt, haze))


def workshop():
    """Heard for hours, so it is long, changes hands often, and has passages of near rest."""
    creep = Backing(bass, 0.7, "E2", "root:2 r:2 fifth:2 r:2")
    stroll = Backing(bass, 0.65, "E2", "root:3 root fifth:2 root:2")
    drone = Backing(bass, 0.55, "E2", "root:8")
    offbeat = Backing(pizzicato, 0.22, "F3", "r:2 chord:2 r:2 chord:2", -0.4)
    ripple = Backing(harp, 0.27, "F3", "1 3 4 5 4 3 2 3", -0.4)
    slow_ripple = Backing(harp, 0.3, "F3", "1:2 2:2 3:2 4:2", -0.4)
    prim = Backing(harpsichord, 0.17, "A3", "1 3 2 3 1 3 2 3", 0.45)
    haze = Backing(strings, 0.1, "F3", "chord:8", 0.4)
    clock = Beat(woodblock, 0.1, "r:2 A5:4 D5:2", 0.6)
    return perform(
        96,
        (TIPTOE, Lead(bassoon, 0.5, -1), creep, offbeat),
        (TIPTOE_ANSWER, Lead(clarinet, 0.42), creep, offbeat, clock),
        (PAYDAY, Lead(flute, 0.4), stroll, ripple, haze),
        (TIPTOE, Lead(marimba, 0.55), Lead(pizzicato, 0.3, 1, -0.2), creep, prim, clock),
        (NIGHT_SHIFT, Lead(celesta, 0.48), drone, slow_ripple, haze),
        (TIPTOE_ANSWER, Lead(bassoon, 0.45, -1), Lead(celesta, 0.22, 1, 0.5), creep, offbeat),
        (PAYDAY, Lead(horn, 0.38, -1), Lead(harp, 0.35), stroll, prim, haze),
        (NIGHT_SHIFT, Lead(clarinet, 0.36, -1), drone, slow_ripple))


def making():
    step = Backing(bass, 0.7, "E2", "root:2 fifth:2 root:2 fifth:2")
    offbeat = Backing(pizzicato, 0.2, "G3", "r chord r chord r chord r chord", -0.4)
    stir = Backing(marimba, 0.26, "G3", "1 3 2 4 1 3 2 3", -0.4)
    pot = Backing(bubble, 0.16, "B4", "r:3 1 r:2 3 2", 0.6)
    haze = Backing(strings, 0.11, "G3", "chord:8", 0.4)
    brush = Beat(shaker, 0.07, "r C5 r D5 r C5 r E5", 0.3)
    return perform(
        116,
        (SIMMER, Lead(marimba, 0.6), step, offbeat, pot),
        (INCANTATION, Lead(clarinet, 0.42), step, stir, pot),
        (SIMMER, Lead(bassoon, 0.42, -1), Lead(celesta, 0.28, pan=0.4), step, offbeat, brush),
        (INCANTATION, Lead(flute, 0.42), step, stir, haze, brush))


def making_in_haste():
    drive = Backing(bass, 0.65, "E2", "root:2 r root fifth:2 root:2")
    whirl = Backing(harpsichord, 0.2, "G3", "1 2 3 4 3 2 3 2", -0.45)
    haze = Backing(strings, 0.13, "G3", "chord:8", 0.4)
    drum = Backing(timpani, 0.3, "E2", "root:4 r:4")
    brush = Beat(shaker, 0.08, "C5 D5 E5 D5 C5 D5 E5 F5", 0.3)
    clack = Beat(woodblock, 0.14, "r:2 B5:4 B5 E5", 0.6)
    return perform(
        138,
        (SIMMER, Lead(clarinet, 0.42), drive, whirl, brush),
        (BOILING_OVER, Lead(horn, 0.42, -1), Lead(xylophone, 0.3, pan=0.4), drive, haze, drum, brush, clack),
        (SIMMER, Lead(xylophone, 0.5), Lead(pizzicato, 0.4, -1, -0.2), drive, whirl, clack),
        (INCANTATION, Lead(horn, 0.42), drive, whirl, haze, drum),
        (BOILING_OVER, Lead(flute, 0.42), drive, whirl, haze, brush, clack))


def making_by_night():
    step = Backing(bass, 0.7, "E2", "root:3 fifth:3")
    skip = Backing(pizzicato, 0.2, "G3", "r:2 chord r:2 chord", -0.4)
    whirl = Backing(harpsichord, 0.19, "G3", "1 2 3 4 3 2", -0.45)
    pipes = Backing(organ, 0.1, "G3", "chord:6", 0.4)
    toll = Backing(bell, 0.18, "G3", "root:6", 0.3)
    bones = Beat(woodblock, 0.12, "C6:2 G5 C6 G5 G5", 0.6)
    return perform(
        144,
        (BONE_JIG, Lead(xylophone, 0.65), step, skip),
        (BONE_JIG, Lead(bassoon, 0.45, -1), step, skip, bones),
        (CRYPT_HYMN, Lead(organ, 0.42), step, whirl, toll),
        (BONE_JIG, Lead(xylophone, 0.5), Lead(clarinet, 0.3, -1, -0.2), step, pipes, bones),
        (CRYPT_HYMN, Lead(flute, 0.42), step, whirl, pipes),
        (CRYPT_HYMN, Lead(celesta, 0.5, 1), Lead(strings, 0.25, -1, -0.2), step, skip, toll))


def sounds():
    loops = {"MU_Logo": title, "MU_Comm": workshop, "MU_Hatch_1": making, "MU_Hatch_1_1": making_in_haste,
             "MU_Hatch_2": making_by_night}
    for name, render in loops.items():
        yield Music(f"Audio/{name}", render)
