// The Champions League's state, qualifying rounds, tie rule and reload.
#include "competitions/ChampionsLeague.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalCup.h"
#include "competitions/ContinentalDraw.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Achievement.h"
#include "model/RewardType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

// Ties have two legs, so a round has as many fixtures as clubs: 8 clubs make 4 ties and 8
// fixtures, 12 clubs make 6 ties and 12 fixtures. The fixture checks below compare with these
// numbers for that reason.
constexpr int32_t Round1Clubs = 8;
constexpr int32_t Round2Clubs = 12;

// The qualifiers completed with fillers to `size` clubs, in random order.
std::vector<Club*> QualifyingField(std::vector<Club*> clubs, const std::vector<Club*>& fillers, size_t size)
{
    // This check keeps the loop below from reading past the end of the fillers. For a size of 8, 5
    // qualifiers and 3 fillers just pass.
    if (clubs.size() + fillers.size() < size)
        throw std::runtime_error("Not enough valid clubs for Champions League Qualifying Round 1");
    // Fillers are taken from the front, which is a random choice because Fillers has shuffled
    // them. The shuffle that follows mixes them with the qualifiers, which would otherwise stand
    // first in the field.
    for (size_t i = 0; clubs.size() < size; ++i) clubs.push_back(fillers[i]);
    Utils::Shuffle(clubs);
    return clubs;
}

} // namespace

ChampionsLeague::ChampionsLeague() : ContinentalCompetition("UEFA_1", "ChampionsLeague", GroupCount, FinalRound, GroupRound)
{
}

std::vector<Fixture*> ChampionsLeague::RoundFixtures(int32_t round) const
{
    return ContinentalDraw::RoundFixtures(_compID, round);
}

std::vector<Club*> ChampionsLeague::Fillers(std::span<const Country> countries, const ContinentalLists::Holders& holders,
                                            const std::vector<Club*>& excluded)
{
    std::vector<Club*> fillers;
    for (const auto& record : World::Clubs()) {
        Club* club = record.get();
        if (std::find(countries.begin(), countries.end(), club->_countryID) != countries.end() &&
            club->_lastSeasonRank == 1 && !holders.Holds(club) && !ContinentalLists::Contains(excluded, club))
            fillers.push_back(club);
    }
    Utils::Shuffle(fillers);
    return fillers;
}

std::string ChampionsLeague::ErrorName() const
{
    return _displayName.empty() ? std::string("Champions League") : _displayName;
}

void ChampionsLeague::Initialise()
{
    // A season made without the competition (a reduced world) has nothing to draw.
    if (FixtureManager::GetAllFixturesForCompetition(_compID).empty()) {
        host::Log::Info("No Champions League fixtures this season");
        Reset();
        SetNames();
        return;
    }
    const ContinentalLists::Holders holders = ContinentalLists::FindHolders();
    std::vector<Club*> field = QualifyingField(ContinentalLists::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues(),
                                               Fillers(Round1FillerCountries, holders, {}), Round1Clubs);
    const std::vector<Fixture*> fixtures = RoundFixtures(1);
    // Both this check and the one on the field size come before the groups, the round and the
    // counter are changed, so a failure leaves those as they were.
    if (fixtures.size() != static_cast<size_t>(Round1Clubs))
        throw std::runtime_error("Incorrect number of Fixtures found for Champions League Qualifying Round 1");

    for (auto& group : _groups) group.clear();
    ContinentalDraw::LayTies(fixtures, field);
    _matchesRemaining = Round1Clubs / 2;
    _currentRound = 1;
    SetNames();
}

void ChampionsLeague::ReportMatchResult(Fixture& fixture)
{
    const int32_t round = fixture._round;
    // Round 3 goes to the groups and round 7 to the final; rounds 1, 2, 4, 5 and 6 fall through to
    // the countdown of ties below.
    if (round < 1 || round > FinalRound) return;
    if (round == GroupRound) {
        GroupMatchPlayed(fixture);
        return;
    }
    if (round == FinalRound) {
        CrownFinal(fixture, &TRVUser::champsWinner,
                   {FinalWinPrize, FinalLosePrize, RewardType::WinChampionsLeague, Achievement::WinChampionsLeague});
        return;
    }
    if (fixture._replay < 0) return;
    // The last second leg completes the round; a completion that fails leaves the count as it was.
    if (_matchesRemaining > 1) {
        // Round 1 starts at 4: three decided ties bring the count to 1, and the fourth skips this
        // branch and completes the round, which then sets the count for round 2.
        --_matchesRemaining;
        return;
    }
    if (round == 1)
        QualifyingRound1Complete();
    else if (round == 2)
        QualifyingRound2Complete();
    else
        KnockoutRoundComplete(round);
}

void ChampionsLeague::QualifyingRound1Complete()
{
    const std::vector<Tie> ties = CompletedTies(1);
    const ContinentalLists::Holders holders = ContinentalLists::FindHolders();
    std::vector<Club*> round1Clubs;
    std::vector<Club*> winners;
    for (const Tie& tie : ties) {
        // Losers are collected too, because the filler countries of round 2 include all seven of
        // round 1. Without this list a beaten club could come back as a filler, or a winner could
        // be entered twice.
        round1Clubs.insert(round1Clubs.end(), {tie.winner, tie.loser});
        winners.push_back(tie.winner);
    }
    for (Club* club : ContinentalLists::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues())
        winners.push_back(club);
    // The four winners and the round 2 qualifiers come first and fillers make up the rest: with 5
    // qualifiers, 3 fillers complete the 12. The winners list is moved from here and must not be
    // read afterwards.
    std::vector<Club*> field = QualifyingField(std::move(winners), Fillers(Round2FillerCountries, holders, round1Clubs),
                                               Round2Clubs);
    const std::vector<Fixture*> fixtures = RoundFixtures(2);
    if (fixtures.size() != static_cast<size_t>(Round2Clubs))
        throw std::runtime_error("Incorrect number of Fixtures found in " + ErrorName() + " round 2");

    // Winners and losers are both paid, and not before the checks above have passed, so an error
    // raised there pays nobody.
    for (Club* club : round1Clubs) continental::Pay(club, QualifyingRound1Prize);
    ContinentalDraw::LayTies(fixtures, field);
    _matchesRemaining = Round2Clubs / 2;
    _currentRound = 2;
}

std::vector<ChampionsLeague::Tie> ChampionsLeague::CompletedTies(int32_t round) const
{
    return continental::CompletedTies(_compID, ErrorName(), round);
}

Club* ChampionsLeague::ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const
{
    // A stand-in already placed plays no fixture either: it must not be taken twice.
    std::vector<const Club*> placed;
    for (const auto& group : _groups)
        for (const CupEntry& entry : group) placed.push_back(entry._club);
    return continental::ReplaceDuplicateClub(compFixtures, duplicate, placed);
}

void ChampionsLeague::Load()
{
    Reset();
    SetNames();
    const std::vector<Fixture*> fixtures = ContinentalDraw::ByDate(FixtureManager::GetAllFixturesForCompetition(_compID));
    continental::DeriveCounters(fixtures, _currentRound, _matchesRemaining);
    // Before the group round there is no group to rebuild, and the round and counter derived above
    // are enough.
    if (_currentRound < GroupRound) return;
    // The date order puts the first matchday in the first 16 places, 8 groups with two matches
    // each, and the id settles equal dates, so the order does not depend on how the fixtures are
    // stored.
    const std::vector<Fixture*> groupFixtures = ContinentalDraw::ByDateThenID(RoundFixtures(GroupRound));
    // Past the draw every group's first matchday must name its four clubs.
    const size_t firstMatchday = static_cast<size_t>(GroupCount * 2);
    if (groupFixtures.size() < firstMatchday)
        throw std::runtime_error("Champions League group fixtures missing: " + std::to_string(groupFixtures.size()));
    for (size_t i = 0; i < firstMatchday; ++i)
        if (!groupFixtures[i]->_homeTeam || !groupFixtures[i]->_awayTeam)
            throw std::runtime_error("Champions League group fixture without a club: " +
                                     std::to_string(groupFixtures[i]->_gameID));
    std::vector<continental::Group> groups = continental::RebuildGroups(groupFixtures, _groups.size(), fixtures);
    for (size_t g = 0; g < groups.size(); ++g) _groups[g] = std::move(groups[g]);
}
