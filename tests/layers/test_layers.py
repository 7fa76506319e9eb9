"""The folders of src/ include one another only the way that their libraries use one another."""

import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"
LAYER = re.compile(r"^add_layer\(([^)]*)\)", re.MULTILINE)
INCLUDE = re.compile(r'^#include\s+[<"]([^>"]+)[>"]', re.MULTILINE)


def uses():
    """Each layer of src/CMakeLists.txt with the layers that it uses directly."""
    graph = {}
    for arguments in LAYER.findall((SOURCES / "CMakeLists.txt").read_text()):
        name, *words = arguments.split()
        used = words[words.index("USES") + 1:] if "USES" in words else []
        graph[name] = set(used[:used.index("PRIVATE")] if "PRIVATE" in used else used)
    return graph


def reachable(layer, graph):
    found, waiting = {layer}, [layer]
    while waiting:
        for used in graph[waiting.pop()] - found:
            found.add(used)
            waiting.append(used)
    return found


def includes(folder):
    """(file, included path) for every include in the folder's sources."""
    for file in sorted(folder.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
                yield file.relative_to(SOURCES), included


class LayersTest(unittest.TestCase):
    def test_the_layers_are_those_of_the_folders(self):
        folders = {folder.name for folder in SOURCES.iterdir() if folder.is_dir()}
        self.assertEqual(set(uses()), folders)

    def test_includes_point_one_way_only(self):
        graph = uses()
        wrong = [f"{file}: {included}" for layer in graph for file, included in includes(SOURCES / layer)
                 if included.split("/")[0] in graph and included.split("/")[0] not in reachable(layer, graph)]
        self.assertEqual(wrong, [])

    def test_no_sdl_header_appears_above_the_platform(self):
        graph = uses()
        wrong = [f"{file}: {included}" for layer in graph if layer != "platform"
                 for file, included in includes(SOURCES / layer)
                 if included.startswith("SDL") or included == "platform/sdl.h"]
        self.assertEqual(wrong, [])

    def test_no_header_includes_the_json_library(self):
        # It costs seconds of compiling in every file that includes the header.
        wrong = [str(file) for file, included in includes(SOURCES)
                 if file.suffix == ".h" and included == "nlohmann/json.hpp"]
        self.assertEqual(wrong, [])


if __name__ == "__main__":
    unittest.main()
