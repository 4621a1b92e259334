/*
 * Runs the 48-club Europa League from the group draw to the final, paying clubs as results arrive.
 * Initialise fills the field and draws it into the stored group fixtures; after that,
 * ReportMatchResult sends each result by its round to the group, knock-out or final step. The
 * open-match counter ties the stages together: when it reaches zero in the group stage,
 * GroupStageComplete draws round 2. That step also takes the third-placed clubs of the Champions
 * League groups, so those tables must be filled by then.
 */
#include "competitions/EuropaLeague.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalCup.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/RewardType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"

using namespace continental;

namespace {

constexpr size_t PotSize = 12;
constexpr size_t GroupClubs = 48;
// 48 clubs with six matches each, two clubs to a match: 48 * 6 / 2 = 144.
constexpr size_t GroupFixtureCount = 144;
constexpr size_t SeededClubs = 16;

// Handed to the group draw; the money for a drawn match is GroupDrawPrize.
constexpr int32_t DrawPrize = 2920000;
constexpr int32_t GroupWinPrize = 570000;
constexpr int32_t GroupDrawPrize = 190000;
constexpr int32_t GroupWinnerPrize = 1000000;
constexpr int32_t RunnerUpPrize = 500000;
constexpr int32_t RoundOf32Prize = 500000;

} // namespace

EuropaLeague::EuropaLeague() : ContinentalCompetition("UEFA_2", "EuropaLeague", GroupCount, FinalRound) {}

void EuropaLeague::Clear()
{
    for (auto& group : _groups) group.clear();
    _matchesRemaining = 0;
}

void EuropaLeague::Initialise(std::vector<Club*>& entrants, std::vector<Club*>& participants)
{
    // Works on copies, so a throw while the field is filled or drawn leaves the caller's lists as
    // they were. They are replaced only at the end.
    std::vector<Club*> field = entrants;
    std::vector<Club*> taken = participants;
    AddQualifiers(field, taken);
    AddFillers(field, taken, GroupClubs);
    const std::vector<Fixture*> fixtures = GroupFixtures(GroupFixtureCount);
    std::array<std::vector<Club*>, 4> pots = SeedPots(field, PotSize);
    DrawIntoGroups(pots, "Two teams from same country in same Europa League group", fixtures, DrawPrize);
    for (const auto& pot : pots)
        if (!pot.empty()) host::Log::Warning("Still remaining Teams in pot");
    entrants = std::move(field);
    participants = std::move(taken);
}

// Repeats the filling steps and the fixture lookup of Initialise and drops the results, so a
// shortage throws before anything is drawn. The two must stay in step.
void EuropaLeague::CheckInitialise(const std::vector<Club*>& entrants, const std::vector<Club*>& participants) const
{
    std::vector<Club*> field = entrants;
    std::vector<Club*> taken = participants;
    AddQualifiers(field, taken);
    Fillers(field, taken, GroupClubs);
    GroupFixtures(GroupFixtureCount);
}

void EuropaLeague::ReportMatchResult(Fixture& fixture)
{
    // After the round of 32, 16 and the quarter-finals; the semi-finals' winners wait for the final.
    static constexpr int32_t WinnerPrizes[] = {0, 0, 1100000, 1500000, 2400000, 0};
    if (fixture._round == 1) {
        GroupMatch(fixture);
    } else if (fixture._round > 1 && fixture._round < FinalRound) {
        // The round indexes the prize table directly: round 2 pays 1100000 and round 4 pays
        // 2400000. The bounds tested above keep the index inside it.
        KnockOutLeg(fixture, WinnerPrizes[fixture._round]);
    } else if (fixture._round == FinalRound) {
        if (Club* winner = fixture.GetWinner()) host::Log::Debug("Europa Winner is " + winner->_clubName);
        CrownFinal(fixture, &TRVUser::uefaWinner,
                   {8500000, 4500000, RewardType::WinMajorCup, Achievement::WinEurpaLeague});
    }
}

void EuropaLeague::GroupMatch(const Fixture& fixture)
{
    const std::optional<int> outcome = GroupResult(fixture);
    // An empty outcome does not equal 0, so it passes both branches and pays nobody. A positive
    // value is a home win.
    if (outcome == 0) {
        Pay(fixture._homeTeam, GroupDrawPrize);
        Pay(fixture._awayTeam, GroupDrawPrize);
    } else if (outcome) {
        Pay(*outcome > 0 ? fixture._homeTeam : fixture._awayTeam, GroupWinPrize);
    }
    if (_matchesRemaining == 0) GroupStageComplete();
}

void EuropaLeague::GroupStageComplete()
{
    std::vector<Club*> seeded;
    std::vector<Club*> unseeded;
    GroupFinishers(seeded, unseeded);
    // Taken before the Champions League clubs are appended, so the payments below reach only this
    // competition's own group winners and runners-up.
    const size_t winners = seeded.size();
    // Twelve group winners plus the third-placed clubs of groups 0 to 3 make 16 seeds; groups 4 to
    // 7 bring the runners-up to 16.
    for (int g = 0; g < 8; ++g) {
        const auto& group = CompetitionManager::GetChampionsLeagueGroup(g);
        if (group.size() < 3 || !group[2]._club)
            throw std::runtime_error("No third-placed Champions League club for " + _displayName + " round 2");
        (g < 4 ? seeded : unseeded).push_back(group[2]._club);
    }
    const std::vector<Fixture*> fixtures = ContinentalDraw::RoundFixtures(_compID, 2);
    // Sixteen ties over two legs need 32 fixtures. This is checked before the first payment, so a
    // mismatch costs no money.
    if (fixtures.size() != 2 * SeededClubs)
        throw std::runtime_error("Incorrect number of fixtures found for " + _displayName + " round 2");

    for (size_t i = 0; i < winners; ++i) {
        Pay(seeded[i], GroupWinnerPrize);
        Pay(unseeded[i], RunnerUpPrize);
    }
    DrawSeededTies(seeded, unseeded, fixtures, RoundOf32Prize);
    // Counts ties, not legs: 16 for the 32 fixtures.
    _matchesRemaining = static_cast<int32_t>(SeededClubs);
    _currentRound = 2;
}

int32_t EuropaLeague::GetRevenueType(const Fixture& fixture)
{
    return fixture._round == FinalRound ? 2 : 0;
}

void EuropaLeague::Load()
{
    // Not drawn yet this season, the Champions League's qualifying still on: nothing to rebuild.
    LoadFromFixtures();
}
