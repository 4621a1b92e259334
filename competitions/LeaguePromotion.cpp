// A league's part of the season turnover: who goes up and down, and the clubs from outside the
// leagues that refill a bottom division.
#include <algorithm>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "model/World.h"

// Walks up past split divisions. From tier 3, with tier 2 split and tier 1 not, it returns 1; 0
// means there is no such division.
int32_t League::NonSplitTierAbove() const
{
    for (int32_t tier = _tier - 1; tier >= 1; --tier) {
        const League* above = CompetitionManager::GetLeague(_country, tier);
        if (above && !above->_splitLeague) return tier;
    }
    return 0;
}

Fixture* League::PlayoffFinal() const
{
    for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(_playoffID))
        if (fixture->_round == 2) return fixture;
    return nullptr;
}

// The candidates for refilling a bottom division: clubs of the country one tier below its last
// league that belong to no league.
std::vector<Club*> League::OutsideClubs(const Fixture* excludedTie) const
{
    const int outsideTier = CompetitionManager::GetLeagueCountForCountry(_country) + 1;
    std::vector<Club*> clubs;
    for (const auto& club : World::Clubs()) {
        if (club->GetCountry() != _country || club->GetTier(false) != outsideTier || club->GetCurrentLeague()) continue;
        // A play-off challenger's fate is decided by its tie, so it must not also come up through
        // the draw, even after losing.
        if (excludedTie && excludedTie->InvolvesClub(club.get())) continue;
        clubs.push_back(club.get());
    }
    return clubs;
}

int32_t League::OutsideClubsNeeded() const
{
    if (!_bottomLeague) return 0;
    // OneUpOneDown is 0 because HandlePromotionRelegation brings in no outside clubs for that
    // type. A play-off place is not counted either, since that tie swaps one club for another.
    return _playoffs == PlayoffType::OneUpOneDown ? 0 : _automaticRelegation;
}

void League::CheckPromotionRelegation(int32_t claimed) const
{
    // A split league is let through, as SettleStandardPlayoff only logs a warning when its final
    // has no winner.
    if (_playoffs == PlayoffType::Standard && !_splitLeague) {
        const Fixture* final = PlayoffFinal();
        if (!final) throw std::runtime_error("Playoff final fixture not found for " + _displayName);
        if (!final->GetWinner()) throw std::runtime_error("Playoff final has no winner " + _displayName);
    }
    if (!_bottomLeague || OutsideClubsNeeded() == 0) return;
    const bool twoLegged = HasRelegationPlayoff();
    const std::vector<Fixture*> legs =
        twoLegged ? FixtureManager::GetAllFixturesForCompetition(_playoffID) : std::vector<Fixture*>{};
    // A two-legged play-off raises the demand by one: 2 automatic places require 3 clubs besides
    // those in the tie.
    const int32_t required = twoLegged ? GetRelegationCount(false) : _automaticRelegation;
    // Six outside clubs with 2 claimed leave 4 for this league.
    const int32_t available = static_cast<int32_t>(OutsideClubs(legs.empty() ? nullptr : legs.front()).size()) - claimed;
    if (available < required)
        throw std::runtime_error("Not enough dummy clubs to promote: " + CompetitionManager::GetCountryEnumName(_country) +
                                 " " + std::to_string(_tier));
}

void League::HandlePromotionRelegation()
{
    // Checked before any club is touched, so a throw here leaves the tiers as they were.
    CheckPromotionRelegation(0);
    for (Club* club : _teams) club->SetLastSeasonRank();

    if (_tier >= 2) {
        // A split division promotes to the nearest division above that is not split, others to the
        // next tier up. A target of 0 promotes nobody.
        const int32_t target = _splitLeague ? NonSplitTierAbove() : _tier - 1;
        if (target >= 1)
            for (int32_t position = 1; position <= _automaticPromotion; ++position) ClubAt(position)->Promote(target);
    }
    const League* below = Neighbour(1);
    const bool splitBelow = below && below->_splitLeague;
    // Runs from the last place upwards. Above a split division the flag alternates: of 24 clubs
    // with 4 going down, 24th and 22nd get false, 23rd and 21st true.
    for (int32_t j = 0; j < _automaticRelegation; ++j) ClubAt(_teamCount - j)->Relegate(splitBelow && j % 2 == 1);

    switch (_playoffs) {
    case PlayoffType::OneDownOneUp:
    case PlayoffType::OneUpAndOneDown: SettleRelegationPlayoff(); return;
    case PlayoffType::Standard: SettleStandardPlayoff(); return;
    case PlayoffType::None:
        if (_bottomLeague && _automaticRelegation >= 1) PromoteOutsideClubs(nullptr);
        return;
    // This type's tie belongs to the league above, which settles it in its own turnover.
    case PlayoffType::OneUpOneDown: return;
    }
}

void League::SettleRelegationPlayoff()
{
    const std::vector<Fixture*> legs = FixtureManager::GetAllFixturesForCompetition(_playoffID);
    const Fixture* first = legs.size() >= 2 ? legs[0] : nullptr;
    const Fixture* second = legs.size() >= 2 ? legs[1] : nullptr;
    // Both legs must be played and the clubs named, because the tiers of both are read below.
    const bool decided = first && first->_played && second->_played && first->_homeTeam && first->_awayTeam;
    if (!decided) {
        host::Log::Warning("Play-off " + _playoffID + " of " + _displayName + " was not played: nobody moves");
    } else {
        const TieOutcome tie = TwoLegOutcome(*first, *second);
        Club* winner = tie.winner;
        Club* loser = tie.loser;
        // Places are exchanged only when the challenger from the lower division won; otherwise
        // both clubs stay where they are.
        if (winner->GetTier(true) > loser->GetTier(true)) {
            winner->Promote(_tier);
            loser->Relegate(false);
        }
    }
    // Runs whether or not the tie was decided, since the automatic relegations have left gaps
    // either way.
    if (_bottomLeague) PromoteOutsideClubs(first);
}

// Outside a split league the winner goes up one tier, but never to one numbered above 5: from tier
// 3 to 2, from tier 7 to 5.
void League::SettleStandardPlayoff()
{
    const Fixture* final = PlayoffFinal();
    Club* winner = final ? final->GetWinner() : nullptr;
    if (_splitLeague) {
        const int32_t target = NonSplitTierAbove();
        if (winner && target >= 1) winner->Promote(target);
        else if (!winner) host::Log::Warning("Play-off final of " + _displayName + " has no winner: nobody promoted");
    } else {
        // CheckPromotionRelegation has made sure there is a winner.
        winner->Promote(std::min(5, _tier - 1));
    }
    if (_bottomLeague) PromoteOutsideClubs(nullptr);
}

void League::PromoteOutsideClubs(const Fixture* excludedTie)
{
    std::vector<Club*> candidates = OutsideClubs(excludedTie);
    Utils::Shuffle(candidates);
    // Only automatic relegation places are refilled here. The inner max keeps a negative count
    // from turning into a huge unsigned number.
    const size_t count = std::min(candidates.size(), static_cast<size_t>(std::max(_automaticRelegation, 0)));
    for (size_t i = 0; i < count; ++i) candidates[i]->Promote(_tier);
}
