/*
 * Describes how the holder of the card's role manages and plays. On enabling, the role is read
 * from the card first, because both the holder and the choice of extra texts depend on it. Without
 * a holder the texts keep their earlier content.
 */
#include "screens/career/StaffDataCardTactical.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void StaffDataCardTactical::OnEnable()
{
    UpdateCardData();
    UpdateDisplayData();
}

void StaffDataCardTactical::UpdateDisplayData()
{
    const Staff* staff = UserClubHolder();
    if (!staff) return;
    SetText(managementStyle, Utils::GetPersonalityString(staff->_personality));
    SetText(playingStyle, Utils::GetPlayingStyleString(staff->GetPreferredPlaystyle(true)));
    SetText(prefferedFormation, FormationManager::GetFormationString(staff->_preferredFormation));
    SetText(possesionMentality, Utils::GetMentalityString(staff->_mentality));
    SetText(defensiveStratergy, Utils::GetTacticString(staff->_tactic));
    FillExtraInfo(*staff);

    const TRVUser* user = World::CurrentUser();
    // The request line is for the coach's card and a flag of exactly 1; otherwise the line is
    // emptied. The condition also guarantees that user is not null where the text below reads his
    // style.
    const bool coachRequested = staffType == StaffType::Coach && user && user->ForceCoachToMatchYourPlayStyle == 1;
    SetText(extraStyleText, coachRequested ? Utils::StringFormat(host::Localisation::Get("CoachingStyleRequested"),
                                                                 Utils::GetPlayingStyleString(user->PreferredPlaystyle))
                                           : "");
}

// Chooses the explanation by role: a manager is set against the user's demand, an assistant or
// coach against the manager. Other roles leave the text untouched.
void StaffDataCardTactical::FillExtraInfo(const Staff& staff)
{
    const std::string own = Utils::GetPlayingStyleString(staff.GetPreferredPlaystyle(true));
    if (staffType == StaffType::Manager) {
        const TRVUser* user = World::CurrentUser();
        // A forced manager's line names two styles, the one got with true and the one got with
        // false, in that order.
        if (user && user->ForceManagerToMatchYourPlayStyle)
            SetText(extraInfo, Utils::StringFormat(host::Localisation::Get("ManagerForcedStyle"), own,
                                                   Utils::GetPlayingStyleString(staff.GetPreferredPlaystyle(false))));
        else
            SetText(extraInfo, Utils::StringFormat(host::Localisation::Get("ManagerOwnStyle"), own));
        return;
    }
    if (staffType != StaffType::AssistantManager && staffType != StaffType::Coach) return;
    const Club* club = World::MyClub();
    // With the manager's post vacant there is nothing to compare, so the text is emptied.
    const Staff* manager = club ? club->_allStaff[static_cast<size_t>(StaffType::Manager)] : nullptr;
    SetText(extraInfo, manager ? Utils::GetTacticalInfoString(staff.GetPreferredPlaystyle(true), manager->GetPreferredPlaystyle(true))
                               : "");
}
