"""The step that makes the dictionaries and ships the tables, run on a small repository of its own."""

import hashlib
import json
import sys
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

import texts

SOURCES = {
    "src/game/a.cpp": r'''
        // Tr("注释")
        char quote = '"'; int big = 1'000; Log("日志"); SetTr("别的");
        Show(Tr("两行\n" "\"引号\"") + "后缀", Tr(Is(x) ? "胜利" : "失败"), TrSource("虚空外域"), Tr("重复"));''',
    "src/prototype/b.cpp": 'Tr("原型")',
    "assets/scenes/a.xml": r'''<Layout><Define tag="T" title=""><Text text="${title}："/></Define>
        <T title="标题" hint="上\n下" label="重复"/><Item> 条目 </Item>
        <Repeat values="东, 西"><Text text="第${i}门"/><Text text="$value"/></Repeat></Layout>''',
    "assets/tables/Zones.json": '{"ConfigList": [{"NickName": "虚空外域", "words": ["头发", "龙"], "n": 1.5}]}',
    "assets/texts/traditional_corrections.json": '{"龍": "竜"}',
    "assets/texts/static_keys.json": '{"Logo": {"ChineseSimplified": "a", "ChineseTraditional": "b"}}',
}


def digest(text):
    return hashlib.md5(text.encode()).hexdigest()


class TextsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in SOURCES.items():
                Path(folder, name).parent.mkdir(parents=True, exist_ok=True)
                Path(folder, name).write_text(text, "utf-8")
            cls.files = texts.generate(Path(folder))

    def entries(self, language):
        found = [(entry.get("Key"), entry.get("Value")) for name, xml in self.files.items()
                 if name.startswith(f"Localization/{language}/") for entry in ElementTree.fromstring(xml).iter("String")]
        self.assertEqual(len(found), len(dict(found)), "a key must be in one file only")
        return dict(found)

    def test_collects_what_the_game_looks_up_and_nothing_else_of_the_code(self):
        entries = self.entries("ChineseSimplified")
        for text in '两行\n"引号"', "胜利", "失败", "虚空外域", "重复", "标题：", "上\n下", "条目", "西", "第2门", "头发", "":
            self.assertEqual(entries.get(digest(text)), text)
        for text in "注释", "日志", "别的", "后缀", "原型":
            self.assertNotIn(digest(text), entries)

    def test_traditional_tables_and_dictionary_agree(self):
        entries = self.entries("ChineseTraditional")
        row = json.loads(self.files["Config/ChineseTraditional/Zones.json"])["ConfigList"][0]
        self.assertEqual(row, {"NickName": "虛空外域", "words": ["頭髮", "竜"], "n": 1.5})
        for source, shown in ("虚空外域", "虛空外域"), ("虛空外域", "虛空外域"), ("龙", "竜"):
            self.assertEqual(entries[digest(source)], shown)
        self.assertEqual(entries["Logo"], "b")
        self.assertEqual(self.files["Config/Zones.json"].decode(), SOURCES["assets/tables/Zones.json"])
