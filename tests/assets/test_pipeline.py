"""The asset pipeline, run as the build runs it, on small generators of its own."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "assets"
ART = TOOLS.parents[1] / "assets" / "art"
SHIPPED_BYTES = 60_000_000  # what the built assets may weigh, counting every file as a package copies it
sys.path.insert(0, str(TOOLS))

import emblem_set


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.res = self.folder / "out" / "res"
        (self.folder / "art").mkdir()
        (self.folder / "art" / "artkit.py").symlink_to(ART / "artkit.py")
        self.emblems = self.folder / "fourcandles" / "emblems"
        self.emblems.parent.mkdir()
        self.emblems.symlink_to(emblem_set.locate(ART).parent)

    def generate(self, pictures, clip_sets=""):
        (self.folder / "art" / "topic.py").write_text(
            "from artkit import *\n"
            "def square(path, colour=RED, **more): return Picture(path, 8, 8, rect(0, 0, 8, 8, colour), **more)\n"
            f"def pictures(): return [{pictures}]\n"
            f"def clip_sets(): return [{clip_sets}]\n")

    def run_build(self, *arguments, **environment):
        return subprocess.run([sys.executable, TOOLS / "build.py", "--sources", self.folder, "--out", self.res.parent,
                               *arguments], env=os.environ | {"XDG_CACHE_HOME": str(self.folder)} | environment,
                              capture_output=True, text=True)

    def build(self, *arguments):
        result = self.run_build(*arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads((self.res / "index.json").read_text())

    def written(self):
        return {file.stem: file.stat().st_mtime_ns for file in self.res.rglob("*.png")}

    def test_index_is_in_picture_pixels_whatever_the_density(self):
        self.generate("square('A/a', border=(1, 2, 3, 4), pivot=(0, 1), density=0.5)",
                      "ClipSet('A/set', [Clip('idle', ['A/a'], 12, False)])")
        index = self.build()
        self.assertEqual(index["sprites"], {"A/a": {"size": [8, 8], "border": [1, 2, 3, 4], "pivot": [0, 1]}})
        self.assertEqual(index["clips"], {"A/set": {"idle": {"frames": ["A/a"], "fps": 12, "loop": False}}})
        self.assertEqual(struct.unpack_from(">II", (self.res / "A/a.png").read_bytes(), 16), (4, 4))

    def test_a_rebuild_touches_only_what_changed_or_went_missing(self):
        self.generate("square('kept'), square('changed'), square('dropped'), square('lost')")
        self.build()
        before = self.written()
        (self.res / "lost.png").unlink()
        self.generate("square('kept'), square('changed', MAGIC), square('lost')")
        self.assertEqual(self.build()["sprites"].keys(), {"kept", "changed", "lost"})
        after = self.written()
        self.assertEqual(after.keys(), {"kept", "changed", "lost"})
        self.assertEqual(after["kept"], before["kept"])
        self.assertNotEqual((self.res / "changed.png").read_bytes(), (self.res / "kept.png").read_bytes())

    def test_a_partial_build_leaves_the_rest_alone(self):
        self.generate("square('A/old'), square('B/other')")
        self.build()
        self.generate("square('A/new')")
        self.assertEqual(self.build("--only", "A/")["sprites"].keys(), {"A/new", "B/other"})
        self.assertEqual(self.written().keys(), {"new", "other"})

    def test_mistakes_fail_the_build_and_are_named(self):
        for pictures, clip_sets, message in (
                ("square('a'), square('a')", "", "'a' is generated twice"),
                ("square('a')", "ClipSet('set', [Clip('idle', ['b'], 1)])", "unknown picture 'b'"),
                ("Picture('torn', 8, 8, '<g>')", "", "assets: torn:"),
                ("Picture('a', 8, 8, emblem('no-such', 4, 4, 8, RED))", "", "has no 'no-such'")):
            with self.subTest(message):
                self.generate(pictures, clip_sets)
                result = self.run_build()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)

    def test_an_emblem_set_that_cannot_be_fetched_is_explained(self):
        self.emblems.unlink()
        result = self.run_build(PATH="")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("npm is needed", result.stderr)


@unittest.skipUnless(os.environ.get("FOURCANDLES_ASSETS"), "the build's test run names the built assets")
class ShippedTest(unittest.TestCase):
    def test_the_built_assets_stay_within_their_budget(self):
        shipped = os.walk(os.environ["FOURCANDLES_ASSETS"], followlinks=True)
        total = sum(os.path.getsize(Path(folder, name)) for folder, _, names in shipped for name in names)
        self.assertGreater(total, SHIPPED_BYTES / 4)
        self.assertLess(total, SHIPPED_BYTES)
