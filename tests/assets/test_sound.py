"""The shipped sounds, decoded as a player hears them."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

REPOSITORY = Path(__file__).resolve().parents[2]
BUILD = REPOSITORY / "tools" / "assets" / "build.py"
sys.path.insert(0, str(REPOSITORY / "assets" / "sound"))

import effects
import synth

RATE = 44100
PEAK = 10 ** (-1 / 20)


def decode(file):
    if file.suffix == ".ogg":
        data = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", file], stdout=subprocess.PIPE, check=True).stdout
        return np.frombuffer(data, "<i2").reshape(-1, 2) / 32768
    return np.frombuffer(file.read_bytes(), "<i2", offset=44) / 32768


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.res = Path(cls.enterClassContext(tempfile.TemporaryDirectory())) / "res"
        subprocess.run([sys.executable, BUILD, "--out", cls.res.parent, "--only", "Audio/"], check=True)
        cls.sounds = json.loads((cls.res / "index.json").read_text())["sounds"]

    def test_every_sound_is_audible_clean_and_as_long_as_the_index_says(self):
        self.assertEqual(len(self.sounds), 48)
        for path, entry in self.sounds.items():
            with self.subTest(path):
                samples = decode(self.res / entry["file"])
                self.assertAlmostEqual(len(samples) / RATE, entry["seconds"], delta=0.001)
                self.assertTrue(PEAK / 8 < np.abs(samples).max() < PEAK)
                if path.startswith("Audio/MU_"):
                    self.assertGreaterEqual(entry["seconds"], 45)
                    self.assert_seamless(samples)
                else:
                    self.assertLess(np.abs(samples[[0, -1]]).max(), 0.001)

    def test_effects_are_level_with_the_others_of_their_group(self):
        """As the ear weights them, the loudest moments of a group's effects lie within a decibel of one another."""
        groups = ((effects.CONTROLS, effects.FREQUENT), (effects.EVENTS, 0), (effects.AMBIENCE, effects.BACKGROUND))
        for recipes, trim in groups:
            for name in recipes:
                with self.subTest(name):
                    loudest = synth.loudest_moment(decode(self.res / self.sounds[f"Audio/{name}"]["file"]))
                    self.assertAlmostEqual(20 * np.log10(loudest), synth.EFFECT_LOUDNESS + trim, delta=1)

    def assert_seamless(self, loop):
        """The step from the last sample to the first is no bigger than the steps around it."""
        near = RATE // 200
        steps = np.abs(np.diff(np.concatenate([loop[-near:], loop[:near]]), axis=0)).max(axis=1)
        self.assertLess(steps[near - 1], np.delete(steps, near - 1).max())
