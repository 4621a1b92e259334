#pragma once

#include <cstdint>

// What a construction job builds at a club.
enum class ConstructionType : int32_t {
    stadium = 0,
    seating = 1,
    facilities = 2,
    trainingGround = 3,
    academy = 4,
    fitness = 5,
    medical = 6,
    max = 7,
};
