#pragma once

#include <cstdint>
#include <string>

class Club;

// The hints and tips: a health check of a club in twelve areas, the advice for each, the colour
// bands of confidence values, and the game's 25 hints. Any scene asks for it, headless too.
class ClubHealth {
public:
    // HintsAndTipsPanel::HintType
    enum class HintType : int32_t {
        ManagerRating = 0,
        ManagerMorale = 1,
        StaffRating = 2,
        SquadRating = 3,
        SquadMorale = 4,
        SquadFitness = 5,
        Injuries = 6,
        AverageAge = 7,
        Playstyle = 8,
        Atrractiveness = 9,
        ProfitLoss = 10,
        SquadDynamic = 11,
        Max = 12,
    };
    // HintsAndTipsPanel::Health
    enum class Health : int32_t { Poor = 0, Okay = 1, Good = 2 };

    static constexpr int HintCount = 25;

    // The club's health in one area; every area is Okay without a club, and a type outside the
    // table is Okay too.
    static Health GetHealth(Club* club, HintType type);
    // The term key of the advice for an area at a health, or empty for none.
    static std::string GetHealthTextKey(Club* club, HintType type, Health health);
    // A confidence of 0 to 100: above 70 good, below 46 poor.
    static Health ConfidenceHealth(float confidence);
    // "Hints1" to "Hints25" for a draw of 1 to 25 (on the seeded side stream).
    static std::string HintKey(int number);
    static std::string RandomHintKey();

    // The bands of two areas, by their values: the annual net per fan in a tier, and the
    // dressing-room rating (its health and its own finer advice).
    static Health ProfitLossHealth(int32_t perFan, int tier);
    static Health DynamicHealth(float room);
    // 0 the best band to 4 the worst; the hints and the manager's report word each band.
    enum class RoomBand { Positive, Supportive, Divided, Negative, Disruptive };
    static RoomBand DressingRoomBand(float room);
    static const char* DynamicTextKey(float room);

private:
    static Health Above(float value, float good, float okay);
};
