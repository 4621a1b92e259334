// A league's play-offs: their dates, filling the clubs in when the regular season ends, the
// Standard final, extra time, the gate and the outcome queries.
#include <algorithm>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/World.h"

namespace {

using TargetDate = FixtureGenerator::TargetDate;
using enum FixtureGenerator::Weekday;

// Keeps each side's pointer and id in step, since other code here compares either one. A missing
// club gets the id -1.
void SetClubs(Fixture& fixture, Club* home, Club* away)
{
    fixture._homeTeam = home;
    fixture._awayTeam = away;
    fixture._homeTeamID = home ? home->_clubID : -1;
    fixture._awayTeamID = away ? away->_clubID : -1;
    FixtureManager::ClubsNamed();
}

// The club passed as home hosts the first leg and visits in the second.
void SetTie(Fixture& first, Fixture& second, Club* home, Club* away)
{
    SetClubs(first, home, away);
    SetClubs(second, away, home);
    // This link marks the second leg. ReportPlayoffResult and GoToExtraTime take a negative
    // _replay to mean a first leg.
    second._replay = first._gameID;
}

// Types whose promotion contender plays in the play-off fixtures of the league above, not in
// fixtures of its own league.
bool SharesLeagueAbove(League::PlayoffType type)
{
    return type == League::PlayoffType::OneUpOneDown || type == League::PlayoffType::OneUpAndOneDown;
}

} // namespace

League::TieOutcome League::TwoLegOutcome(const Fixture& first, const Fixture& second)
{
    // The clubs swap grounds, so the second leg's away goals belong to the first leg's home club.
    // A 2-1 followed by a 1-1 gives (2 + 1) - (1 + 1) = 1, and the first leg's home club goes
    // through.
    const int lead = (first._homeScore + second._awayScore) - (first._awayScore + second._homeScore);
    return lead > 0 ? TieOutcome{lead, first._homeTeam, first._awayTeam} : TieOutcome{lead, first._awayTeam, first._homeTeam};
}

std::vector<FixtureGenerator::TargetDate> League::GetPlayoffDates() const
{
    switch (_playoffs) {
    case PlayoffType::None:
    // The contender of a OneUpOneDown league plays in the fixtures of the league above, so no
    // dates are needed here.
    case PlayoffType::OneUpOneDown: return {};
    case PlayoffType::OneDownOneUp:
    case PlayoffType::OneUpAndOneDown: return {TargetDate(46, Tuesday, 1, 1), TargetDate(46, Thursday, 1, 1)};
    case PlayoffType::Standard: break;
    }
    // Each tier gets five slots, the number PlayoffFixtures insists on for a Standard play-off.
    // Their order must stay two first legs, two second legs, then the final, because the fill code
    // picks fixtures by position.
    switch (_tier) {
    case 2:
        return {TargetDate(45, Friday, 1, 1), TargetDate(45, Saturday, 1, 1), TargetDate(45, Monday, 1, 2),
                TargetDate(46, Tuesday, 1, 2), TargetDate(47, Saturday, 1, 3)};
    case 3:
        return {TargetDate(45, Saturday, 1, 1), TargetDate(45, Sunday, 1, 1), TargetDate(46, Thursday, 1, 2),
                TargetDate(46, Friday, 1, 2), TargetDate(47, Sunday, 1, 3)};
    case 4:
        return {TargetDate(45, Thursday, 1, 1), TargetDate(45, Saturday, 1, 1), TargetDate(45, Sunday, 1, 2),
                TargetDate(46, Wednesday, 1, 2), TargetDate(47, Monday, 1, 3)};
    default:
        return {TargetDate(44, Wednesday, 1, 1), TargetDate(44, Wednesday, 1, 1), TargetDate(44, Sunday, 1, 2),
                TargetDate(44, Sunday, 1, 2), TargetDate(45, Sunday, 1, 3)};
    }
}

int32_t League::GetRelegationCount(bool automaticOnly) const
{
    // Three automatic places and a two-legged play-off give 4, or 3 when only the automatic ones
    // are asked for.
    return _automaticRelegation + (!automaticOnly && HasRelegationPlayoff(_playoffs) ? 1 : 0);
}

int32_t League::GetPromotionCount(bool automaticOnly) const
{
    // OneUpAndOneDown adds a place at both ends: one here and one in GetRelegationCount.
    const bool playoffPlace = _playoffs == PlayoffType::Standard || SharesLeagueAbove(_playoffs);
    return _automaticPromotion + (!automaticOnly && playoffPlace ? 1 : 0);
}

bool League::HasRelegationPlayoff(PlayoffType playoffs)
{
    return playoffs == PlayoffType::OneDownOneUp || playoffs == PlayoffType::OneUpAndOneDown;
}

bool League::HasRelegationPlayoff() const { return HasRelegationPlayoff(_playoffs); }

Club* League::ClubAt(int32_t position) const
{
    if (position < 1 || position > GetTeamCount())
        throw std::runtime_error("No club at position " + std::to_string(position) + " of " + _displayName);
    return _teams[static_cast<size_t>(position - 1)];
}

// Tier 1 is the top, so -1 asks for the league above and 1 for the league below. Callers must
// handle null at the ends of the pyramid.
League* League::Neighbour(int32_t tierOffset) const
{
    return CompetitionManager::GetLeague(_country, _tier + tierOffset);
}

std::vector<Fixture*> League::PlayoffFixtures(const std::string& playoffID, size_t expected) const
{
    std::vector<Fixture*> fixtures = FixtureManager::GetAllFixturesForCompetition(playoffID);
    if (fixtures.size() != expected)
        throw std::runtime_error("Play-off " + playoffID + " of " + _displayName + " has " +
                                 std::to_string(fixtures.size()) + " fixtures, expected " + std::to_string(expected));
    // Callers use the index as the slot in the play-off. Some slots share a day, and the stable
    // sort keeps those in the order they were received.
    std::stable_sort(fixtures.begin(), fixtures.end(),
                     [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
    return fixtures;
}

void League::FillPlayoffs(Fixture& /*fixture*/)
{
    switch (_playoffs) {
    case PlayoffType::None: return;
    case PlayoffType::Standard: FillStandardPlayoff(); return;
    // The position is fixed at 3 here, whereas FindChallenger derives it as _automaticPromotion +
    // 1. Both name the same club when two go up automatically.
    case PlayoffType::OneUpOneDown: FillPlayoffOfLeagueAbove(3); return;
    case PlayoffType::OneDownOneUp: FillRelegationPlayoff(); return;
    // A league of this type takes part in two ties: it sends a challenger up and defends its own
    // place against one from below.
    case PlayoffType::OneUpAndOneDown:
        FillPlayoffOfLeagueAbove(_automaticPromotion + 1);
        FillRelegationPlayoff();
        return;
    }
}

// With 2 automatic places the contenders are 3rd to 6th: 6th meets 3rd and 5th meets 4th. The
// better placed club hosts the second leg and is the one TwoLegOutcome picks on a level aggregate.
// The final, s[4], stays unnamed until SetUpPlayoffFinal.
void League::FillStandardPlayoff()
{
    const std::vector<Fixture*> s = PlayoffFixtures(_playoffID, 5);
    const int32_t p = _automaticPromotion;
    Club* first = ClubAt(p + 1);
    Club* second = ClubAt(p + 2);
    Club* third = ClubAt(p + 3);
    Club* fourth = ClubAt(p + 4);
    SetTie(*s[0], *s[2], fourth, first);
    SetTie(*s[1], *s[3], third, second);
}

void League::FillPlayoffOfLeagueAbove(int32_t position)
{
    League* above = Neighbour(-1);
    // The defender is known only once the league above has finished. If it is still playing, its
    // own FillRelegationPlayoff names the tie later, so whichever league ends last does the work.
    if (!above || !above->AllPlayed()) return;
    const std::vector<Fixture*> s = PlayoffFixtures(above->_playoffID, 2);
    Club* challenger = ClubAt(position);
    // With 18 clubs and 2 automatic relegation places this is the 16th, the last club above the
    // drop.
    Club* defender = above->ClubAt(above->_teamCount - above->_automaticRelegation);
    SetTie(*s[0], *s[1], challenger, defender);
}

Club* League::FindChallenger() const
{
    if (!_bottomLeague) {
        League* below = Neighbour(1);
        // Null means "not yet": the league below fills the tie through FillPlayoffOfLeagueAbove
        // when it finishes.
        if (!below || !below->AllPlayed()) return nullptr;
        return below->ClubAt(below->_automaticPromotion + 1);
    }
    // Clubs outside the leagues sit one tier below the last division: tier 5 in a country with 4
    // leagues. One of them is drawn at random.
    const int outsideTier = CompetitionManager::GetLeagueCountForCountry(_country) + 1;
    std::vector<Club*> outside;
    for (const auto& club : World::Clubs())
        if (club->GetCountry() == _country && club->GetTier(false) == outsideTier) outside.push_back(club.get());
    if (outside.empty())
        throw std::runtime_error("No dummy teams found for promotion into bottom league " +
                                 CompetitionManager::GetCountryEnumName(_country) + " " + std::to_string(_tier));
    return outside[static_cast<size_t>(host::Random::Range(0, static_cast<int>(outside.size())))];
}

void League::FillRelegationPlayoff()
{
    const std::vector<Fixture*> s = PlayoffFixtures(_playoffID, 2);
    Club* defender = ClubAt(_teamCount - _automaticRelegation);
    Club* challenger = FindChallenger();
    if (!challenger) return;
    SetTie(*s[0], *s[1], challenger, defender);
}

void League::ReportPlayoffResult(Fixture& fixture)
{
    // Only a semi-final's second leg can complete the pairings, so first legs and the final itself
    // are passed over.
    if (_playoffs != PlayoffType::Standard || fixture._round != 1 || fixture._replay < 0) return;
    SetUpPlayoffFinal();
}

void League::SetUpPlayoffFinal()
{
    const std::vector<Fixture*> s = PlayoffFixtures(_playoffID, 5);
    const auto played = std::count_if(s.begin(), s.end(), [](const Fixture* f) { return f->_played; });
    // Fewer than 4 means a semi-final is still open; 5 means the final has been played and must
    // not be renamed.
    if (played != 4) return;
    // The second legs are matched to the first legs by club, not by slot, so either date order
    // gives the right aggregates.
    const bool s3FollowsS1 = s[0]->_homeTeamID == s[2]->_awayTeamID;
    Fixture* secondOfFirst = s3FollowsS1 ? s[2] : s[3];
    Fixture* secondOfSecond = s3FollowsS1 ? s[3] : s[2];
    SetClubs(*s[4], TwoLegOutcome(*s[0], *secondOfFirst).winner, TwoLegOutcome(*s[1], *secondOfSecond).winner);
}

bool League::GoToExtraTime(const Fixture& fixture)
{
    // League matches may end level.
    if (fixture._compID == _compID) return false;
    if (SharesLeagueAbove(_playoffs)) {
        if (fixture._replay < 0) return false;
        const std::vector<Fixture*> legs = FixtureManager::GetAllFixturesForCompetition(fixture._compID);
        // Extra time depends on the aggregate, not on the score of the night.
        return legs.size() >= 2 && TwoLegOutcome(*legs[0], *legs[1]).lead == 0;
    }
    // Outside round 1 the tie is a single match, so a level score is enough.
    if (fixture._round != 1) return fixture._homeScore == fixture._awayScore;
    if (fixture._replay < 0) return false;
    const Fixture* first = FixtureManager::GetFixture(fixture._replay);
    // The first leg is found through the link SetTie stored. A 1-0 home win in each leg gives a
    // lead of 0 and so extra time, although the second leg itself was not drawn.
    return first && first->_compID == fixture._compID && TwoLegOutcome(*first, fixture).lead == 0;
}

int32_t League::GetRevenueType(const Fixture& fixture)
{
    // Round 2 of a play-off is the Standard final; every other fixture gets 0.
    return fixture._fixtureType == FixtureType::Playoffs && fixture._round == 2 ? 2 : 0;
}

namespace {

// The club of the first two fixtures of a two-legged play-off with the greater (or, with
// `winner` false, the smaller) aggregate, and its opponent; none on a level aggregate.
std::pair<Club*, Club*> PlayoffSides(const std::string& playoffID, bool winner)
{
    const std::vector<Fixture*> legs = FixtureManager::GetAllFixturesForCompetition(playoffID);
    if (legs.size() < 2) return {nullptr, nullptr};
    const League::TieOutcome tie = League::TwoLegOutcome(*legs[0], *legs[1]);
    // A level tie leaves the defender in its place, so there is no move to report.
    if (tie.lead == 0) return {nullptr, nullptr};
    return winner ? std::pair{tie.winner, tie.loser} : std::pair{tie.loser, tie.winner};
}

} // namespace

// A Standard league reads its own final; the types that share a tie read the fixtures of the
// league above.
Club* League::PromotionPlayoffWinner() const
{
    if (_playoffs == PlayoffType::Standard) {
        for (Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(_playoffID))
            if (fixture->_round == 2) return fixture->GetWinner();
        return nullptr;
    }
    if (!SharesLeagueAbove(_playoffs)) return nullptr;
    const League* above = Neighbour(-1);
    if (!above) return nullptr;
    const auto [club, opponent] = PlayoffSides(above->_playoffID, true);
    // The winner counts only if it came from the lower division, for example tier 3 against tier
    // 2. A defender that won keeps its place and is not a promotion.
    return club && opponent && club->GetTier(false) > opponent->GetTier(false) ? club : nullptr;
}

Club* League::RelegationPlayoffLoser() const
{
    if (!HasRelegationPlayoff(_playoffs)) return nullptr;
    const auto [club, opponent] = PlayoffSides(_playoffID, false);
    // Mirrors the promotion query: a beaten challenger has the greater tier number and loses no
    // place here.
    return club && opponent && club->GetTier(false) < opponent->GetTier(false) ? club : nullptr;
}
