"""tools/check-layout finds each kind of break of the tree's rules in a small source tree, and passes one that
keeps them."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check-layout"

WINDOW = """#pragma once
class Panel : public QWidget {
public:
    explicit Panel(Links &links,
                   QWidget *parent = nullptr);
    QString title() const;
%s
private:
    QLabel *m_title = nullptr;
    std::function<void()> m_done;
};
"""

BREAKS = [
    ("a widget pointer in a public section", "frame/panel.h", WINDOW % "    QLabel *lblTitle = nullptr;"),
    ("a public method hands out a widget", "frame/panel.h", WINDOW % "    QLabel *lblTitle() const { return m_title; }"),
    ("a public method hands out a widget", "frame/panel.h", WINDOW % "    QLabel &title() { return *m_title; }"),
    ("a public std::function member", "frame/panel.h", WINDOW % "    std::function<void(int)> changed;"),
    ("includes a header of station/", "frame/panel.cpp", '#include "station/station.h"\n'),
    ("includes a header of playback/", "frame/panel.cpp", '#include "playback/frmplay.h"\n'),
    ("more than 600", "frame/panel.cpp", "\n" * 601),
]


def check(files):
    with tempfile.TemporaryDirectory() as src:
        for name, text in files.items():
            path = pathlib.Path(src, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, str(CHECKER), src], capture_output=True, text=True)


class CheckLayoutTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        result = check({"frame/panel.h": WINDOW % "    void setTitle(const QString &title);",
                        "frame/panel.cpp": '#include "frame/panel.h"\n#include "common/twips.h"\n'})
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_break_is_found(self):
        for problem, name, text in BREAKS:
            with self.subTest(text[-60:]):
                result = check({name: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(problem, result.stdout)


if __name__ == "__main__":
    unittest.main()
