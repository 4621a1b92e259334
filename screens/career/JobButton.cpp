/*
 * Turns a club into the texts, colours, badge and flag of one job row, and passes the row's club
 * on when its toggle goes on. Both SetTeam overloads end in UpdateButton, which repaints the row
 * from the stored club, so a row has to be given its club before it shows anything. JobPaneTexts
 * writes the longer description of a picked club into text fields owned elsewhere. Texts go
 * through a helper that skips absent fields.
 */
#include "screens/career/JobButton.h"

#include "competitions/League.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/JobsPanel.h"
#include "ui/hub/ClubBadge.h"

#include <algorithm>

namespace {

// A country's place here is its slot in _countryIcons: Argentina is 0 and US is 13. Whoever fills
// the icons should ask CountryIconIndex for the slot, so that a reordering here cannot mix up the
// flags.
constexpr std::array<Country, JobButton::kLeagueCountries> kIconOrder = {
    Country::Argentina, Country::Brazil,   Country::England, Country::France, Country::Germany,
    Country::Italy,     Country::Mexico,   Country::Netherlands, Country::Portugal, Country::Russia,
    Country::Scotland,  Country::Spain,    Country::Turkey,  Country::US};
constexpr float kRequiredBelowRating = 6.0f;

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void JobButton::SetTeam(Club* club)
{
    // A null club leaves the row showing its earlier club.
    if (!club) return;
    team = club;
    teamID = club->_clubID;
    UpdateButton();
}

void JobButton::SetTeam(int32_t id)
{
    if (DataManager::Instance) SetTeam(DataManager::Instance->FindClub(id));
}

std::string JobButton::RequiredRatingText(TRVUser& user, Club& club)
{
    if (user.CanApplyForJob(club)) return {};
    // A club rated 80 that the user cannot apply for gives 74 to the localised format.
    return Utils::StringFormat(host::Localisation::Get("RatingOfRequired"),
                               static_cast<float>(club.GetClubRating()) - kRequiredBelowRating);
}

int JobButton::CountryIconIndex(Country country)
{
    const auto it = std::find(kIconOrder.begin(), kIconOrder.end(), country);
    return it == kIconOrder.end() ? -1 : static_cast<int>(it - kIconOrder.begin());
}

void JobButton::UpdateButton()
{
    // Returns before touching any part, so a row without a club keeps its built state.
    if (teamID < 1 || !team) return;
    SetText(clubName, team->_clubName);
    SetText(clubLeague, team->GetCurrentLeague() ? team->GetCurrentLeague()->Name() : std::string());
    SetText(clubLeaguePos, "(" + team->GetCurrentPositionString() + ")");
    SetText(clubExpectations, host::Localisation::Get("Targets") + " " + team->GetExpectedFinishAsString());
    if (requiredTier) {
        TRVUser* user = World::CurrentUser();
        requiredTier->SetText(user ? RequiredRatingText(*user, *team) : std::string());
    }
    if (_badge) _badge->SetBadge(team);
    for (host::Image* part : primaryColParts) part->SetColor(Utils::HexToColor(team->_color1));
    for (host::Image* part : secondaryColParts) part->SetColor(Utils::HexToColor(team->_color2));
    // Countries outside the table give -1, which must be caught before the cast to size_t; the
    // flag then stays as it was.
    const int icon = CountryIconIndex(team->_countryID);
    if (_countryImage && icon >= 0 && _countryIcons[static_cast<size_t>(icon)])
        _countryImage->SetSprite(_countryIcons[static_cast<size_t>(icon)]);
}

void JobButton::OnToggle()
{
    // Reacts to switching on alone; switching off sends nothing, so the panel's selection stays
    // until another row or the panel replaces it.
    if (_parentPanel && _toggle && _toggle->isOn()) _parentPanel->SelectClub(team);
}

void JobPaneTexts::Fill(Club& shown) const
{
    const Staff* manager = shown.GetStaffMember(StaffType::Manager);
    SetText(managerName, manager ? manager->_name : std::string());
    SetText(expectations, shown.GetExpectedFinishAsString());
    SetText(currentRank, shown.GetCurrentPositionString());
    SetText(playingStyle, Utils::GetPlayingStyleString(static_cast<int>(shown._playingStyle)));
    SetText(boardStyle, shown.GetBoardStyleString());
    const FinanceController& finance = shown.GetFinanceController();
    if (financialHealth) {
        const std::string health = finance.GetFinancialHealthString();
        // The health string doubles as the localisation key, and an empty one is shown as it is
        // without a lookup.
        financialHealth->SetText(health.empty() ? health : host::Localisation::Get(health));
        financialHealth->SetColor(FinanceController::GetFinancialHealthStringColour(finance._financialHealth));
    }
    SetText(wageBudget, Utils::GetFormattedCurrency(finance.GetWeeklyWageBudget()));
    SetText(wageBill, Utils::GetFormattedCurrency(finance.GetTotalWageBill(true)));
    SetText(availableFunds, Utils::GetFormattedCurrency(finance.GetRemainingTransferBudget(false)));
    SetText(club, shown._clubName);
    SetText(league, shown.GetCurrentLeague() ? shown.GetCurrentLeague()->Name() : std::string());
}

void JobPaneTexts::Clear() const
{
    // Empties the texts but leaves the colour that Fill gave the financial health.
    for (host::Text* text : {managerName, expectations, currentRank, playingStyle, boardStyle, financialHealth, wageBudget,
                             wageBill, availableFunds, club, league})
        SetText(text, std::string());
}
