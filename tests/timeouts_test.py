#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvelo developers
# SPDX-License-Identifier: MIT
"""Every CTest test of the build has a TIMEOUT of its own: without one CTest
waits about 116 days, so a test that hangs would hold the run until the CI's
own limit. Reads the tests as CTest lists them, the discovered cases included.
Usage: timeouts_test.py BUILD_DIRECTORY"""
import json
import subprocess
import sys

listing = subprocess.run(["ctest", "--test-dir", sys.argv[1], "--show-only=json-v1"],
                         capture_output=True, text=True, check=True)
without = [test["name"] for test in json.loads(listing.stdout)["tests"]
           if not any(p["name"] == "TIMEOUT" and float(p["value"]) > 0
                      for p in test.get("properties", []))]
if without:
    sys.exit("tests without a TIMEOUT:\n  " + "\n  ".join(without))
