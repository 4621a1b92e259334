/*
 * Fills the potential report from one player. The overall cell shows the potential itself, while
 * each area is scaled by potential divided by overall, so the areas are estimates rather than
 * stored values. Rating cells that a layout leaves out are skipped.
 */
#include "screens/career/PotentialReportComponent.h"

#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/core/Localisation.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"
#include "ui/framework/RatingColour.h"

#include <cmath>

namespace {

// Rounds down: a factor of 1.25 on a current 61 gives 76.25, shown as 76.
void ShowArea(RatingColour* widget, float factor, float current)
{
    if (widget) widget->SetRating(static_cast<int32_t>(std::floor(factor * current)));
}

} // namespace

std::string PotentialReportParts::ThoughtsTerm(float potential)
{
    // The bounds are exclusive and tested from the top down: 79.5 gets the first term, exactly 79
    // the second.
    if (potential > 79) return "PotentialReportHighestLevel";
    if (potential > 71) return "PotentialReportTopLeagues";
    if (potential > 63) return "PotentialReportSecondTier";
    if (potential > 56) return "PotentialReportThirdTier";
    if (potential > 49) return "PotentialReportFourthTier";
    return "PotentialReportNonLeague";
}

float PotentialReportParts::GrowthFactor(const Player& player)
{
    return player._overall > 0.0f ? player._potential / player._overall : 1.0f;
}

void PotentialReportParts::SetPlayer(Player* player)
{
    if (!player) return;
    Player& p = *player;
    if (_overallCol) _overallCol->SetRating(static_cast<int32_t>(p._potential));
    const float k = GrowthFactor(p);
    ShowArea(_goalkeepingCol, k, p._goalkeeping);
    ShowArea(_defendingCol, k, p._defending);
    ShowArea(_midfieldingCol, k, p._midfielding);
    ShowArea(_attackingCol, k, p._attacking);
    ShowArea(_finishingCol, k, p._finishing);
    if (_thoughts) _thoughts->SetText(host::Localisation::Get(ThoughtsTerm(p._potential)));
    if (!_loanButton) return;
    Club* myClub = World::MyClub();
    // The null tests come first, since the last call needs both a club and a player who belongs to
    // another one.
    const bool loanable = myClub && p.GetClub() && p.GetClub() != myClub && p.IsPlayerLoanableByClub(myClub, true);
    _loanButton->SetInteractable(loanable);
}
