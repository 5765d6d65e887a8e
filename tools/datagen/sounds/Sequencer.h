// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The music sequencer: a song is parts of notes on a beat grid, each part played by one instrument at its own
// level and place in the stereo field, mixed and put in a room.
#include <string>
#include <vector>

#include "AudioBuffers.h"
#include "Instruments.h"

namespace sounds {

struct Note {
    double beat;    // start, in beats from the song's start
    double length;  // held, in beats
    int pitch;      // MIDI note number
    float velocity = 1.0f;
};

struct Part {
    Instrument instrument;
    float gain;
    float pan;
    std::vector<Note> notes;
};

struct Song {
    std::string name;  // seeds the random voices
    double bpm = 90.0;
    int beatsPerBar = 4;
    int bars = 16;
    bool loop = true;          // a loop wraps every tail onto its start; otherwise the song rings out
    double tailSeconds = 3.0;  // how long a song that does not loop rings after its last bar
    double roomSize = 0.6, damping = 0.4;
    float reverbWet = 0.25f;
    double presenceDb = 4.0;  // lift around 3 kHz, so the tunes and the attacks sparkle over the warm voices
    std::vector<Part> parts;

    double SecondsPerBeat() const { return 60.0 / bpm; }
    size_t LengthFrames() const { return SecondsToFrames(bars * beatsPerBar * SecondsPerBeat()); }
};

// Renders every part. A loop is exactly LengthFrames() long and its end runs on into its start with no seam:
// notes ringing past the end come back at the start, and the room is heard as it sounds after one round.
Stereo RenderSong(const Song& song);

}  // namespace sounds
