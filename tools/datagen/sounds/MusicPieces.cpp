// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#include "MusicPieces.h"

#include "Composer.h"

namespace sounds {

namespace {

// Writes the game's music as data: each piece is a Song with a tempo, a length in bars, room
// settings and a list of Parts, and each Part is one instrument's notes. A piece picks a key and,
// except for the short jingle, a progression of scale degrees, fills its parts through the Add
// functions or by pushing notes by hand, and copies the parts into the song last. Hand-written
// notes hold a start and a length in beats, a pitch and a strength. ComposeMusic picks the piece
// by name, and MusicNames lists the names it knows.
Part NewPart(Instrument instrument, float gain, float pan) { return Part{instrument, gain, pan, {}}; }

// The map: a calm walk through the valley. Harp over a soft pad, a flute singing above.
Song Map() {
    // Settings not assigned here, such as loop, tailSeconds and damping, keep the defaults Song
    // gives them. The pieces that must end set loop to false themselves.
    Song s;
    s.name = "musicmap";
    s.bpm = 76;
    s.bars = 32;
    s.roomSize = 0.75;
    s.reverbWet = 0.32f;
    const Key key = MajorKey(65);  // F
    // Sixteen chords, one per bar, so the 32 bars hold the progression exactly twice and the loop
    // point falls between two whole rounds. Entries are scale degrees counted from 0: in F, 0 is
    // F, 3 is B flat and 4 is C.
    const Progression chords = {0, 5, 3, 4, 0, 2, 3, 4, 5, 3, 0, 4, 1, 4, 0, 0};
    Part pad = NewPart(Instrument::Pad, 0.16f, 0.0f);
    AddChords(pad, key, chords, 4, 0, s.bars, -7, 1.0f);
    Part harp = NewPart(Instrument::Harp, 0.6f, -0.35f);
    // Offsets are scale steps, and the scale has seven notes, so -7 moves the part down one octave
    // whatever the key. Eight pattern entries of half a beat fill one bar of four beats.
    AddArpeggio(harp, key, chords, 4, 0, s.bars, -7, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 1.0);
    Part bass = NewPart(Instrument::Bass, 0.3f, 0.05f);
    AddBass(bass, key, chords, 4, 0, s.bars, -14, {{0, 0}, {2.5, 2}}, 1.4);
    Part flute = NewPart(Instrument::Flute, 0.24f, 0.2f);
    // Eight phrase letters of 4 bars each make 32 bars, the length of the song. Changing the
    // letters, the phrase length or s.bars means changing the others to match.
    AddMelody(flute, key, chords, 4, 0, "AABAACBA", 4, 2, 11, "map", 0.35);
    Part shaker = NewPart(Instrument::Shaker, 0.5f, 0.4f);
    // Eight steps of half a beat make a bar, with hits on steps 2 and 6, so at beats 1 and 3
    // counted from 0. The shaker waits until bar 8 and plays 24 bars, which ends it with the song
    // at bar 32.
    AddDrums(shaker, "..x...x.", 0.5, 4, 8, 24);
    // The list copies the parts, so this has to follow the last note added: a note pushed into a
    // local part afterwards would not reach the song, and a part left out of the list would not
    // sound.
    s.parts = {pad, harp, bass, flute, shaker};
    return s;
}

// First swap loop: bright and busy, marimba and glockenspiel on a steady beat.
Song Swap() {
    Song s;
    s.name = "musicswap";
    s.bpm = 112;
    s.bars = 48;
    s.roomSize = 0.5;
    s.reverbWet = 0.2f;
    const Key key = MajorKey(67);  // G
    // Eight chords go six times into 48 bars, so the loop closes on a finished round.
    const Progression chords = {0, 4, 5, 3, 0, 4, 3, 4};
    Part marimba = NewPart(Instrument::Marimba, 0.4f, -0.3f);
    AddArpeggio(marimba, key, chords, 4, 0, s.bars, -7, {0, 2, 1, 3, 0, 2, 1, 2}, 0.5, 0.5);
    Part bass = NewPart(Instrument::Bass, 0.3f, 0.0f);
    AddBass(bass, key, chords, 4, 0, s.bars, -14, {{0, 0}, {1.5, 0}, {2, 2}, {3, 1}}, 0.8);
    Part bells = NewPart(Instrument::Glocken, 0.5f, 0.25f);
    // Phrases here are 3 bars long, and 16 letters of 3 bars fill the 48 bars. Against an
    // eight-bar progression a phrase start meets the first chord again only every 24 bars, so a
    // repeated letter mostly falls on different chords.
    AddMelody(bells, key, chords, 4, 0, "AABAAABACCDCAABA", 3, 4, 13, "swap", 0.75);
    Part pad = NewPart(Instrument::Pad, 0.08f, 0.0f);
    AddChords(pad, key, chords, 4, 0, s.bars, -7);
    Part kick = NewPart(Instrument::Kick, 0.45f, 0.0f);
    AddDrums(kick, "X.......x.......", 0.25, 4, 0, s.bars);
    Part rim = NewPart(Instrument::Rim, 0.35f, 0.15f);
    // Sixteen steps of a quarter beat make a bar. Steps 4, 12 and 15 put the rim at beats 1, 3 and
    // 3.75, between the kicks at beats 0 and 2.
    AddDrums(rim, "....X.......X..x", 0.25, 4, 0, s.bars);
    Part shaker = NewPart(Instrument::Shaker, 0.15f, -0.4f);
    AddDrums(shaker, "x.X.x.X.x.X.x.X.", 0.25, 4, 0, s.bars);
    s.parts = {marimba, bass, bells, pad, kick, rim, shaker};
    return s;
}

// Second swap loop: lively too, with plucked strings and a celesta tune.
Song Swap2() {
    Song s;
    s.name = "musicswap2";
    s.bpm = 124;
    s.bars = 48;
    s.roomSize = 0.55;
    s.reverbWet = 0.22f;
    const Key key = MajorKey(62);  // D
    const Progression chords = {0, 3, 5, 4, 0, 3, 1, 4};
    Part pizz = NewPart(Instrument::Pizzicato, 0.8f, -0.35f);
    AddArpeggio(pizz, key, chords, 4, 0, s.bars, 0, {0, 1, 2, 1, 3, 1, 2, 1}, 0.5, 0.4);
    Part harp = NewPart(Instrument::Harp, 0.35f, 0.4f);
    // Four entries of a whole beat fill the bar, half the pace of the pizzicato, and the harp sits
    // an octave below it.
    AddArpeggio(harp, key, chords, 4, 0, s.bars, -7, {0, -99, 2, -99}, 1.0, 1.5);
    Part bass = NewPart(Instrument::Bass, 0.22f, 0.0f);
    AddBass(bass, key, chords, 4, 0, s.bars, -14, {{0, 0}, {1, 2}, {2, 0}, {3, 2}, {3.5, 1}}, 0.45);
    Part celesta = NewPart(Instrument::Celesta, 0.42f, 0.15f);
    AddMelody(celesta, key, chords, 4, 0, "ABABCCDBABAB", 4, 5, 14, "swap2", 0.6);
    Part kick = NewPart(Instrument::Kick, 0.4f, 0.0f);
    AddDrums(kick, "X.......X.......", 0.25, 4, 0, s.bars);
    Part brush = NewPart(Instrument::Brush, 0.4f, 0.1f);
    AddDrums(brush, "....X.......X...", 0.25, 4, 0, s.bars);
    Part shaker = NewPart(Instrument::Shaker, 0.15f, 0.45f);
    AddDrums(shaker, "xxXxxxXxxxXxxxXx", 0.25, 4, 0, s.bars);
    s.parts = {pizz, harp, bass, celesta, kick, brush, shaker};
    return s;
}

// The challenge: minor, fast and driving, timpani and brass over a pulsing bass.
Song Challenge() {
    Song s;
    s.name = "musicchallenge";
    s.bpm = 132;
    s.bars = 52;
    s.roomSize = 0.55;
    s.reverbWet = 0.2f;
    const Key key = HarmonicMinorKey(64);  // E minor with its raised seventh
    // The 52 bars are six rounds and a half: the last bar, 51, takes entry 3, which is degree 4.
    // That dominant chord, major because of the raised seventh, pulls back to the home chord when
    // the loop restarts.
    const Progression chords = {0, 0, 5, 4, 0, 3, 4, 4};
    Part pulse = NewPart(Instrument::Bass, 0.24f, 0.0f);
    AddBass(pulse, key, chords, 4, 0, s.bars, -14,
        {{0, 0}, {0.5, 0}, {1, 0}, {1.5, 3}, {2, 0}, {2.5, 0}, {3, 2}, {3.5, 0}}, 0.35);
    Part pizz = NewPart(Instrument::Pizzicato, 0.6f, -0.4f);
    AddArpeggio(pizz, key, chords, 4, 0, s.bars, -7, {0, 2, 3, 2}, 0.5, 0.3);
    Part strings = NewPart(Instrument::Strings, 0.12f, 0.3f);
    AddChords(strings, key, chords, 4, 0, s.bars, -7);
    Part brass = NewPart(Instrument::Brass, 0.38f, 0.1f);
    // The brass enters at bar 4, after the rhythm and strings have had four bars to themselves.
    AddMelody(brass, key, chords, 4, 4, "AABACCA ABA", 4, -3, 6, "challenge", 0.55);
    Part timpani = NewPart(Instrument::Timpani, 0.3f, -0.1f);
    for (int bar = 0; bar < s.bars; ++bar) {
        // The modulo repeats the eight chords over 52 bars. Taking 14 steps off the degree puts
        // the drum on the chord's root two octaves down: in bar 2, degree 5 becomes step -9.
        const int root = key.Pitch(chords[size_t(bar) % chords.size()] - 14);
        timpani.notes.push_back({bar * 4.0, 1.0, root, 1.0f});
        // Every second bar gets a softer pickup half a beat before the next downbeat. It lasts
        // 0.5, so it ends just as the next stroke begins.
        if (bar % 2 == 1) timpani.notes.push_back({bar * 4.0 + 3.5, 0.5, root, 0.6f});
    }
    Part kick = NewPart(Instrument::Kick, 0.28f, 0.0f);
    AddDrums(kick, "X.....x.X.....x.", 0.25, 4, 0, s.bars);
    Part brush = NewPart(Instrument::Brush, 0.4f, 0.2f);
    AddDrums(brush, "....X..x....X...", 0.25, 4, 0, s.bars);
    Part shaker = NewPart(Instrument::Shaker, 0.15f, -0.3f);
    AddDrums(shaker, "xXxXxXxXxXxXxXxX", 0.25, 4, 0, s.bars);
    s.parts = {pulse, pizz, strings, brass, timpani, kick, brush, shaker};
    return s;
}

// The hidden-object search: slow and mysterious, a dorian pad with a sparse celesta and far-away voices.
Song Hidden() {
    Song s;
    s.name = "musichidden";
    s.bpm = 66;
    s.bars = 24;
    s.roomSize = 0.9;
    // The only piece that sets its own damping, along with the largest room and the most reverb of
    // all the pieces.
    s.damping = 0.3;
    s.reverbWet = 0.42f;
    const Key key = DorianKey(62);  // D dorian
    // Degree 3 is G major here, since the dorian sixth, B, is natural; that chord gives the piece
    // its colour. Eight chords fit three times into 24 bars.
    const Progression chords = {0, 3, 0, 6, 0, 3, 4, 0};
    Part pad = NewPart(Instrument::Pad, 0.16f, 0.0f);
    AddChords(pad, key, chords, 4, 0, s.bars, -7);
    Part choir = NewPart(Instrument::Choir, 0.16f, -0.2f);
    AddChords(choir, key, chords, 4, 0, s.bars, 0, 0.8f);
    Part harp = NewPart(Instrument::Harp, 0.4f, -0.45f);
    AddArpeggio(harp, key, chords, 4, 0, s.bars, -7, {0, 2, 4, 3}, 1.0, 2.0);
    Part celesta = NewPart(Instrument::Celesta, 0.6f, 0.35f);
    AddMelody(celesta, key, chords, 4, 0, "ABACAB", 4, 4, 12, "hidden", 0.15);
    Part bass = NewPart(Instrument::Bass, 0.22f, 0.0f);
    AddBass(bass, key, chords, 4, 0, s.bars, -14, {{0, 0}}, 3.5);
    s.parts = {pad, choir, harp, celesta, bass};
    return s;
}

// The intro: an epic tale in C minor. A quiet opening, a rising middle, a storm, and a hopeful last chord.
Song Intro() {
    Song s;
    s.name = "musicintro";
    s.bpm = 84;
    s.bars = 27;
    s.loop = false;
    s.tailSeconds = 4.0;
    s.roomSize = 0.85;
    s.reverbWet = 0.35f;
    const Key key = MinorKey(60);                        // C minor
    // One entry for each of the 27 bars, 8 + 8 + 6 + 5, so nothing repeats. The timpani loop below
    // indexes it by bar without a modulo, so the list must not become shorter than s.bars.
    const Progression chords = {0, 5, 2, 6, 0, 5, 3, 6,  // the valley long ago
        0, 5, 2, 6, 3, 0, 6, 6,                          // its keeper and his peace
        0, 3, 0, 6, 5, 6,                                // the theft and the storm
        2, 6, 5, 6, 0};                                  // the call to the apprentice
    Part strings = NewPart(Instrument::Strings, 0.16f, -0.1f);
    AddChords(strings, key, chords, 4, 0, 26, -7);
    // The generated chords stop after bar 25. The last bar, starting at beat 104, is written by
    // hand here and for brass and bass, so that they hold one chord together for 3.5 beats.
    strings.notes.push_back({26 * 4.0, 3.5, key.Pitch(-7), 1.0f});
    strings.notes.push_back({26 * 4.0, 3.5, key.Pitch(-5), 1.0f});
    strings.notes.push_back({26 * 4.0, 3.5, key.Pitch(-3), 1.0f});
    Part harp = NewPart(Instrument::Harp, 0.45f, -0.4f);
    AddArpeggio(harp, key, chords, 4, 0, 16, -7, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 1.0);
    Part flute = NewPart(Instrument::Flute, 0.28f, 0.25f);
    // Two 4-bar phrases from bar 4 carry the flute through bar 11; choir, brass and timpani take
    // over at bar 12.
    AddMelody(flute, key, chords, 4, 4, "AB", 4, 2, 11, "intro-flute", 0.3);
    Part choir = NewPart(Instrument::Choir, 0.25f, 0.2f);
    AddChords(choir, key, chords, 4, 12, 15, 0);
    Part brass = NewPart(Instrument::Brass, 0.25f, 0.1f);
    AddMelody(brass, key, chords, 4, 12, "A", 4, -2, 7, "intro-brass", 0.3);
    AddMelody(brass, key, chords, 4, 22, "C", 4, 0, 9, "intro-brass", 0.25);
    brass.notes.push_back({26 * 4.0, 3.5, key.Pitch(0), 1.0f});
    Part bass = NewPart(Instrument::Bass, 0.3f, 0.0f);
    AddBass(bass, key, chords, 4, 8, 18, -14, {{0, 0}, {2, 0}, {3, 2}}, 1.2);
    bass.notes.push_back({26 * 4.0, 3.5, key.Pitch(-14), 1.0f});
    Part timpani = NewPart(Instrument::Timpani, 0.38f, 0.0f);
    for (int bar = 12; bar < 27; ++bar) {
        const int root = key.Pitch(chords[size_t(bar)] - 14);
        timpani.notes.push_back({bar * 4.0, 1.0, root, 1.0f});
        // The rolls begin one bar ahead of the storm's chords, which start at bar 16, and stop
        // before the call at bar 22. Eight strokes an eighth of a beat apart run from beat 3 to
        // 3.875 and swell from 0.35 to 0.77.
        if (bar >= 15 && bar < 22)  // the storm: rolls on the last beat
            for (int i = 0; i < 8; ++i)
                timpani.notes.push_back({bar * 4.0 + 3.0 + i * 0.125, 0.2, root, 0.35f + 0.06f * i});
    }
    Part kick = NewPart(Instrument::Kick, 0.35f, 0.0f);
    AddDrums(kick, "X.......X...X...", 0.25, 4, 16, 6);
    s.parts = {strings, harp, flute, choir, brass, bass, timpani, kick};
    return s;
}

// The ending: warm and thankful, a harp and a flute over strings, closing on the home chord.
Song Ending() {
    Song s;
    s.name = "musicend";
    s.bpm = 72;
    s.bars = 9;
    s.loop = false;
    s.tailSeconds = 3.5;
    s.roomSize = 0.8;
    s.reverbWet = 0.33f;
    const Key key = MajorKey(63);  // E flat
    const Progression chords = {0, 3, 5, 4, 0, 3, 1, 4, 0};
    Part strings = NewPart(Instrument::Strings, 0.14f, 0.0f);
    AddChords(strings, key, chords, 4, 0, 9, -7);
    Part harp = NewPart(Instrument::Harp, 0.5f, -0.35f);
    AddArpeggio(harp, key, chords, 4, 0, 8, -7, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 1.0);
    // Beat 32 is the start of bar 8, the last one. The arpeggio and the flute's two phrases cover
    // only bars 0 to 7, so harp and flute each get one held home note here, the flute an octave
    // higher.
    harp.notes.push_back({32.0, 3.0, key.Pitch(0), 1.0f});
    Part flute = NewPart(Instrument::Flute, 0.2f, 0.25f);
    AddMelody(flute, key, chords, 4, 0, "AB", 4, 2, 11, "ending", 0.3);
    flute.notes.push_back({32.0, 3.5, key.Pitch(7), 0.9f});
    Part bass = NewPart(Instrument::Bass, 0.28f, 0.0f);
    AddBass(bass, key, chords, 4, 0, 9, -14, {{0, 0}, {2, 2}}, 1.8);
    s.parts = {strings, harp, flute, bass};
    return s;
}

// The title jingle: a harp sweep up to a glockenspiel call and a bright held chord.
Song TitleJingle() {
    Song s;
    s.name = "intro";
    s.bpm = 100;
    s.bars = 2;
    s.loop = false;
    s.tailSeconds = 1.6;
    s.roomSize = 0.8;
    s.reverbWet = 0.35f;
    const Key key = MajorKey(60);  // C
    Part harp = NewPart(Instrument::Harp, 0.35f, -0.3f);
    // Fifteen scale steps, -7 to 7, climb two octaves from C to C. The last starts at beat 1.75,
    // just before the bells come in at beat 2, and the strength grows from 0.6 to 0.88.
    for (int i = 0; i < 15; ++i) harp.notes.push_back({i * 0.125, 1.5, key.Pitch(-7 + i), 0.6f + 0.02f * i});
    Part bells = NewPart(Instrument::Glocken, 0.35f, 0.25f);
    // Read together with the start times below, entry by entry, so both arrays need the same five
    // entries. The steps spell G, C, E, G, C, and the last, at full strength, lands on beat 4 with
    // the held chord.
    const int call[] = {4, 7, 9, 11, 14};
    const double at[] = {2.0, 2.5, 3.0, 3.5, 4.0};
    for (int i = 0; i < 5; ++i) bells.notes.push_back({at[i], 0.5, key.Pitch(call[i]), i == 4 ? 1.0f : 0.8f});
    Part strings = NewPart(Instrument::Strings, 0.2f, 0.0f);
    for (int step : {-7, -5, -3, 0}) strings.notes.push_back({4.0, 3.8, key.Pitch(step), 1.0f});
    Part celesta = NewPart(Instrument::Celesta, 0.25f, -0.2f);
    for (int step : {7, 9, 11}) celesta.notes.push_back({4.0, 2.0, key.Pitch(step), 0.8f});
    Part timpani = NewPart(Instrument::Timpani, 0.35f, 0.0f);
    timpani.notes.push_back({4.0, 1.0, key.Pitch(-14), 1.0f});
    s.parts = {harp, bells, strings, celesta, timpani};
    return s;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new piece needs its name here, in its own s.name and in ComposeMusic, spelled the
// same.
const std::vector<std::string>& MusicNames() {
    static const std::vector<std::string> names = {
        "musicmap", "musicswap", "musicswap2", "musicchallenge", "musichidden", "musicintro", "musicend", "intro"};
    return names;
}

// Names must match exactly: "intro" is the title jingle and "musicintro" the long introduction. A
// match replaces the whole song; an unknown name returns false and leaves the caller's song as it
// was.
bool ComposeMusic(const std::string& name, Song& song) {
    if (name == "musicmap") song = Map();
    else if (name == "musicswap") song = Swap();
    else if (name == "musicswap2") song = Swap2();
    else if (name == "musicchallenge") song = Challenge();
    else if (name == "musichidden") song = Hidden();
    else if (name == "musicintro") song = Intro();
    else if (name == "musicend") song = Ending();
    else if (name == "intro") song = TitleJingle();
    else return false;
    return true;
}

}  // namespace sounds
