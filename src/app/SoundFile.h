// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// Opening a sound file from disk for the sound manager: the format (Ogg Vorbis, WAV, ...) is told by the
// file's content, never by its name. Only files OpenAL can take as they are are accepted: one or two
// channels, at least one frame.

#include <sndfile.h>
#include <string>
#include <vector>

struct SoundFileInfo {
    int channels = 0;
    int sampleRate = 0;
    long long frames = 0;
    int alFormat = 0;  // AL_FORMAT_MONO16 or AL_FORMAT_STEREO16
};

// Null when the file is missing, unreadable, empty or has a channel layout the game cannot play.
SNDFILE* OpenSoundFile(const std::string& path, SoundFileInfo& info);

// Reads up to `frames` interleaved 16-bit frames; with `loop`, wraps to the start at the end of the file
// so the block is filled without a gap. Returns the frames written (short only at the end of a file
// that does not loop, or on a read error).
long long ReadSoundFrames(SNDFILE* file, short* out, long long frames, int channels, bool loop);

// The longest effect decoded whole; a longer one is cut there. A damaged file may claim any length, or
// none at all (a truncated Ogg stream reports an unknown frame count), so the decoder never trusts it.
constexpr long long kMaxEffectSeconds = 60;

// Decodes the whole file into interleaved 16-bit samples by reading until its end, at most
// kMaxEffectSeconds of it. False when nothing could be read.
bool DecodeWholeSound(SNDFILE* file, const SoundFileInfo& info, std::vector<short>& samples);
