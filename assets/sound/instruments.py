"""The band. An instrument takes a frequency and how long the note is held, and gives its signal with its ring."""

import numpy as np

from synth import TAU, contour, faded, hiss, mix, phase_of, resonance, times

HIGHEST_PARTIAL = 11000


def struck(frequency, seconds, partials, attack=0.003):
    """Decaying partials, each (ratio to the fundamental, level, seconds to fall to 1/e)."""
    t = times(seconds)
    signal = sum(level * np.exp(-t / life) * np.sin(TAU * frequency * ratio * t)
                 for ratio, level, life in partials if frequency * ratio < HIGHEST_PARTIAL)
    return faded(signal, attack, seconds / 4)


def plucked(frequency, seconds, life, place, dullness):
    """A string plucked at `place` along its length."""
    return struck(frequency, seconds, [(n, np.sin(np.pi * n * place) / n ** dullness, life / n ** 0.7)
                                       for n in range(1, 19)], attack=0.005)


def sustained(frequency, held, levels, attack, release, vibrato=0.004, rate=5.2):
    """A blown or bowed note. Upper harmonics speak late, and vibrato comes once the note has settled."""
    t = times(held + release)
    phase = phase_of(frequency * (1 + vibrato * np.clip(t * 2.5 - 0.4, 0, 1) * np.sin(TAU * rate * t)))
    breath = faded(0.75 + 0.25 * np.exp(-t / 0.5), attack, release)
    signal = sum(level * breath ** (1 + n / 6) * np.sin(n * phase + n * n)
                 for n, level in enumerate(levels, 1) if frequency * n < HIGHEST_PARTIAL)
    return signal / np.linalg.norm(levels)


def celesta(frequency, held=0):
    return struck(frequency, 1.8, [(1, 1, 0.5), (2, 0.22, 0.3), (3.01, 0.06, 0.18), (4.02, 0.14, 0.1),
                                   (6.8, 0.04, 0.04)])


def bell(frequency, held=0):
    return struck(frequency, 2.6, [(0.5, 0.25, 0.9), (1, 0.8, 0.7), (1.003, 0.3, 0.8), (2, 0.35, 0.45), (3, 0.16, 0.3),
                                   (4.16, 0.12, 0.16), (5.43, 0.06, 0.09)])


def marimba(frequency, held=0):
    return struck(frequency, 0.8, [(1, 1.2, 0.19), (4, 0.35, 0.05), (9.2, 0.08, 0.015)])


def xylophone(frequency, held=0):
    return struck(frequency, 0.5, [(1, 1.2, 0.12), (3, 0.45, 0.045), (6.1, 0.14, 0.018)], attack=0.0015)


def harp(frequency, held=0):
    return plucked(frequency, 1.8, 0.6, 0.35, 1.8)


def harpsichord(frequency, held):
    return plucked(frequency, held + 0.15, 0.7, 0.14, 1.15) * 0.9


def pizzicato(frequency, held=0):
    return plucked(frequency, 0.55, 0.14, 0.27, 1.35) * 1.2


def bass(frequency, held):
    return plucked(frequency, held + 0.25, 0.42, 0.24, 1.3) * 1.2


def clarinet(frequency, held):
    return sustained(frequency, held * 0.9, (1, 0.05, 0.5, 0.08, 0.24, 0.05, 0.09, 0.02, 0.03), 0.035, 0.09, 0.002)


def bassoon(frequency, held):
    harmonics = np.arange(1, 17)
    partials = harmonics * frequency
    levels = resonance(partials, 480, 0.7) + 0.25 * resonance(partials, 1150, 0.4) + 0.3 / harmonics ** 2
    return sustained(frequency, held * 0.85, levels, 0.03, 0.08, 0.003)


def flute(frequency, held):
    air = faded(hiss(held, frequency * 2, 0.5), 0.03, held * 0.7)
    return mix((0, sustained(frequency, held * 0.95, (1, 0.3, 0.11, 0.04, 0.015), 0.06, 0.12, 0.006)), (0, air * 0.05))


def horn(frequency, held):
    return sustained(frequency, held * 0.92, (1, 0.75, 0.5, 0.3, 0.17, 0.09, 0.05, 0.02), 0.05, 0.13, 0.002)


def organ(frequency, held):
    stops = (1, 0.55, 0.22, 0.25, 0, 0.08, 0, 0.07)
    return sum(sustained(frequency * detune, held * 0.95, stops, 0.04, 0.12, 0) * level
               for detune, level in ((1, 0.8), (1.003, 0.3)))


def strings(frequency, held):
    levels = [1 / n / (1 + (n * frequency / 1800) ** 2) for n in range(1, 13)]
    return sum(sustained(frequency * detune, held, levels, 0.3, 0.5, 0.004, rate) * level
               for detune, rate, level in ((0.996, 4.7, 0.35), (1, 5.3, 0.8), (1.0045, 5.9, 0.35)))


def timpani(frequency, held=0):
    skin = struck(frequency, 1.3, [(1, 1, 0.35), (1.5, 0.5, 0.28), (1.98, 0.35, 0.2), (2.44, 0.2, 0.12),
                                   (2.9, 0.1, 0.08)])
    return mix((0, skin), (0, faded(hiss(0.06, 450, 1), 0.002, 0.055) * 0.5))


def woodblock(frequency, held=0):
    return struck(frequency, 0.14, [(1, 1, 0.024), (1.58, 0.45, 0.014), (2.7, 0.25, 0.008)], attack=0.001)


def shaker(frequency, held=0):
    return faded(hiss(0.09, 6000, 0.4, round(frequency)), 0.015, 0.07)


def bubble(frequency, held=0):
    rising = np.sin(phase_of(frequency * contour(0.12, 0.75, 1, 1.4, 1.9)))
    return faded(rising * np.exp(-times(0.12) / 0.04), 0.005, 0.04)
