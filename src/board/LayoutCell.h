#pragma once
// What lies behind, in and in front of the piece of one board cell (16 bytes in layouts.bin).

#include <cstdint>

struct LayoutCell {
    // back: 0 no cell, 1 cleared floor, 2 floor to clear, 3 floor to clear twice, 4 cage,
    //       5 horizontal chain lock, 6 vertical chain lock
    int32_t back;
    // middle: -1 random piece, 0 empty, 1..5 a colour, 10..12 special pieces, 13..16 rockets, 17 statuette
    int32_t middle;
    // front: 0 none, 1 chain, 2 double chain, 3 glass, 4 plank, 5 earth, 6 gold earth (5), 7 gold earth (10)
    int32_t front;
    // the front obstacle that takes the place of a broken plank or earth; 0 when nothing lies beneath
    int32_t frontunder;
};

static_assert(sizeof(LayoutCell) == 16);
