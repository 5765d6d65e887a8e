#pragma once
// What a level screen offers the recap it opens: the statistics of the level just finished and, for a
// match-3 level, the board's game mode (0 normal, any other a challenge). The screen opens the recap
// with this interface itself as the argument (ToArgument), so the recap never has to guess what kind
// of object the number stands for.

#include "screens/LevelStats.h"

#include <cstdint>

class RecapSource {
public:
    virtual ~RecapSource() = default;
    virtual const LevelStats& RecapStats() const = 0;
    virtual int RecapGameMode() const { return 0; }

    // The dialog argument that hands this source over, and its way back.
    static intptr_t ToArgument(const RecapSource* source) { return reinterpret_cast<intptr_t>(source); }
    static const RecapSource* FromArgument(intptr_t argument) { return reinterpret_cast<const RecapSource*>(argument); }
};
