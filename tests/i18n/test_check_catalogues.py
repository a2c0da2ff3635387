"""The catalogue check finds each kind of fault in a small catalogue, and passes a sound one."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_catalogues  # noqa: E402

UI = """<ui version="4.0"><class>TWin</class>
<widget class="QDialog" name="TWin">
 <widget class="QPushButton" name="a"><property name="text"><string>&amp;Start</string></property></widget>
 <widget class="QPushButton" name="b"><property name="text"><string>S&amp;top</string></property></widget>
</widget></ui>"""


def catalogue(*messages):
    body = "".join(f"<message><source>{s}</source><translation{' type=%r' % k if k else ''}>{t}"
                   "</translation></message>" for s, t, k in messages)
    return f'<TS version="2.1" language="de_DE"><context><name>TWin</name>{body}</context></TS>'


class CheckCatalogues(unittest.TestCase):
    def problems(self, *messages):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "TWin.ui"), "w") as file:
                file.write(UI)
            path = os.path.join(folder, "tesmo_de.ts")
            with open(path, "w") as file:
                file.write(catalogue(*messages))
            return check_catalogues.check_file(path, check_catalogues.key_groups(folder))

    def test_sound_catalogue_passes(self):
        self.assertEqual(self.problems(("&amp;Start", "St&amp;art", None),
                                       ("S&amp;top", "S&amp;topp", None),
                                       ("%1: %2", "%1 : %2", None)), [])

    def test_faults(self):
        cases = {
            "unfinished": [("Score", "Punkte", "unfinished")],
            "obsolete": [("Score", "Punkte", "obsolete")],
            "vanished": [("Score", "Punkte", "vanished")],
            "empty": [("Score", "", None)],
            "lost placeholder": [("%1 is up to date.", "ist aktuell.", None)],
            "lost printf placeholder": [("Tesmo v%d.%d", "Tesmo v%d", None)],
            "lost access key": [("&amp;Start", "Start", None)],
            "two access keys": [("&amp;Start", "&amp;St&amp;art", None)],
            "duplicated access key": [("&amp;Start", "&amp;Starten", None),
                                      ("S&amp;top", "&amp;Stopp", None)],
            "other line breaks": [("a\nb", "a b", None)],
        }
        for fault, messages in cases.items():
            with self.subTest(fault):
                self.assertNotEqual(self.problems(*messages), [])


if __name__ == "__main__":
    unittest.main()
