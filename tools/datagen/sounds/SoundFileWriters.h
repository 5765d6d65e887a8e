// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Encoders of the generated sounds: Ogg Vorbis with a fixed stream serial (the same samples give the same bytes),
// 16-bit PCM WAV, and a decoder that reads an encoded file back to check its peaks.
#include <cstdint>
#include <string>
#include <vector>

#include "AudioBuffers.h"

namespace sounds {

using Bytes = std::vector<uint8_t>;

// quality is libvorbis's VBR quality, -0.1 .. 1.0.
bool EncodeOggVorbis(const std::vector<const Mono*>& channels, uint32_t serial, float quality, Bytes& out);

// Largest absolute sample of the decoded stream, and its length in frames.
bool DecodeOggPeak(const Bytes& ogg, float& peak, size_t& frames);

Bytes EncodeWav16(const Mono& samples);

// Writes next to the target, then renames, so an interrupted build never leaves half a file.
bool WriteFileAtomically(const std::string& path, const Bytes& bytes);

}  // namespace sounds
