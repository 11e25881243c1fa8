// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

class TPanel;

// Gives a panel that shows a value the description of what it shows now, and
// keeps it for the next announcement; nothing for other panels.
void DescribeValue(const TPanel& panel);

// Announces the values through the page's live region when they differ from
// those last announced; the event loop calls it after each event.
void AnnounceValues();
