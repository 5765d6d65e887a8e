// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "PitchShift.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sounds {

namespace {

// The pitch period at each 5 ms step, in samples, or 0 where the speech is not voiced.
std::vector<int> TrackPeriods(const Mono& x, int rate, int hop) {
    const int window = rate * 30 / 1000, shortest = rate / 300, longest = rate / 60;
    std::vector<int> periods;
    double loudest = 0.0;
    for (float s : x) loudest = std::max(loudest, double(std::fabs(s)));
    for (size_t start = 0; start < x.size(); start += size_t(hop)) {
        int best = 0;
        if (start + size_t(window + longest) < x.size()) {
            double energy = 0.0;
            for (int i = 0; i < window; ++i) energy += double(x[start + i]) * x[start + i];
            if (std::sqrt(energy / window) > loudest * 0.02) {
                double bestScore = 0.6;  // how alike two periods must be to count as voiced
                for (int lag = shortest; lag <= longest; ++lag) {
                    double c = 0.0, e1 = 0.0, e2 = 0.0;
                    for (int i = 0; i < window; ++i) {
                        const double a = x[start + i], b = x[start + i + lag];
                        c += a * b;
                        e1 += a * a;
                        e2 += b * b;
                    }
                    const double score = c / std::sqrt(e1 * e2 + 1e-20);
                    if (score > bestScore) {
                        bestScore = score;
                        best = lag;
                    }
                }
            }
        }
        periods.push_back(best);
    }
    // A lone voiced or unvoiced step between two of the other kind is a tracking slip.
    for (size_t i = 1; i + 1 < periods.size(); ++i)
        if ((periods[i] == 0) != (periods[i - 1] == 0) && (periods[i - 1] == 0) == (periods[i + 1] == 0))
            periods[i] = periods[i - 1] ? (periods[i - 1] + periods[i + 1]) / 2 : 0;
    return periods;
}

}  // namespace

Mono LowerPitch(const Mono& x, int rate, double factor) {
    const int hop = rate / 200;
    const std::vector<int> periods = TrackPeriods(x, rate, hop);
    auto periodAt = [&](double t) {
        const size_t i = std::min(periods.size() - 1, size_t(std::max(0.0, t) / hop));
        return periods[i];
    };
    // Analysis marks: one per pitch period on the largest peak of voiced speech, every 5 ms elsewhere.
    std::vector<double> marks;
    std::vector<int> markPeriods;
    for (double t = 0; t < double(x.size());) {
        const int period = periodAt(t);
        if (period > 0) {
            size_t peak = size_t(t);
            const size_t from = size_t(t), to = std::min(x.size(), size_t(t) + size_t(period));
            for (size_t i = from; i < to; ++i)
                if (std::fabs(x[i]) > std::fabs(x[peak])) peak = i;
            if (!marks.empty() && double(peak) - marks.back() < period * 0.5) peak = size_t(marks.back() + period);
            marks.push_back(double(peak));
            markPeriods.push_back(period);
            t = double(peak) + period * 0.5 + 1;
        } else {
            marks.push_back(t);
            markPeriods.push_back(0);
            t += hop;
        }
    }
    Mono out(x.size(), 0.0f);
    std::vector<float> weight(x.size(), 0.0f);
    size_t nearest = 0;
    for (double ts = 0; ts < double(x.size());) {
        while (nearest + 1 < marks.size() && std::fabs(marks[nearest + 1] - ts) < std::fabs(marks[nearest] - ts))
            ++nearest;
        const int period = markPeriods[nearest];
        const int half = period > 0 ? period : hop;  // a grain spans two periods (or two hops) around its mark
        const double centre = period > 0 ? marks[nearest] : ts;
        for (int k = -half; k < half; ++k) {
            const long src = long(std::lround(centre)) + k, dst = long(std::lround(ts)) + k;
            if (src < 0 || dst < 0 || size_t(src) >= x.size() || size_t(dst) >= out.size()) continue;
            const float w = float(0.5 + 0.5 * std::cos(kPi * k / half));
            out[size_t(dst)] += x[size_t(src)] * w;
            weight[size_t(dst)] += w;
        }
        ts += period > 0 ? period / factor : hop;
    }
    for (size_t i = 0; i < out.size(); ++i)
        if (weight[i] > 1e-3f) out[i] /= std::max(weight[i], 1.0f);
    return out;
}

}  // namespace sounds
