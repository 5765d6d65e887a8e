// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "Sequencer.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"
#include "Random.h"
#include "Reverb.h"

namespace sounds {

Stereo RenderSong(const Song& song) {
    const size_t length = song.LengthFrames();
    const size_t total = song.loop ? length : length + SecondsToFrames(song.tailSeconds);
    Stereo mix(total);
    Random random(song.name);
    const double framesPerBeat = song.SecondsPerBeat() * kSampleRate;
    for (const Part& part : song.parts) {
        for (const Note& note : part.notes) {
            const double hz = MidiToHz(note.pitch);
            Mono sound = RenderNote(part.instrument, hz, note.length * song.SecondsPerBeat(), random);
            // Every note eases in over two milliseconds: no onset clicks, and none at a loop's seam either.
            const size_t rise = std::min(sound.size(), SecondsToFrames(0.002));
            for (size_t i = 0; i < rise; ++i) sound[i] *= float(i) / float(rise);
            const size_t at = size_t(std::llround(note.beat * framesPerBeat));
            if (!song.loop && at >= total) continue;
            PanInto(mix, sound, song.loop ? at % length : at, part.gain * note.velocity, part.pan, song.loop);
        }
    }
    for (Mono* channel : {&mix.left, &mix.right}) {
        Biquad presence(Biquad::Shape::Peak, 3000.0, 0.6, song.presenceDb);
        if (song.loop) {  // run once round the loop first, so the filter starts the loop in the state it ends it
            Mono warm = *channel;
            presence.Run(warm);
        }
        presence.Run(*channel);
    }
    Reverb room(song.roomSize, song.damping);
    if (song.loop) {
        Stereo warmUp = mix;
        room.Process(warmUp, song.reverbWet);  // one round fills the room as the loop's end leaves it
    }
    room.Process(mix, song.reverbWet);
    // A song that does not loop starts from silence and fades whatever still rings at its very end.
    if (!song.loop) {
        const size_t rise = std::min(total, SecondsToFrames(0.005));
        for (size_t i = 0; i < rise; ++i) {
            const float g = float(i) / float(rise);
            mix.left[i] *= g;
            mix.right[i] *= g;
        }
        const size_t fade = std::min(total, SecondsToFrames(0.5));
        for (size_t i = 0; i < fade; ++i) {
            const float g = float(i) / float(fade);
            mix.left[total - 1 - i] *= g;
            mix.right[total - 1 - i] *= g;
        }
    }
    return mix;
}

}  // namespace sounds
