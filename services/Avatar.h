#pragma once

#include <cstdint>

// The packed appearance seeds that every face of the game is drawn from.
class Avatar {
public:
    // A random seed for a new face; a gender or age group other than 0 or 1 is itself drawn. Will
    // draw the face's fields; until the faces exist every new face gets the blank seed 0.
    static int32_t GetRandomSeed(int gender = 3, int age = 3);
};
