/*
 * Writes the training intensity straight into the current user's record at two points of the
 * season and turns an intensity into its term key. Both setters do nothing without a user, and
 * only the pre-season one needs a club and sends a message.
 */
#include "model/StaffDataCardTrainingIntensity.h"

#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"

std::string StaffDataCardTrainingIntensity::GetTrainingINtensityString(int32_t intensity)
{
    if (intensity == VeryIntense) return "VeryIntense";
    if (intensity == Relaxed) return "Relaxed";
    return "Balanced";
}

void StaffDataCardTrainingIntensity::SetIntensityForPreSeason()
{
    Club* club = World::MyClub();
    TRVUser* user = World::CurrentUser();
    if (!club || !user) return;
    user->trainingIntensity = VeryIntense;
    // Without a coach the new intensity still stands and only the message is left out.
    if (const Staff* coach = club->GetStaffMember(StaffType::Coach))
        TickerTapeList::NewMessage(coach, TickerTapePanelType::CoachTrainingInfo, std::nullopt, "ButtonOkay", 0, VeryIntense);
}

void StaffDataCardTrainingIntensity::SetIntensityForNewSeason()
{
    if (TRVUser* user = World::CurrentUser()) user->trainingIntensity = Balanced;
}
