/*
 * Fills the scouting report for one player as seen from the user's club. SetPlayer asks the three
 * static term methods for localisation keys and writes the localised texts, then sets the interest
 * images and the loan button. Null widgets are skipped, so a layout may carry just some of the
 * parts.
 */
#include "screens/career/ScoutReportComponent.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <cmath>

namespace {

// An empty term blanks the text without asking Localisation, so a reused report keeps no line from
// the previous player.
void SetTerm(host::Text* text, const std::string& term)
{
    if (text) text->SetText(term.empty() ? std::string() : host::Localisation::Get(term));
}

} // namespace

// With a club rating of 70, a player of 70 or more adds quality, 66 to 69 strengthens the squad
// and 65 or less won't improve it.
std::string ScoutReportParts::QualityTerm(int rating, int clubRating)
{
    if (rating >= clubRating) return "ScoutReportAddQuality";
    if (rating >= clubRating - 4) return "ScoutReportStrengthen";
    return "ScoutReportWontImprove";
}

// Without a manager there is no style to match.
std::string ScoutReportParts::StyleTerm(const Player& player, Club& club)
{
    const Staff* manager = club.GetStaffMember(StaffType::Manager);
    if (!manager) return "ScoutReportPlayStyleDifferent";
    const bool same = Utils::GetPlayingStyleString(player._preferredPlaystyle) ==
                      Utils::GetPlayingStyleString(manager->_preferredPlaystyle());
    return same ? "ScoutReportPlayStyleSame" : "ScoutReportPlayStyleDifferent";
}

std::string ScoutReportParts::StatusTerm(const Player& player, const Club& club)
{
    if (!player.GetClub()) return "ScoutReportPlayerWithoutClub";
    // The club's own player gets an empty term, which SetTerm shows as a blank text.
    if (player.GetClub() == &club) return "";
    switch (player._squadStatus) {
    case SquadStatus::FirstString: return "ScoutReportImportantFirstTeam";
    case SquadStatus::Reserves: return "ScoutReportSquadPlayerFeatures";
    case SquadStatus::Prospects: return "ScoutReportGoodPotential";
    case SquadStatus::Surplus: return "ScoutReportSquadPlayerDoesntFeature";
    case SquadStatus::None: break;
    }
    return "";
}

void ScoutReportParts::SetPlayer(Player* player)
{
    Club* club = World::MyClub();
    if (!club) {
        host::Log::Error("User has no club");
        return;
    }
    if (!player) return;
    Player& p = *player;
    // Rounded down, so 69.9 against a club rating of 70 counts as 69 and only strengthens.
    SetTerm(headScoutQualityText, QualityTerm(static_cast<int>(std::floor(p._overall)), club->GetClubRating()));
    SetTerm(headScoutStyleText, StyleTerm(p, *club));
    SetTerm(headScoutStatusText, StatusTerm(p, *club));
    // The images depend on this text: without it neither is switched.
    if (attractedToYourClubText) {
        const bool attracted = p.IsPlayerAttractedToClub(club);
        if (attractedToYourClubImg) attractedToYourClubImg->gameObject()->SetActive(attracted);
        if (notAttractedToYourClubImg) notAttractedToYourClubImg->gameObject()->SetActive(!attracted);
        SetTerm(attractedToYourClubText, attracted ? "ScoutReportInterested" : "ScoutReportNotInterested");
    }
    if (_loanButton) _loanButton->SetInteractable(p.IsPlayerLoanableByClub(club, true));
}
