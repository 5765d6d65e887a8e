#pragma once
// What a level screen offers the recap it opens: the statistics of the level just finished and, for a
// match-3 level, the board's game mode (0 normal, any other a challenge). The screen opens the recap
// with itself as the argument, as a GameScene pointer; the recap asks that screen for this interface.

#include "screens/LevelStats.h"

class RecapSource {
public:
    virtual ~RecapSource() = default;
    virtual const LevelStats& RecapStats() const = 0;
    virtual int RecapGameMode() const { return 0; }
};
