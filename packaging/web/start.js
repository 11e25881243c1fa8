// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
// The start page has no script of its own; make_page.py adds the worker's registration.
