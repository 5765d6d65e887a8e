// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The process's memory as the soak reports it: resident set from the kernel, heap in use from the C
// library, and the growth of both after the warm-up.

#include <cstdint>
#include <vector>

struct MemorySample {
    double minutes = 0.0;  // wall time since the start
    int64_t rssKiB = 0;    // VmRSS
    int64_t heapKiB = 0;   // malloc'd and still in use (arena plus mapped blocks)
};

class MemoryWatch {
public:
    static MemorySample Take(double minutes);

    // Keeps a sample; those taken before warmUpMinutes are shown but not counted for growth.
    void Add(const MemorySample& sample, double warmUpMinutes);
    bool HasBaseline() const { return !counted.empty(); }
    const MemorySample& Baseline() const { return counted.front(); }
    // Least-squares slope of the counted samples, KiB per hour, for the resident set and the heap.
    void Slopes(double& rssPerHour, double& heapPerHour) const;
    const std::vector<MemorySample>& Counted() const { return counted; }

private:
    std::vector<MemorySample> counted;
};
