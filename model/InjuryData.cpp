/*
 * Looks up and draws injuries from one constant table, where a row's position is the injury's
 * index. Name and heal rate both go through Find, which gives null for a row outside the table;
 * the random draw returns only an index, normally picking a severity band first and then a row
 * within it.
 */
#include "model/InjuryData.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"

#include <array>
#include <cstdint>

namespace {

// The term goes to the localiser unchanged, so the spaces in "Grade3Thigh Strain" or "Swollen
// Heel" are part of the key.
struct Injury {
    const char* term;
    float healRate;
};

// The rates are kept exactly as the game has always had them (0.277, 0.55, 3.334).
constexpr std::array<Injury, InjuryData::InjuryCount> Table = {{
    {"DislocatedAnkle", 0.55f},
    {"LegFracture", 0.277f},
    {"RupturedAchilles", 0.55f},
    {"AnteriorCruciateLigamentTear", 0.277f},
    {"Hernia", 1.667f},
    {"BrokenJaw", 3.334f},
    {"FracturedAnkle", 1.334f},
    {"Grade3Thigh Strain", 2.223f},
    {"Grade3Hamstring Strain", 3.334f},
    {"Grade3Ankle Sprain", 1.429f},
    {"FracturedMetatarsal", 3.334f},
    {"Grade3CalfStrain", 2.223f},
    {"BrokenNose", 6.667f},
    {"BrokenToe", 5.0f},
    {"LowerBackStrain", 5.0f},
    {"DislocatedShoulder", 5.0f},
    {"AchillesTendonitis", 6.667f},
    {"MedicalLigamentStrain", 6.667f},
    {"Grade2ThighStrain", 6.667f},
    {"Grade2HamstringStrain", 5.0f},
    {"MinorGroinTear", 4.0f},
    {"GroinStrain", 6.667f},
    {"Grade2AnkleSprain", 5.0f},
    {"Grade2CalfStrain", 5.0f},
    {"MildConcussion", 14.286f},
    {"GashedKnee", 14.286f},
    {"GashedHead", 14.286f},
    {"SprainedWrist", 10.0f},
    {"MinorHeadInjury", 10.0f},
    {"StiffBack", 14.286f},
    {"NeckStrain", 10.0f},
    {"Swollen Heel", 10.0f},
    {"DeadLeg", 10.0f},
    {"BruisedShin", 14.286f},
    {"BruisedKnee", 14.286f},
    {"Grade1Thigh Strain", 10.0f},
    {"Grade1Hamstring Strain", 10.0f},
    {"BruisedToe", 14.286f},
    {"BruisedAnkle", 14.286f},
    {"StiffGroin", 14.286f},
    {"Grade1Ankle Sprain", 14.286f},
    {"Grade1Calf Strain", 14.286f},
    {"TightThigh", 25.0f},
    {"TightCalf", 25.0f},
    {"TightHamstring", 25.0f},
    {"SoreHip", 25.0f},
    {"TightGroin", 25.0f},
    {"BruisedRib", 25.0f},
}};

// A stored index is one byte: only its low byte names the injury.
const Injury* Find(int index)
{
    // The cast wraps: 260 becomes 4 and names Hernia, while -1 becomes 255 and finds nothing.
    const auto row = static_cast<uint8_t>(index);
    return row < Table.size() ? &Table[row] : nullptr;
}

} // namespace

std::string InjuryData::GetInjuryName(int index)
{
    const Injury* injury = Find(index);
    return injury ? host::Localisation::Get(injury->term) : std::string();
}

int InjuryData::GetRandomInjury(bool mildOnly)
{
    if (mildOnly) return 12 + host::Random::Range(0, 12);
    // With the upper bound of each draw excluded, r gives 3% career-threatening, 9% serious, 28%
    // moderate and 60% minor; r = 20 leads to an index in 12-23. The offsets and widths follow the
    // table's row order, so moving a row to another band changes how often it comes up.
    const int r = host::Random::Range(0, 100);
    if (r < 3) return host::Random::Range(0, 4);
    if (r < 12) return 4 + host::Random::Range(0, 8);
    if (r < 40) return 12 + host::Random::Range(0, 12);
    return 24 + host::Random::Range(0, 24);
}

float InjuryData::GetInjuryHealRate(int index)
{
    const Injury* injury = Find(index);
    return injury ? injury->healRate : 0.0f;
}
