// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Seravin II developers
// Licensed under the GNU General Public License, version 3 or later; see COPYING.
#pragma once
// What the board tells its view: a list of plain events per frame. The view turns them into level
// elements, sounds, statistics and counters. The list has a fixed capacity and is reused, so steady
// play allocates nothing.

#include "board/rules/BoardCodes.h"

#include <cstdint>

enum class BoardEventType : uint8_t {
    // Pictures (cell = column/row; the cell's piece motion holds where the picture is).
    PictureCreated,     // a = kind, b = rocket direction, f = fade-in start delay (ms), flag = initial piece
    PictureReleased,    // a = picture id: release that picture
    PicturesExchanged,  // the pictures of cell and cell2 change places (each gets its new piece)
    PictureAnimation,   // a = animation (0 still, 1 idle, 2 turning), b = kind to show (a reshuffle changes it)
    PieceLanded,        // play "fall"; flag = from a fall (small bounce)
    // Explosions and effects.
    PieceExploded,    // a = kind; flag = animated explosion ("explo1", else "explo1png"), layer 5, scale 0.6
    Fragment,         // a = kind; x, y = linear velocity, f = angular velocity; b = fragment index this check
    FragmentsToCell,  // a = colour: every flying fragment of that colour flies to cell (a special was made)
    Effect,           // name at cell, fading: a = layer, f = scale, b = start delay ms
    Storm,            // lightning from cell (the spell piece) to cell2, b = index of the target
    Halo,             // "halobomb" at cell
    RocketFlight,     // "Pd" flies off from cell, a = direction
    ComboPicture,     // name ("combo1" scale f, or "combomatch") at x, y
    BoardPulse,       // the camera's thump
    ShockWave,        // a = mode (0 small, 1 large), x, y = centre
    // Scoring and rewards.
    Points,       // a = points (popup "pt5", "pt10", "pt15", "pt30"), flag = doubled
    MoneyGained,  // a = money, a coin flies from cell to the money display
    Sound,        // name, volume 0.5; flag = looped
    // Obstacles.
    BackChanged,     // a = old code, b = new code
    FrontChanged,    // a = old code, b = new code; f = sideways offset of a falling chain
    EarthEdges,      // a = edge value 0..15 (0: hidden)
    EarthCracked,    // "animcracks" on cell
    SpecialMade,     // a = kind
    StatuetteFound,  // the "Pe" pair rises from cell
    CageFreed,       // the "luminos" pair leaves cell
    // Play.
    SelectionShown,  // markers on cell
    SelectionHidden,
    HintShown,  // cell, a = direction (1 from above, 2 from below, 3 from the left, 4 from the right, 5 special)
    HintHidden,
    ButtonUsed,          // the press was used: clear the application's button-down state
    NoMoreMovesStarted,  // pictures fade out with the per-cell delay; "nomoremoves" shows
    Reshuffled,          // pictures white and fade back in; "nomoremoves" leaves
    NoMoreMovesEnded,
    BoardStuck,        // neither stable nor changing for 10 s: the swaps were ended (StuckPicture() shows it)
    Counter,           // a = BoardCounter, b = amount
    ChallengeChanged,  // moves left or statuettes left changed: refresh the challenge line
    EndFlag,           // a = BoardEndFlag that was just set
    Alert,             // name = message text (caption "Alert")
};

// Player counters and level statistics the board raises.
enum class BoardCounter : int32_t {
    kCombos = 0,      // player: fourth cascades
    kMatchCount = 1,  // player: matches made by a swap
    kSpellsUsed = 2,  // player: special pieces set off
    kRockets = 3,     // player: rockets launched
    kChains = 4,      // player: chains broken
    kStatues = 5,     // player: statuettes found
    kCages = 6,       // player: cages freed
    kMatches = 7,     // level statistics: matches
    kTiles = 8,       // level statistics: floor tiles cleared
};
constexpr int kBoardCounterCount = 9;

enum class BoardEndFlag : int32_t {
    kLevelComplete = 0,
    kMovesRanOut = 1,  // "counterend"
    kTimeUp = 2,
    kPuzzleFailed = 3,  // "puzzlefailed"
    kNoMoreMoves = 4,
};

struct BoardEvent {
    BoardEventType type;
    bool flag;
    int8_t column;
    int8_t row;
    int8_t column2;
    int8_t row2;
    int32_t a;
    int32_t b;
    float x;
    float y;
    float f;
    const char* name;  // a static string: sound, element or message

    // a and b as the codes the event type says they carry (the board wrote them from codes).
    template <class Code>
    Code CodeA() const {
        return static_cast<Code>(a);
    }
    template <class Code>
    Code CodeB() const {
        return static_cast<Code>(b);
    }
};

class BoardEventList {
public:
    static constexpr int kCapacity = 4096;

    // Appends; a full list drops the event and counts it.
    BoardEvent* Add(BoardEventType type, int column = -1, int row = -1);
    void Clear() { count = 0; }
    int Size() const { return count; }
    const BoardEvent& operator[](int i) const { return events[i]; }
    const BoardEvent* begin() const { return events; }
    const BoardEvent* end() const { return events + count; }
    int Dropped() const { return dropped; }

private:
    BoardEvent events[kCapacity];
    BoardEvent spare{};
    int count = 0;
    int dropped = 0;
};
