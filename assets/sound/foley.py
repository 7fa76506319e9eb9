"""Noises that the effects are put together from: paper, fire, coins, thuds and throats."""

import random

import numpy as np

from instruments import struck
from score import hertz, pitch, read_bar
from synth import (RATE, TAU, contour, faded, filtered, hiss, mix, noise, phase_of, resonance, reverberated, sweep,
                   times)


def phrase(instrument, notes, step):
    """Notes written as in a score, with `step` seconds to the eighth."""
    return mix(*((start * step, instrument(hertz(pitch(name)), length * step))
                 for start, length, name in read_bar(notes)))


def chord(instrument, notes, held):
    names = notes.split()
    return mix(*((0, instrument(hertz(pitch(name)), held)) for name in names)) / np.sqrt(len(names))


def cut(signal, seconds):
    """Damped early, as by a hand on the bell."""
    return faded(signal[:round(seconds * RATE)], 0.001, seconds * 0.7)


def in_room(*events, seconds=0.6, wet=0.2):
    return reverberated(mix(*events), seconds, wet)


def in_hall(*events):
    return in_room(*events, seconds=1.4, wet=0.35)


def flutter(seconds, rate, seed=0):
    """An uneven tremble between 0 and 1."""
    return contour(seconds, *np.random.RandomState(seed).rand(round(seconds * rate) + 2))


def whoosh(seconds, *centres, peak=0.4, seed=0):
    return faded(sweep(seconds, *centres, seed=seed), seconds * peak, seconds * (1 - peak))


def thud(frequency, seconds=0.3):
    body = np.sin(phase_of(frequency * (1 + np.exp(-times(seconds) / 0.025))))
    return faded((body + 0.6 * hiss(seconds, frequency * 4, 1)) * np.exp(-times(seconds) * 6 / seconds))


def scatter(seconds, count, grain, seed=0):
    """`count` grains at random moments, thinning out; `grain` takes a number from 0 to 1."""
    draw = random.Random(seed)
    return mix(*((seconds * draw.random() ** 1.5, grain(draw.random()) * draw.uniform(0.3, 1)) for _ in range(count)))


def snap(variety):
    return faded(hiss(0.014, 1500 + 2500 * variety, 0.6, round(variety * 1000)), 0.001, 0.012)


def clink(variety):
    partials = [(1, 1, 0.06), (1.47, 0.5, 0.045), (2.31, 0.3, 0.03), (3.4, 0.1, 0.015)]
    return struck(1900 + 900 * variety, 0.3, partials, attack=0.001)


def rustle(seconds, seed=0):
    slide = whoosh(seconds, 1100, 2400, 1700, peak=0.25, seed=seed) * (0.35 + 0.65 * flutter(seconds, 45, seed))
    return mix((0, slide), (0.02, scatter(seconds * 0.8, round(seconds * 25), snap, seed) * 0.25))


def quill(*strokes):
    """Pen strokes of the given lengths, down and up by turns."""
    events, now = [], 0
    for index, seconds in enumerate(strokes):
        centres = (3400, 2000) if index % 2 else (1700, 3000)
        scratch = 0.4 + 0.6 * flutter(seconds, 160, index)
        events.append((now, whoosh(seconds, *centres, peak=0.3, seed=index) * scratch))
        now += seconds + 0.015
    return mix(*events)


def flame(seconds, seed=0):
    roar = whoosh(seconds, 220, 900, 520, 300, peak=0.15, seed=seed) * (0.55 + 0.45 * flutter(seconds, 28, seed))
    return mix((0, roar), (0.05, scatter(seconds * 0.85, round(seconds * 16), snap, seed) * 0.22))


def cymbal(seconds):
    return faded(hiss(seconds, 5500, 0.6) * np.exp(-times(seconds) * 4 / seconds), 0.004, seconds / 3)


def throat(seconds, pitches, vowel, rasp, rattle=30):
    """A voice gliding through `pitches` while its first formant glides through `vowel`; `rasp` runs from 0 to 1."""
    frequency = contour(seconds, *pitches) * (1 + 0.12 * rasp * (flutter(seconds, 60) - 0.5))
    phase, formant = phase_of(frequency), contour(seconds, *vowel)
    voice = sum(np.sin(n * phase + n * n) / n ** 0.6
                * (resonance(n * frequency, formant, 0.5) + 0.5 * resonance(n * frequency, formant * 2.1, 0.25)
                   + 0.15 * resonance(n * frequency, 2600, 0.2) + 0.4 / n) for n in range(1, 45))
    breath = filtered(noise(seconds), lambda f: resonance(f, np.mean(vowel) * 1.8, 0.8))
    roughness = 1 - rasp * 0.4 * (1 + np.sin(TAU * rattle * times(seconds)))
    return faded((voice / np.abs(voice).max() + breath * rasp * 0.5) * roughness, seconds * 0.15, seconds * 0.45)
