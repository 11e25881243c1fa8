#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""include_direction_test's reading of an include, and the table of
docs/code.md as it stands, on trees of one file each: the includes that must
be refused are, and the ones the layers need pass."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import include_direction_test  # noqa: E402

# The including file, its text, and the refusal expected (None: allowed).
# Included headers are made in the tree, so that a refusal is the table's.
CASES = [
    ("core/a.cpp", '#include "cli/batch.h"', "core may not include cli"),
    ("core/a.cpp", '#if defined(_WIN32)\n#  include "cli/batch.h"\n#endif',
     "core may not include cli"),
    ("core/a.cpp", '#include "../cli/batch.h"', "core may not include cli"),
    ("core/a.cpp", "#include <cli/batch.h>", "core may not include cli"),
    ("core/a.cpp", '#include "b.h"', None),
    ("platform/rtl/a.cpp", '#include "core/b.h"', "platform/rtl may not include core"),
    ("cli/a.cpp", '#include "core/version.h"', None),
    ("cli/a.cpp", '#include "report/b.h"', None),
    ("cli/a.cpp", '#include "windows.h"', "windows.h lies in no folder"),
    ("report/a.cpp", '#include "cli/b.h"', "report may not include cli"),
    ("sheet/a.cpp", '#include "cli/b.h"', "sheet may not include cli"),
    ("sheet/a.cpp", '#include "report/b.h"', None),
    ("ui/a.cpp", '#include "sheet/b.h"', "ui may not include sheet"),
    ("ui/a.cpp", '#include "platform/vcl/qt/b.h"', "ui may not include platform/vcl/qt"),
    ("platform/vcl/a.cpp", '#include "platform/vcl/web/b.h"',
     "platform/vcl may not include platform/vcl/web"),
    ("platform/vcl/win32/a.cpp", '#include "platform/vcl/web/b.h"',
     "platform/vcl/win32 may not include platform/vcl/web"),
    ("platform/vcl/qt/a.cpp", '#include "platform/vcl/b.h"', None),
    ("tests/report/a_test.cpp", '#include "report/b.h"', None),
    ("tests/core/a_test.cpp", '#include "tests/support/b.h"', None),
    ("tests/core/a_test.cpp", '#include "report/b.h"', "tests/core may not include report"),
    ("tests/platform/vcl/shared/a_test.cpp", '#include "platform/vcl/qt/b.h"',
     "tests/platform/vcl/shared may not include platform/vcl/qt"),
    ("tests/a_test.cpp", '#include "core/b.h"', "no row of the table holds tests"),
]


class IncludeDirectionTest(unittest.TestCase):
    def test_each_include_as_the_table_says(self):
        for path, text, refusal in CASES:
            with self.subTest(path=path, text=text), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                (root / "docs").mkdir()
                shutil.copy(HERE.parent / "docs" / "code.md", root / "docs")
                for made in (path, "cli/batch.h", "core/b.h", "report/b.h", "cli/b.h",
                             "sheet/b.h", "tests/support/b.h", "platform/vcl/b.h",
                             "platform/vcl/qt/b.h", "platform/vcl/web/b.h"):
                    (root / made).parent.mkdir(parents=True, exist_ok=True)
                    (root / made).write_text(text + "\n" if made == path else "")
                found, read = include_direction_test.violations(root)
                self.assertEqual(read, 1, f"the include was not read: {found}")
                if refusal is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(refusal, found[0])
                    self.assertTrue(found[0].startswith(f"{path}:"), found[0])

    def test_a_table_that_turns_back_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "docs").mkdir()
            table = (HERE.parent / "docs" / "code.md").read_text(encoding="utf-8")
            turned = table.replace("| `core` | `platform/rtl` |", "| `core` | `platform/rtl`, `cli` |")
            self.assertNotEqual(turned, table, "the table has no row for core")
            (root / "docs" / "code.md").write_text(turned, encoding="utf-8")
            found, _ = include_direction_test.violations(root)
            self.assertEqual(len(found), 1, found)
            self.assertIn("may include itself through other folders", found[0])


if __name__ == "__main__":
    unittest.main()
