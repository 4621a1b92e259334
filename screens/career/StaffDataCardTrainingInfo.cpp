/*
 * Shows the squad's injury count and its average sharpness and condition, read afresh on each
 * enabling. Without a club the widgets keep their state.
 */
#include "screens/career/StaffDataCardTrainingInfo.h"

#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <string>

void StaffDataCardTrainingInfo::SetupTrainingInfo()
{
    const Club* club = World::MyClub();
    if (!club) return;
    const SquadController& squad = *club->_squadController;
    if (injuredPlayers) injuredPlayers->SetText(std::to_string(squad.GetNumInjuredPlayers()));
    // Averages are scaled down by 100 for the slider: 85 becomes 0.85.
    if (sharpness) sharpness->SetValue(static_cast<float>(squad.GetAverageSquadSharpness()) / 100.0f);
    if (condition) condition->SetValue(static_cast<float>(squad.GetAverageSquadCondition()) / 100.0f);
}
