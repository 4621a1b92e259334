#pragma once

#include <cstdint>

// The buildings of the club's grounds the stadium screen steps through.
enum class FocusTarget : int32_t {
    Stadium = 0,
    Facilities = 1,
    YouthGround = 2,
    TrainingGround = 3,
    FitnessCenter = 4,
    MedicalCenter = 5,
    Count = 6,
};
