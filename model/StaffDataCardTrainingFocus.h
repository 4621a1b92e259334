#pragma once

#include <cstdint>

// The user's team training focus (TRVUser::TrainingFocus).
class StaffDataCardTrainingFocus {
public:
    enum TrainingFocus : int32_t { Defending = 0, Possession = 1, Attacking = 2, Finishing = 3, Max = 4 };
};
