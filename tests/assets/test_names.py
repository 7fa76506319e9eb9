"""Every picture, set of clips, clip and sound that the code and the scenes name is one that the generators make."""

import os
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree
from itertools import product
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
ART, SOUND, SCENES, SOURCE = (REPOSITORY / "assets" / "art", REPOSITORY / "assets" / "sound",
                              REPOSITORY / "assets" / "scenes", REPOSITORY / "src")
sys.path.insert(0, str(REPOSITORY / "tools" / "assets"))

import build
import emblem_set

ART_NUMBERS = [*range(1, 18), 111, 112, 113]
SUMMONER_CLIPS = {"idle", "idleSp", "hatch"}
TEMPLATES = "UI/Prefebs/"  # scene files, not pictures
PARAMETER = re.compile(r"\$\{?(\w+)\}?")


def made():
    os.environ["FOURCANDLES_EMBLEM_SET"] = str(emblem_set.locate(ART))
    pictures = build.by_path(build.generated(ART, "pictures")).keys()
    clips = {path: {clip.name for clip in clip_set.clips}
             for path, clip_set in build.by_path(build.generated(ART, "clip_sets")).items()}
    return pictures, clips


def sound_paths():
    """The sound generators would shadow the picture generators of the same name, so they are listed apart."""
    code = ("import sys; sys.path.insert(0, sys.argv[1]); import build; from pathlib import Path;"
            "print('\\n'.join(build.by_path(build.generated(Path(sys.argv[2]), 'sounds'))))")
    result = subprocess.run([sys.executable, "-c", code, REPOSITORY / "tools" / "assets", SOUND],
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


class Scenes:
    """The scene files, with the values that their parameters take where they are used."""

    def __init__(self):
        self.files = {file.relative_to(SCENES).with_suffix("").as_posix(): ElementTree.parse(file).getroot()
                      for file in SCENES.rglob("*.xml")}
        self.uses = {}  # a tag in a file, or a file: the elements that use it
        for name, root in self.files.items():
            for element in root.iter():
                if element.tag == "Include":
                    self.uses.setdefault(("file", element.get("file")), []).append(element)
                else:
                    self.uses.setdefault(("tag", name, element.tag), []).append(element)

    def values(self, name, owner, parameter):
        """What `$parameter` stands for in the file `name`, under the Define `owner` or at the file's top."""
        if not owner:
            users = self.uses.get(("file", name), [])
        else:  # a style's tags are used in other files
            users = self.uses.get(("tag", name, owner)) or [user for (kind, *key), found in self.uses.items()
                                                             if kind == "tag" and key[1] == owner for user in found]
        return {user.get(parameter) for user in users if user.get(parameter)}

    def named(self):
        """(file, element, attribute, [resource paths]) for every attribute that may name a resource."""
        for name, root in self.files.items():
            yield from self.walk(name, root, None, {})

    def walk(self, name, element, owner, scope):
        if element.tag == "Define":
            owner = element.get("tag")
        elif element.tag == "Repeat":
            first = int(element.get("from", 1))
            values = element.get("values", "").split(",") if element.get("values") else []
            count = len(values) or int(element.get("count"))
            scope = scope | {"i": {str(first + n) for n in range(count)}}
            if values:
                scope["value"] = {value.strip() for value in values}
        for attribute, value in element.attrib.items():
            if attribute != "file" and (PARAMETER.search(value) or "/" in value):
                yield name, element, attribute, self.expand(name, owner, scope, value)
        for child in element:
            yield from self.walk(name, child, owner, scope)

    def expand(self, name, owner, scope, value):
        parameters = list(PARAMETER.finditer(value))
        choices = [sorted(scope.get(found[1]) or self.values(name, owner, found[1])) for found in parameters]
        expanded = []
        for chosen in product(*choices):
            text = value
            for parameter, choice in zip(parameters, chosen):
                text = text.replace(parameter[0], choice, 1)
            if not PARAMETER.search(text):
                expanded.append(text)
        return expanded


def string_literals(folder):
    for file in folder.rglob("*.[ch]*"):
        for literal, joined in re.findall(r'"((?:[^"\\\n]|\\.)*)"(\s*\+)?', file.read_text()):
            yield file.relative_to(REPOSITORY), literal, bool(joined)


class NamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures, cls.clips = made()
        cls.folders = {path.split("/")[0] for path in [*cls.pictures, *cls.clips]}

    def is_resource(self, path):
        return path.split("/")[0] in self.folders and "/" in path and not path.startswith(TEMPLATES)

    def assert_made(self, path, where):
        self.assertTrue(path in self.pictures or path in self.clips, f"{where} names '{path}', which is not made")

    def test_the_scenes_name_only_what_is_made(self):
        checked = 0
        for name, element, attribute, paths in Scenes().named():
            clips = element.get("clips")
            for path in paths:
                if self.is_resource(path):
                    self.assert_made(path, f"{name}.xml ({attribute})")
                    checked += 1
            if attribute == "clips" and element.get("autoPlay"):
                for path in paths:
                    self.assertIn(element.get("autoPlay"), self.clips.get(path, ()), f"{name}.xml: {clips}")
        self.assertGreater(checked, 400)

    def test_the_code_names_only_what_is_made(self):
        for file, literal, joined in string_literals(SOURCE):
            if literal.startswith("res/") and literal.endswith(".png"):  # read as a file, such as the window's icon
                literal = literal.removeprefix("res/").removesuffix(".png")
            if not self.is_resource(literal) or literal.endswith((".h", ".xml", ".json")):
                continue
            # The prototype reads its own pictures under "prototype/", and the emblems as they are.
            borrowed = literal.startswith(("Icons/", "prototype/"))
            path = ("prototype/" if file.parts[1] == "prototype" and not borrowed else "") + literal
            if "{" in path or path.endswith("/") or joined:  # a family: some of it must be made
                prefix = path.split("{")[0]
                self.assertTrue(any(made.startswith(prefix) for made in [*self.pictures, *self.clips]),
                                f"{file} names the family '{literal}', of which nothing is made")
            else:
                self.assert_made(path, file)

    def test_every_summoner_moves_and_leads(self):
        for number in ART_NUMBERS:
            with self.subTest(number):
                self.assertEqual(self.clips[f"Animations/Summoner/{number}"], SUMMONER_CLIPS)
                self.assertEqual(self.clips[f"Animations/Leader/{number}"], {"cast"})
                for picture in ("su_", "sh_", "summ"):
                    self.assertIn(f"SummonerTexture/{picture}{number}", self.pictures)

    def test_the_clips_that_the_code_plays_are_in_their_sets(self):
        played = {  # the clip set: the files that play its clips by name
            "Animations/Cauldron": ["screens/main/making/hatch_anim.h", "screens/main/making/hatch_anim.cpp",
                                    "screens/main/making/skill_time_win.cpp"],
            "Animations/Leader/1": ["screens/main/making/leader_figure.cpp"],
            "Animations/Imp/1": ["screens/main/imp/ads_panel.cpp"],
        }
        call = re.compile(r'(?:Play|HatchAnimChange|AtEnd|OpenOrShut)\("(\w+)"|\{"(\w+)", "(\w+)"\}')
        for clip_set, files in played.items():
            names = {name for file in files for match in call.findall((SOURCE / file).read_text())
                     for name in match if name}
            with self.subTest(clip_set):
                self.assertTrue(names)
                self.assertLessEqual(names, self.clips[clip_set])
        self.assertEqual(len(self.clips["Animations/Cauldron"]), 14)
        fields = re.findall(r'(\w+)Anim = "(\w+)"', (SOURCE / "screens/main/backdrop/scene_effects.h").read_text())
        self.assertEqual(dict(fields), {"smoke": "smoke", "fire": "fire"})
        self.assertIn("smoke", self.clips["Animations/Smoke"])
        self.assertIn("fire", self.clips["Animations/ManFire"])
        summoner = re.findall(r'Anim = "(\w+)"', (SOURCE / "game/staff/summoner.h").read_text())
        self.assertEqual(set(summoner), SUMMONER_CLIPS)

    def test_the_totems_mark_the_seats_where_the_staff_sit(self):
        code = (SOURCE / "game" / "staff" / "sorcerer_controller.cpp").read_text()
        table = code[code.index("kSeatLayouts[] = {"):code.index("};", code.index("kSeatLayouts[] = {"))]
        seated = [[(float(x), float(y)) for x, y in re.findall(r"\{(-?[\d.]+)f?, (-?[\d.]+)f?\}", layout)]
                  for layout in re.findall(r"\{(\{.*?\})\},", table)]
        sys.path.insert(0, str(ART))
        from workshop import layout
        self.assertEqual(seated, [[(float(x), float(y)) for x, y in seats] for seats in layout.SEATS])
        self.assertEqual(len(seated), 6)

    def test_every_sound_of_the_game_is_made(self):
        header = (SOURCE / "game" / "sound" / "audio_sound.h").read_text()
        names = {f"Audio/{name}" for name in re.findall(r"SOUND\((\w+)\)", header)}
        self.assertEqual(len(names), 48)
        self.assertEqual(sound_paths(), names)


if __name__ == "__main__":
    unittest.main()
