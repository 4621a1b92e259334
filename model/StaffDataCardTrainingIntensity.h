#pragma once

#include <cstdint>
#include <string>

// The user's training intensity (TRVUser::trainingIntensity) and its changes over the season.
class StaffDataCardTrainingIntensity {
public:
    enum TrainingIntensity : int32_t { VeryIntense = 0, Balanced = 1, Relaxed = 2, Max = 3 };

    // The intensity's term key; any unknown value reads as balanced.
    static std::string GetTrainingINtensityString(int32_t intensity);
    // Very intense for the pre-season, announced by the user's coach.
    static void SetIntensityForPreSeason();
    static void SetIntensityForNewSeason();
};
