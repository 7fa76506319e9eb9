"""Turns written music into a seamless loop.

Time is counted in eighth notes. A melody reads `D4 F#4:2 r | ...`: a pitch or a rest, its length if more than one
eighth, and bar lines. A harmony names one or two chords a bar: `Dm | Gm A7`. A figure is one bar of accompaniment,
written like a melody, whose pitches follow the chord: `root`, `fifth`, `chord`, or a number counting up its notes.
"""

import functools
import itertools
import random
import re
from dataclasses import dataclass
from typing import Callable

import numpy as np

from synth import RATE, TAU, reverberated

NATURALS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10)}
OCTAVE = 12
ROOM_SECONDS, ROOM_WET = 2.0, 0.36
LONGEST_RING = 3  # seconds
LOOSENESS = 0.006  # seconds by which a player may be late


def _split(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return NATURALS[letter] + ACCIDENTALS[accidental], rest


def pitch(name):
    """In semitones, with middle C (C4) at 60."""
    step, octave = _split(name)
    return step + OCTAVE * (int(octave) + 1)


def hertz(semitones):
    return 440 * 2 ** ((semitones - pitch("A4")) / OCTAVE)


def read_bar(bar, metre=None):
    """The (start, length, name) of each note."""
    notes, start = [], 0
    for token in bar.split():
        name, _, length = token.partition(":")
        if name != "r":
            notes.append((start, int(length or 1), name))
        start += int(length or 1)
    if metre and start != metre:
        raise ValueError(f"the bar '{bar.strip()}' has {start} eighths, not {metre}")
    return notes


@dataclass(frozen=True)
class Theme:
    metre: int
    harmony: str
    melody: str

    def bars(self):
        """The chords and the melody of each bar."""
        return zip(map(str.split, self.harmony.split("|")), self.melody.split("|"), strict=True)


@dataclass(frozen=True)
class Lead:
    """Plays the melody, `octaves` from where it is written."""

    instrument: Callable
    level: float
    octaves: int = 0
    pan: float = 0.1

    def notes(self, metre, chords, tune):
        for start, length, name in read_bar(tune, metre):
            yield start, length, pitch(name) + OCTAVE * self.octaves


@dataclass(frozen=True)
class Backing:
    """Repeats a figure. Chords are voiced in the octave above `lowest`, so that each voice moves by small steps."""

    instrument: Callable
    level: float
    lowest: str
    figure: str
    pan: float = 0

    def notes(self, metre, chords, tune):
        span = metre // len(chords)
        for start, length, name in read_bar(self.figure, metre):
            # A note held across a change of chord moves with it.
            cuts = [start, *(beat for beat in range(start + 1, start + length) if beat % span == 0), start + length]
            for begin, end in itertools.pairwise(cuts):
                tone = "root" if name == "fifth" and begin % span == 0 else name  # a new chord enters on its root
                for semitones in self._pitches(tone, chords[begin // span]):
                    yield begin, end - begin, semitones

    def _pitches(self, name, chord):
        root, quality = _split(chord)
        lowest = pitch(self.lowest)
        tones = [lowest + (root + step - lowest) % OCTAVE for step in QUALITIES[quality]]
        if name.isdigit():
            octave, index = divmod(int(name) - 1, len(tones))
            return [sorted(tones)[index] + OCTAVE * octave]
        return {"root": tones[:1], "fifth": tones[2:3], "chord": tones[-3:]}[name]


@dataclass(frozen=True)
class Beat:
    """Repeats one bar of fixed pitches, whatever the chord."""

    instrument: Callable
    level: float
    bar: str
    pan: float = 0

    def notes(self, metre, chords, tune):
        for start, length, name in read_bar(self.bar, metre):
            yield start, length, pitch(name)


@functools.cache
def _played(instrument, semitones, held):
    return instrument(hertz(semitones), held)


def _events(sections):
    """The (player, start, length, pitch) of every note, and the length of the piece."""
    events, now = [], 0
    for theme, *players in sections:
        for chords, tune in theme.bars():
            events += [(player, now + start, length, semitones) for player in players
                       for start, length, semitones in player.notes(theme.metre, chords, tune)]
            now += theme.metre
    return events, now


def _wrapped(signal, length):
    """What rings past the end sounds over the beginning, as it will when the loop comes round."""
    loop = signal[:length].copy()
    loop[:len(signal) - length] += signal[length:]
    return loop


def perform(tempo, *sections):
    """Plays sections, each a theme followed by its players, at `tempo` quarter notes a minute."""
    eighth = 30 / tempo
    events, eighths = _events(sections)
    length = round(eighths * eighth * RATE)
    channels = np.zeros((2, length + LONGEST_RING * RATE))
    touch = random.Random(tempo)
    for player, start, held, semitones in events:
        note = _played(player.instrument, semitones, held * eighth) * player.level * touch.uniform(0.85, 1)
        first = round((start * eighth + touch.uniform(0, LOOSENESS)) * RATE)
        angle = (player.pan + 1) * TAU / 8
        channels[:, first:first + len(note)] += np.outer((np.cos(angle), np.sin(angle)), note)
    return np.stack([_wrapped(reverberated(channel, ROOM_SECONDS, ROOM_WET, seed), length)
                     for seed, channel in enumerate(channels)], axis=1)
