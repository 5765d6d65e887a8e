// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Inputs for the bounded fuzz runs of the loaders: random bytes and mutations of good files, from a
// fixed seed so a failure repeats. SERAVIN_FUZZ_ITERATIONS runs longer by hand.

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

inline int FuzzIterations(int byDefault) {
    if (const char* text = std::getenv("SERAVIN_FUZZ_ITERATIONS")) {
        const int n = std::atoi(text);
        if (n > 0) return n;
    }
    return byDefault;
}

class FuzzInput {
public:
    explicit FuzzInput(uint32_t seed) : random(seed) {}

    // A bound of 0 or less yields 0 without a draw, which keeps the modulo from dividing by zero.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<uint32_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

    std::string RandomBytes(int maxLength) {
        std::string bytes(static_cast<size_t>(Below(maxLength + 1)), '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        return bytes;
    }

    // A few byte flips, overwrites with telling values, cuts, insertions or deletions.
    std::string Mutate(std::string bytes, const char* alphabet = nullptr) {
        const int edits = 1 + Below(8);
        for (int e = 0; e < edits; ++e) {
            const size_t at = bytes.empty() ? 0 : static_cast<size_t>(Below(static_cast<int>(bytes.size())));
            switch (Below(6)) {
            case 0:
                if (!bytes.empty()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
                break;
            case 1:
                if (bytes.size() >= at + 4) {
                    static const int32_t telling[] = {
                        0, -1, 1, 3, 4, 7, 49, 50, 51, 299, 300, 2147483647, -2147483647 - 1, 0x41414141};
                    const int32_t value = telling[Below(sizeof telling / sizeof telling[0])];
                    for (int b = 0; b < 4; ++b)
                        bytes[at + static_cast<size_t>(b)] = static_cast<char>(value >> (8 * b));
                }
                break;
            case 2: bytes.resize(at); break;
            case 3: {
                const char c = alphabet ? alphabet[Below(static_cast<int>(std::char_traits<char>::length(alphabet)))]
                                        : static_cast<char>(random());
                bytes.insert(at, 1 + static_cast<size_t>(Below(3)), c);
                break;
            }
            case 4:
                if (!bytes.empty()) bytes.erase(at, 1 + static_cast<size_t>(Below(16)));
                break;
            default:
                if (!bytes.empty() && bytes.size() < 200000) {
                    const size_t from = static_cast<size_t>(Below(static_cast<int>(bytes.size())));
                    bytes.insert(at, bytes.substr(from, 1 + static_cast<size_t>(Below(64))));
                }
                break;
            }
        }
        return bytes;
    }

private:
    std::mt19937 random;
};
