/*
 * Folds two lists of players into one set of sums and counts. Of passes each non-null player of
 * both lists to AddToTotals, while the best eleven, the reserves and availability come from the
 * first list alone. Raw sums are kept, and the averages are divided out when asked for.
 */
#include "ui/club/SquadSummary.h"

#include "model/Player.h"
#include "model/PlayerRole.h"
#include "model/SquadStatus.h"

void SquadSummary::AddToTotals(Player& player)
{
    const auto role = static_cast<size_t>(player.GetRole());
    if (role < roles.size()) ++roles[role];
    value += player.GetGenericPlayerValuation();
    ageSum += player.GetAge();
    wages += player._wage();
    moraleSum += player._morale;
    fitnessSum += player._fitness;
    ++players;
}

SquadSummary SquadSummary::Of(const std::vector<Player*>& list, const std::vector<Player*>& loaned)
{
    SquadSummary summary;
    for (Player* player : list) {
        if (!player) continue;
        summary.AddToTotals(*player);
        // listSize rises after this test, so the first eleven non-null entries (0 to 10) are
        // summed, and the caller's order decides who they are.
        if (summary.listSize < 11) summary.best11Sum += player->GetRoundedOverallRating();
        ++summary.listSize;
        if (player->_squadStatus == SquadStatus::Reserves) {
            summary.reservesSum += player->GetRoundedOverallRating();
            ++summary.reserves;
        }
        summary.injured += player->IsInjured() ? 1 : 0;
        summary.suspended += player->IsSuspended() ? 1 : 0;
        summary.unavailable += player->IsInjured() || player->IsSuspended() ? 1 : 0;
    }
    for (Player* player : loaned) {
        if (!player) continue;
        summary.AddToTotals(*player);
        ++summary.loanedOut;
    }
    return summary;
}

Utils::MoraleState SquadSummary::Morale() const
{
    // With no players the division would give NaN, as moraleSum is a double.
    if (players == 0) return Utils::MoraleState::Okay;
    return Utils::GetMoraleState(static_cast<float>(moraleSum / players));
}
