"""Signal tools, and the record that a sound generator yields. A signal is an array of samples at RATE."""

import io
import subprocess
import wave
from dataclasses import dataclass
from typing import Callable

import numpy as np

RATE = 44100
TAU = 2 * np.pi
CEILING = -2.0  # dBFS; leaves room for the overshoot of decoding and resampling
EFFECT_LOUDNESS = -16.0  # dB over an effect's loudest moment
MUSIC_LOUDNESS = -25.5  # dB over a whole loop; effects must carry over it with their slider at 3 and its own at 5
MOMENT = 0.15  # seconds over which the ear adds up a short sound
SILENCE = -54.0  # dB under the peak, where a tail is cut


def gain(decibels):
    return 10 ** (decibels / 20)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def contour(seconds, *values):
    """Passes through evenly spaced values."""
    t = times(seconds)
    return np.interp(t, np.linspace(0, t[-1], len(values)), values)


def phase_of(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def faded(signal, attack=0.002, release=0.02):
    """Starts and ends at zero, so that the cut is never heard."""
    t = np.arange(len(signal)) / RATE
    rise, fall = (np.sin(np.minimum(ramp, 1) * TAU / 4) ** 2 for ramp in (t / attack, t[::-1] / release))
    return signal * rise * fall


def noise(seconds, seed=0):
    return np.random.RandomState(seed).standard_normal(round(seconds * RATE))


def resonance(frequencies, centre, octaves):
    """A bell curve over pitch."""
    return np.exp(-0.5 * (np.log2(np.maximum(frequencies, 1) / centre) / octaves) ** 2)


def _padded(length):
    return 1 << (length - 1).bit_length()


def filtered(signal, response):
    """`response` maps frequencies to gains."""
    size = _padded(len(signal) + RATE // 20)
    return np.fft.irfft(np.fft.rfft(signal, size) * response(np.fft.rfftfreq(size, 1 / RATE)))[:len(signal)]


def hiss(seconds, centre, octaves=0.7, seed=0):
    """A band of noise with a peak of 1."""
    band = filtered(noise(seconds, seed), lambda frequencies: resonance(frequencies, centre, octaves))
    return band / np.abs(band).max()


def sweep(seconds, *centres, seed=0):
    """A band of noise that moves through the given centres."""
    position = contour(seconds, *np.log2(centres))
    return sum(hiss(seconds, 2 ** octave, 0.4, seed + index) * np.exp(-((position - octave) / 0.4) ** 2)
               for index, octave in enumerate(np.arange(position.min(), position.max() + 0.4, 0.4))) / 1.3


def mix(*events):
    """Adds up (start in seconds, signal) pairs."""
    starts = [round(start * RATE) for start, _ in events]
    total = np.zeros(max(start + len(signal) for start, (_, signal) in zip(starts, events)))
    for start, (_, signal) in zip(starts, events):
        total[start:start + len(signal)] += signal
    return total


def reverberated(signal, seconds, wet, seed=0):
    """In a stone room whose echo lasts `seconds`; the highs die first."""
    t = times(seconds)
    room = sum(hiss(seconds, centre, 1.0, seed) * level * gain(-60 * t / (seconds * life))
               for centre, level, life in ((400, 0.7, 1.0), (1400, 0.8, 0.8), (4500, 0.5, 0.45)))
    room = faded(room, attack=0.025)
    length = len(signal) + len(room)
    size = _padded(length)
    response = np.fft.rfft(room, size)
    audible = response[size * 200 // RATE:size * 2000 // RATE]
    response *= wet / np.sqrt(np.mean(np.abs(audible) ** 2))
    return np.fft.irfft(np.fft.rfft(signal, size) * (1 + response))[:length]


def as_heard(signal):
    """Weighted roughly as the ear weights it: little bass, a little more treble."""
    return filtered(signal, lambda f: f ** 2 / (f ** 2 + 90 ** 2) * (1 + 0.58 * f ** 2 / (f ** 2 + 1500 ** 2)))


def loudest_moment(signal):
    window = round(MOMENT * RATE)
    energy = np.cumsum(np.pad(as_heard(signal), window) ** 2)
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def _pcm(samples):
    """Turned down if it would pass the ceiling."""
    samples = samples * min(1, gain(CEILING) / np.abs(samples).max())
    return np.round(samples * 32767).astype("<i2").tobytes()


def _wav(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((samples.ndim, 2, RATE, 0, "NONE", ""))
        writer.writeframes(_pcm(samples))
    return file.getvalue()


@dataclass(frozen=True)
class Effect:
    """A mono one-shot. `render` need not mind its level: all are matched, then moved by `trim` decibels."""

    path: str
    render: Callable
    trim: float = 0
    extension = "wav"

    def encode(self):
        signal = filtered(self.render(), lambda f: f ** 4 / (f ** 4 + 35 ** 4))  # rumble only wastes headroom
        end = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(SILENCE))[-1]
        signal = faded(signal[:end], attack=0.001)
        return _wav(signal * gain(EFFECT_LOUDNESS + self.trim) / loudest_moment(signal))


@dataclass(frozen=True)
class Music:
    """A stereo loop; `render` gives a (samples, 2) array."""

    path: str
    render: Callable
    extension = "ogg"

    def encode(self):
        samples = self.render()
        samples *= gain(MUSIC_LOUDNESS) / np.sqrt(np.mean(as_heard(samples.mean(axis=1)) ** 2))
        return subprocess.run(["oggenc", "--quiet", "--quality=5", "--serial=1", "-"], input=_wav(samples),
                              stdout=subprocess.PIPE, check=True).stdout
