#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Every #include of the project's own headers goes the way that the table
"Which folder includes which" of docs/code.md allows. The one include path,
the top of the tree, would let any file include any header. Every line is
read, so that an include inside an #if block counts as well.
Usage: include_direction_test.py SOURCE_DIRECTORY"""
import os
import posixpath
import re
import sys
from pathlib import Path

SOURCE_FOLDERS = ("bench", "cli", "core", "platform", "report", "sheet", "tests", "ui")
SOURCE_SUFFIXES = (".c", ".cpp", ".h", ".in", ".rc")
SKIPPED_FOLDERS = {"node_modules", "__pycache__"}
TABLE_HEADING = "## Which folder includes which"
TABLE_ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|(.*)\|\s*$")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


class TableError(Exception):
    pass


def read_table(code_md):
    """Each folder of the table with the folders it may include besides itself."""
    lines = code_md.read_text(encoding="utf-8").splitlines()
    if TABLE_HEADING not in lines:
        raise TableError(f"{code_md}: no section '{TABLE_HEADING}'")
    table = {}
    for line in lines[lines.index(TABLE_HEADING) + 1:]:
        if line.startswith("#"):
            break
        row = TABLE_ROW.match(line)
        if row:
            table[row.group(1)] = set(re.findall(r"`([^`]+)`", row.group(2)))
    if not table:
        raise TableError(f"{code_md}: the section '{TABLE_HEADING}' has no table")
    for folder, allowed in table.items():
        if unknown := allowed - table.keys():
            raise TableError(f"{code_md}: {folder} may include {', '.join(sorted(unknown))}, "
                             "which has no row")
    return table


def cycle_in(table):
    """A folder that reaches itself through the table's rows, or None."""
    def reaches(start, folder, seen):
        for next_folder in table[folder] - seen:
            if next_folder == start or reaches(start, next_folder, seen | {next_folder}):
                return True
        return False
    return next((folder for folder in sorted(table) if reaches(folder, folder, set())), None)


class Rules:
    """A folder of tests/ that has no row of its own stands for the folder it
    mirrors: tests/X may include X, what X may, and tests/support."""

    def __init__(self, table):
        self.table = table
        mirrors = {"tests/" + folder for folder in table if not folder.startswith("tests/")}
        self.folders = sorted(table.keys() | mirrors, key=len, reverse=True)

    def folder_of(self, path):
        """The longest folder of the table, or of its mirrors, that holds path."""
        return next((folder for folder in self.folders if path.startswith(folder + "/")), None)

    def allowed(self, folder):
        if folder in self.table:
            return self.table[folder] | {folder}
        mirrored = folder.removeprefix("tests/")
        return self.table[mirrored] | {mirrored, folder, "tests/support"}


def source_files(root):
    for top in SOURCE_FOLDERS:
        for folder, subfolders, files in os.walk(root / top):
            subfolders[:] = sorted(set(subfolders) - SKIPPED_FOLDERS)
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield (Path(folder) / name).relative_to(root).as_posix()


def included_path(root, path, quoted, name):
    """The header's path from the top of the tree, as the compiler finds it: a
    quoted name beside the including file first. A header that is not in the
    source tree (core/version.h is made in the build tree) counts as the one
    its name gives."""
    if quoted:
        beside = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
        if (root / beside).is_file():
            return beside
    return posixpath.normpath(name)


def violations(root):
    """Messages, one for each include against the table, and the number of
    the project's includes read."""
    rules = Rules(read_table(root / "docs" / "code.md"))
    if folder := cycle_in(rules.table):
        return [f"docs/code.md: {folder} may include itself through other folders"], 0
    found = []
    read = 0
    for path in source_files(root):
        folder = rules.folder_of(path)
        lines = (root / path).read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            include = INCLUDE.match(line)
            if not include:
                continue
            quoted = include.group(1) is not None
            header = included_path(root, path, quoted, include.group(1) or include.group(2))
            target = rules.folder_of(header)
            if not quoted and target is None:
                continue  # a system header
            read += 1
            where = f"{path}:{number}: {line.strip()}"
            if folder is None:
                found.append(f"{where}: no row of the table holds {posixpath.dirname(path)}")
            elif target is None:
                found.append(f"{where}: {header} lies in no folder of the table")
            elif target not in rules.allowed(folder):
                others = sorted(rules.allowed(folder) - {folder})
                found.append(f"{where}: {folder} may not include {target} "
                             f"(it may include {', '.join(others) or 'only itself'})")
    return found, read


def main():
    root = Path(sys.argv[1])
    try:
        found, read = violations(root)
    except TableError as error:
        sys.exit(str(error))
    if found:
        sys.exit("includes against docs/code.md, 'Which folder includes which':\n  "
                 + "\n  ".join(found))
    if read == 0:
        sys.exit(f"no #include of the project's headers found under {root}")


if __name__ == "__main__":
    main()
