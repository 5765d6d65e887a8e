// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "MemoryWatch.h"

#include <malloc.h>
#include <cstdio>
#include <cstring>

namespace {

// Takes the field name without its colon and returns -1 when the file cannot be opened or the
// field has no readable number.
int64_t StatusKiB(const char* field) {
    FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1;
    char line[256];
    int64_t value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            long long kib = 0;
            if (std::sscanf(line + length + 1, "%lld", &kib) == 1) value = kib;
            break;
        }
    std::fclose(file);
    return value;
}

// Fits a least-squares line with time in hours, so the slope is per hour. Samples of 1000 KiB at
// 60 min and 1500 KiB at 120 min give (2 * 4000 - 3 * 2500) / (2 * 5 - 9) = 500.
double Slope(const std::vector<MemorySample>& samples, int64_t MemorySample::*field) {
    if (samples.size() < 2) return 0.0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const MemorySample& s : samples) {
        const double x = s.minutes / 60.0, y = static_cast<double>(s.*field);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(samples.size());
    const double d = n * sxx - sx * sx;
    // The divisor is zero when all samples share one time, and then no slope exists.
    return d > 0 ? (n * sxy - sx * sy) / d : 0.0;
}

}  // namespace

MemorySample MemoryWatch::Take(double minutes) {
    MemorySample s;
    s.minutes = minutes;
    s.rssKiB = StatusKiB("VmRSS");
    const struct mallinfo2 info = mallinfo2();
    // Mapped blocks are counted apart from the arena, so both are added before bytes become KiB.
    s.heapKiB = static_cast<int64_t>((info.uordblks + info.hblkhd) / 1024);
    return s;
}

void MemoryWatch::Add(const MemorySample& sample, double warmUpMinutes) {
    // The first sample kept here becomes the baseline.
    if (sample.minutes >= warmUpMinutes) counted.push_back(sample);
}

void MemoryWatch::Slopes(double& rssPerHour, double& heapPerHour) const {
    rssPerHour = Slope(counted, &MemorySample::rssKiB);
    heapPerHour = Slope(counted, &MemorySample::heapKiB);
}
