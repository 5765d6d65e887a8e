// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Counts the program's heap allocations (global operator new), so benchmarks can report them per frame.

#include <cstdint>

// Allocations made since the program started.
uint64_t HeapAllocationCount();
