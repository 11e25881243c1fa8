# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""The accessibility tree of the running Tarvelo, as AT-SPI gives it to every
assistive technology: roles, names, descriptions, relations, and the
notification that tells the new lengths."""
import unittest

import pyatspi

from desktop_session import CAPTION, EXECUTABLE, Program, wait_for

EDITS = {  # name: description, for the edits in order of place
    "Felni belső (effektív) átmérője (ERD)": "mm",
    "Küllők száma (n)": "db",
    "Karima középvonaltól mért távolsága (W), bal": "mm",
    "Karima középvonaltól mért távolsága (W), jobb": "mm",
    "Küllőlyuk-kör átmérője (d), bal": "mm",
    "Küllőlyuk-kör átmérője (d), jobb": "mm",
    "Küllőlyuk átmérője (S)": "mm",
    "Keresztezés száma, bal": "",
    "Keresztezés száma, jobb": "",
    "Nipple hossz, bal": "mm",
    "Nipple hossz, jobb": "mm",
}


def targets(node, relation):
    return [r.getTarget(i).name for r in node.getRelationSet()
            if r.getRelationType() == relation for i in range(r.getNTargets())]


class AccessibilityTreeTest(unittest.TestCase):
    def setUp(self):
        self.program = Program(EXECUTABLE)
        self.addCleanup(self.program.stop)

    def test_the_window_is_a_frame_named_by_its_caption(self):
        frames = [n for n in self.program.app if n.getRoleName() == "frame"]
        self.assertEqual([f.name for f in frames], [CAPTION])

    def test_every_focusable_control_has_its_own_name(self):
        focusable = [n for n in self.program.nodes()
                     if n.getState().contains(pyatspi.STATE_FOCUSABLE)]
        names = [n.name for n in focusable]
        self.assertEqual(len(names), 12, names)
        self.assertNotIn("", names)
        self.assertEqual(len(set(names)), 12, names)

    def test_edits_are_named_by_their_labels_and_described_by_their_units(self):
        edits = self.program.edits()
        self.assertEqual([(e.name, e.description) for e in edits], list(EDITS.items()))

    def test_label_panels_are_labels_for_their_edits(self):
        labels = {n.name: n for n in self.program.nodes() if n.getRoleName() == "label"}
        expected = {
            "Felni belső (effektív)  ": ["Felni belső (effektív) átmérője (ERD)"],
            "átmérője (ERD): ": ["Felni belső (effektív) átmérője (ERD)"],
            "mért távolsága (W): ": ["Karima középvonaltól mért távolsága (W), bal",
                                     "Karima középvonaltól mért távolsága (W), jobb"],
            "Keresztezés száma: ": ["Keresztezés száma, bal", "Keresztezés száma, jobb"],
            "Küllők számolt hossza: ": ["279,8", "279,8"],
        }
        for label, edits in expected.items():
            self.assertEqual(sorted(targets(labels[label], pyatspi.RELATION_LABEL_FOR)),
                             sorted(edits), label)

    def test_new_lengths_reach_the_result_descriptions_and_the_notification(self):
        p = self.program
        p.retype(2, "20")  # the left flange distance
        wait_for(lambda: p.results() == ["278,2", "278,2"], "the lengths for W 20")
        results = [n for n in p.nodes() if n.getRoleName() == "label" and n.name == "278,2"]
        self.assertEqual(sorted(n.description for n in results),
                         ["Küllők számolt hossza, bal: 278,2 mm",
                          "Küllők számolt hossza, jobb: 278,2 mm"])
        notification = wait_for(
            lambda: [n for n in p.frame() if n.getRoleName() == "notification"
                     and "278,2" in n.name], "the notification of the new lengths")[0]
        self.assertEqual(notification.name, "Küllők számolt hossza, bal: 278,2 mm; "
                                            "Küllők számolt hossza, jobb: 278,2 mm")


if __name__ == "__main__":
    unittest.main()
