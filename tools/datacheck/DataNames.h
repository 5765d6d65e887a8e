// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// The table of names the game's code looks up in its data files: per scene file, the level elements
// it finds (and whether they are clicked, which needs a body and a shape, and who gives them their
// button behavior), the elements it creates at run time from the file's registry; the fixed language
// codes with the printf arguments they are formatted with; the sounds and the fonts.

#include <cstddef>
#include <vector>

enum ButtonRule {
    kNotAButton,    // not clicked through a behavior
    kButtonInFile,  // the file must give it a button behavior (the code reads its click flag)
    kButtonByCode,  // the code attaches the behavior itself: the file must not
    kNoButton,      // hit-tested by the code, which plays its own click: no file button behavior
};

struct LevelElementName {
    const char* name;
    bool needsBody;
    ButtonRule button;
};

struct LevelElementList {
    const LevelElementName* names = nullptr;
    size_t count = 0;
};

enum ElementNeed { kAnyShown, kParticle, kFont };

struct ElementName {
    const char* name;  // null ends a list
    ElementNeed need;
    bool perLanguage = false;  // a picture with words: <name>_<language> for every other language too
};

struct SceneFileNames {
    const char* file;
    int level;                   // the level the code loads (dialogs: their number in global.xml)
    LevelElementList elements;   // level elements of that level
    const ElementName* created;  // elements created at run time from the file's registry
};

struct TextCode {
    const char* code;
    const char* arguments;  // printf conversions in order: "d" for %d, "s" for %s
};

struct SoundName {
    const char* name;
    const char* file;
};

struct FontName {
    const char* name;
};

const std::vector<SceneFileNames>& SceneFileTable();
const std::vector<TextCode>& TextCodeTable();
const std::vector<SoundName>& SoundTable();
const std::vector<FontName>& FontTable();

// How wide a text may be where the game draws it, in pixels of its font at scale 1. A code ending in
// '*' stands for every code that starts with the rest.
struct TextRoom {
    const char* code;
    const char* font;
    int width;
};

const std::vector<TextRoom>& TextRoomTable();

// A recap line: its label (left-aligned at the labels' column) and the widest value it shows
// (right-aligned at the values' column, or beside the money icon), which must not meet.
struct RecapLine {
    const char* code;
    const char* widestValue;
    bool besideIcon;
};
const std::vector<RecapLine>& RecapLineTable();
// The longest name a player can type, in wide letters, for the players' slots and the hall of fame.
inline constexpr const char* kLongestName = "Wilhelmina \xC3\x96zl\xC3\xBC";
inline constexpr const char* kLargestScore = "9999999";
inline constexpr const char* kRecapFont = "guifont";
inline constexpr const char* kListFont = "hobo14";
inline constexpr int kLineGap = 10;             // between a label and its value
inline constexpr int kPlayerSlotRoom = 280;     // a player's slot plate
inline constexpr int kHallOfFameRowRoom = 280;  // from the names' column to the scores' one
// What the options' language button (a wide plate) holds of a language's name, in hobo14.
inline constexpr int kLanguageButtonRoom = 205;

// A voice of the intro or the ending and the time its subtitle shows: it must have ended by then.
struct VoiceWindow {
    const char* name;
    const char* file;
    int fromMs, toMs;
};

const std::vector<VoiceWindow>& VoiceWindowTable();
