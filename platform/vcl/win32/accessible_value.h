// SPDX-FileCopyrightText: 2026 The Tarvelo developers
// SPDX-License-Identifier: MIT
#pragma once

class TPanel;

// A panel that shows a value is described anew with each caption it shows.
void DescribeValue(const TPanel& panel);
