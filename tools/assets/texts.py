#!/usr/bin/python3
"""Ships the tables and generates the dictionaries, in Simplified and in Traditional Chinese.

Texts are written once, in Simplified Chinese: in `Tr("...")` and `TrSource("...")` calls, in the scenes and in the
tables. The game finds zones and races by their translated names, so each text is converted once, as a whole, and that
one result serves both the dictionaries and the Traditional tables.
"""

import argparse
import hashlib
import json
import re
import shutil
import subprocess
import sys
from collections import defaultdict
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import quoteattr

sys.dont_write_bytecode = True

import cache
from cache import BuildError

REPOSITORY = Path(__file__).resolve().parent.parent.parent
# These layers have texts and dictionaries of their own.
FOREIGN_FOLDERS = {"prototype", "package", "framework_package"}

CPP_TOKEN = re.compile(r"""
    //[^\n]* | /\*.*?\*/ | R"(?P<fence>\w*)\(.*?\)(?P=fence)" | \b\d[\w']* | '(?:\\.|[^'\\])+'
  | (?P<literals>"(?:\\.|[^"\\])*"(?:\s*"(?:\\.|[^"\\])*")*)
  | (?P<call>\bTr(?:Source)?\s*\() | (?P<open>\() | (?P<close>\))
""", re.VERBOSE | re.DOTALL)
CPP_LITERAL = re.compile(r'"((?:\\.|[^"\\])*)"')
CPP_ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|.)")
CPP_ESCAPED = {"n": "\n", "r": "\r", "t": "\t"}

LAYOUT_PARAMETER = re.compile(r"\$(?:\{([A-Za-z0-9]+)\}|([A-Za-z0-9]+))")
MOST_REPEATS = 30  # how far the $i of a text is followed
SPACE = " \t\r\n"


def own_files(folder, *patterns):
    found = (file for pattern in patterns for file in folder.rglob(pattern))
    return sorted(file for file in found if FOREIGN_FOLDERS.isdisjoint(file.relative_to(folder).parts))


def literal_value(literals):
    """The value of a run of adjacent C++ string literals."""
    def unescape(match):
        return chr(int(match[1][1:], 16)) if len(match[1]) > 1 else CPP_ESCAPED.get(match[1], match[1])

    return "".join(CPP_ESCAPE.sub(unescape, body) for body in CPP_LITERAL.findall(literals))


def code_texts(code):
    """Every literal between the brackets of a translating call, so both sides of a condition count."""
    depth = 0
    for token in CPP_TOKEN.finditer(code if "Tr" in code else ""):
        if token["call"] or (depth and token["open"]):
            depth += 1
        elif depth and token["close"]:
            depth -= 1
        elif depth and token["literals"]:
            yield literal_value(token["literals"])


def read_layout(file):
    try:
        return ElementTree.parse(file).getroot()
    except ElementTree.ParseError as error:
        raise BuildError(f"{file}: {error}") from error


def list_items(text):
    return [item.strip(SPACE) for item in text.split(",")]


def parameter_values(elements):
    """Everything that each `$name` may stand for, in any layout."""
    values = defaultdict(set)
    for element in elements:
        for name, value in element.items():
            values[name].add(value)
        if element.tag == "Constant":
            values[element.get("name")].add(element.get("value"))
        elif element.tag == "Repeat":
            values["value"].update(list_items(element.get("values", "")))
    values["i"] = {str(index) for index in range(MOST_REPEATS + 1)}
    return values


def expansions(text, values, open_names=()):
    """Every text that putting in the parameters may give. Too many only lengthen the dictionary; too few are a fault."""
    parameter = LAYOUT_PARAMETER.search(text)
    if not parameter:
        return {text}
    name = parameter[1] or parameter[2]
    if name in open_names:
        return set()
    middles = {middle for value in values[name] for middle in expansions(value, values, (*open_names, name))}
    tails = expansions(text[parameter.end():], values, open_names)
    return {text[:parameter.start()] + middle + tail for middle in middles for tail in tails}


def scene_texts(files):
    elements = [element for file in files for element in read_layout(file).iter()]
    values = parameter_values(elements)
    written = {text for element in elements for text in (*element.attrib.values(), (element.text or "").strip(SPACE))}
    shown = values["text"] | values["label"]
    for text in written:
        # An all-ASCII pattern such as "$a $b" mostly makes a place or a path, so it counts only where it is the text.
        if not text.isascii() or text in shown:
            for expanded in expansions(text, values):
                yield from (piece.replace("\\n", "\n") for piece in (expanded, *list_items(expanded))
                            if not piece.isascii())


def read_json(file):
    try:
        return json.loads(file.read_bytes())
    except ValueError as error:
        raise BuildError(f"{file}: {error}") from error


def map_texts(value, change):
    """A copy of a JSON value with `change` applied to every text in it; member names stay."""
    if isinstance(value, dict):
        return {name: map_texts(member, change) for name, member in value.items()}
    if isinstance(value, list):
        return [map_texts(item, change) for item in value]
    return change(value) if isinstance(value, str) else value


def to_traditional(texts, corrections):
    """Maps each text to its Traditional form. `corrections` mends the converter's wrong guesses, by pattern."""
    if not shutil.which("opencc"):
        raise BuildError("opencc is missing. Install the package 'opencc'.")
    lines = "".join(json.dumps(text, ensure_ascii=False) + "\n" for text in texts)
    opencc = subprocess.run(["opencc", "--config", "s2tw.json"], input=lines.encode(), capture_output=True)
    if opencc.returncode:
        raise BuildError(f"opencc: {opencc.stderr.decode().strip()}")
    converted = [json.loads(line) for line in opencc.stdout.splitlines() if line]
    for wrong, right in corrections.items():
        converted = [re.sub(wrong, right, text) for text in converted]
    return dict(zip(texts, converted, strict=True))


def dictionary_xml(language, entries):
    strings = "".join(f"    <String Key={quoteattr(key)} Value={quoteattr(value)}/>\n" for key, value in entries.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Dictionaries>\n'
            f'  <Dictionary Language="{language}">\n{strings}  </Dictionary>\n</Dictionaries>\n').encode()


def dictionary_files(groups, traditional, static_keys):
    """A text goes into the first group that has it: a key met twice would make the game drop the rest of a file."""
    files, placed = {}, set()
    for name, texts in groups.items():
        own = sorted(set(texts) - placed)
        placed.update(own)
        simplified_entries = {text: text for text in own}
        traditional_entries = {text: traditional[text] for text in own}
        if name == "Data":
            # Texts of the Traditional tables, and texts translated before, are looked up too.
            traditional_entries |= {text: text for text in sorted(set(traditional.values()) - traditional.keys())}
        for language, entries in ("ChineseSimplified", simplified_entries), ("ChineseTraditional", traditional_entries):
            keyed = {hashlib.md5(source.encode()).hexdigest(): value for source, value in entries.items()}
            if name == "Static":
                keyed |= {key: values[language] for key, values in static_keys.items()}
            files[f"Localization/{language}/{name}Dictionary.xml"] = dictionary_xml(language, keyed)
    return files


def generate(repository):
    """The contents of every file to ship, by its path in the shipped folder."""
    assets = repository / "assets"
    table_files = {file.relative_to(assets / "tables"): file for file in own_files(assets / "tables", "*.json")}
    tables = {name: read_json(file) for name, file in table_files.items()}
    groups = {
        "Static": list(scene_texts(own_files(assets / "scenes", "*.xml"))),
        "Script": [text for file in own_files(repository / "src", "*.h", "*.cpp")
                   for text in code_texts(file.read_text("utf-8"))],
        "Data": [""],
    }
    map_texts(list(tables.values()), groups["Data"].append)
    traditional = to_traditional(sorted(set().union(*groups.values())),
                                 read_json(assets / "texts" / "traditional_corrections.json"))

    files = dictionary_files(groups, traditional, read_json(assets / "texts" / "static_keys.json"))
    for name, table in tables.items():
        files[f"Config/{name}"] = table_files[name].read_bytes()
        converted = json.dumps(map_texts(table, traditional.get), ensure_ascii=False)
        files[f"Config/ChineseTraditional/{name}"] = converted.encode()
    return files


def install(files, out):
    for folder in "Config", "Localization":
        for file in (out / folder).rglob("*.*"):
            if file.relative_to(out).as_posix() not in files:
                file.unlink()
    for name, data in files.items():
        if not (out / name).exists() or (out / name).read_bytes() != data:
            cache.replace(out / name, data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=REPOSITORY / "build" / "assets", help="default: build/assets")
    parser.add_argument("--repository", type=Path, default=REPOSITORY, help="the folder of src/ and assets/")
    arguments = parser.parse_args()
    try:
        install(generate(arguments.repository), arguments.out)
    except BuildError as error:
        sys.exit(f"texts: {error}")


if __name__ == "__main__":
    main()
