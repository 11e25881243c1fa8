#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Writes the site's service worker: the template with the version, a digest
of every file of the site and their list (the folder's own address included).
make_service_worker.py TEMPLATE VERSION SITE_FOLDER"""
import hashlib
import json
import os
import sys


def main(template, version, site):
    names = sorted(name for name in os.listdir(site) if name != "sw.js")
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as file:
            digest.update(file.read())
    worker = open(template, encoding="utf-8").read()
    worker = worker.replace("@VERSION@", version).replace("@DIGEST@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + names))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as out:
        out.write(worker)


if __name__ == "__main__":
    main(*sys.argv[1:])
