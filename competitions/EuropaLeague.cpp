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
constexpr size_t GroupFixtures = 144;
constexpr size_t SeededClubs = 16;

constexpr int32_t DrawPrize = 2920000;
constexpr int32_t GroupWinPrize = 570000;
constexpr int32_t GroupDrawPrize = 190000;
constexpr int32_t GroupWinnerPrize = 1000000;
constexpr int32_t RunnerUpPrize = 500000;
constexpr int32_t RoundOf32Prize = 500000;

} // namespace

EuropaLeague::EuropaLeague()
{
    _compID = "UEFA_2";
}

void EuropaLeague::SetNames()
{
    _displayName = host::Localisation::Get("EuropaLeague");
    _displayNameShort = CompetitionManager::GetShortCompetitionName(_compID);
}

void EuropaLeague::Clear()
{
    for (auto& group : _groups) group.clear();
    _matchesRemaining = 0;
}

void EuropaLeague::Reset()
{
    Clear();
    _currentRound = 0;
    _displayName.clear();
    _displayNameShort.clear();
}

void EuropaLeague::Initialise(std::vector<Club*>& entrants, std::vector<Club*>& participants)
{
    std::vector<Club*> field = entrants;
    std::vector<Club*> taken = participants;
    AddQualifiers(field, taken);
    AddFillers(field, taken, GroupClubs);
    const std::vector<Fixture*> fixtures = ContinentalDraw::ByDateThenID(ContinentalDraw::RoundFixtures(_compID, 1));
    if (fixtures.size() != GroupFixtures)
        throw std::runtime_error("Incorrect number of fixtures found for Europa League round 1");

    std::array<std::vector<Club*>, 4> pots = SeedPots(field, PotSize);
    for (auto& pot : pots) Utils::Shuffle(pot);
    const std::vector<Group> drawn = ContinentalDraw::DrawGroups(pots, GroupCount, "Two teams from same country in same Europa League group");
    for (const auto& pot : pots)
        if (!pot.empty()) host::Log::Warning("Still remaining Teams in pot");
    ContinentalDraw::LayMatchdays(fixtures, drawn);
    for (size_t g = 0; g < drawn.size(); ++g) {
        _groups[g] = drawn[g];
        for (const CupEntry& entry : drawn[g]) {
            Pay(entry._club, DrawPrize);
        }
    }
    _matchesRemaining = static_cast<int32_t>(GroupFixtures);
    _currentRound = 1;
    SetNames();
    entrants = std::move(field);
    participants = std::move(taken);
}

void EuropaLeague::ReportMatchResult(Fixture& fixture)
{
    if (fixture._round == 1)
        GroupMatch(fixture);
    else if (fixture._round > 1 && fixture._round < FinalRound)
        KnockOutMatch(fixture);
    else if (fixture._round == FinalRound)
        Final(fixture);
}

void EuropaLeague::GroupMatch(const Fixture& fixture)
{
    std::vector<Group*> groups;
    for (auto& group : _groups) groups.push_back(&group);
    --_matchesRemaining;
    size_t homeGroup = 0;
    CupEntry* home = FindEntry(groups, fixture._homeTeam, &homeGroup);
    CupEntry* away = FindEntry(groups, fixture._awayTeam);
    if (home && away) {
        ContinentalDraw::AddGroupResult(home->_info, away->_info, fixture);
        if (fixture._homeScore == fixture._awayScore) {
            Pay(fixture._homeTeam, GroupDrawPrize);
            Pay(fixture._awayTeam, GroupDrawPrize);
        } else {
            Pay(fixture._homeScore > fixture._awayScore ? fixture._homeTeam : fixture._awayTeam, GroupWinPrize);
        }
        ContinentalDraw::SortGroup(*groups[homeGroup]);
    }
    if (_matchesRemaining == 0) GroupStageComplete();
}

void EuropaLeague::GroupStageComplete()
{
    std::vector<Club*> seeded;
    std::vector<Club*> unseeded;
    for (const auto& group : _groups) {
        if (group.size() < 2) throw std::runtime_error("Incomplete group at the end of " + _displayName + " round 1");
        seeded.push_back(group[0]._club);
        unseeded.push_back(group[1]._club);
    }
    const size_t winners = seeded.size();
    for (int g = 0; g < 8; ++g) {
        const auto& group = CompetitionManager::GetChampionsLeagueGroup(g);
        if (group.size() < 3 || !group[2]._club)
            throw std::runtime_error("No third-placed Champions League club for " + _displayName + " round 2");
        (g < 4 ? seeded : unseeded).push_back(group[2]._club);
    }
    const std::vector<Fixture*> fixtures = ContinentalDraw::RoundFixtures(_compID, 2);
    if (fixtures.size() != 2 * SeededClubs)
        throw std::runtime_error("Incorrect number of fixtures found for " + _displayName + " round 2");

    for (size_t i = 0; i < winners; ++i) {
        Pay(seeded[i], GroupWinnerPrize);
        Pay(unseeded[i], RunnerUpPrize);
    }
    DrawSeededTies(seeded, unseeded, fixtures, RoundOf32Prize);
    _matchesRemaining = static_cast<int32_t>(SeededClubs);
    _currentRound = 2;
}

void EuropaLeague::KnockOutMatch(const Fixture& fixture)
{
    if (fixture._replay < 0) return;
    if (_matchesRemaining > 1) {
        --_matchesRemaining;
        return;
    }
    const KnockOutDraw draw = CompleteKnockOutRound(_compID, _displayName, fixture._round);
    static constexpr int32_t WinnerPrizes[] = {0, 0, 1100000, 1500000, 2400000, 0};
    for (Club* winner : draw.winners) Pay(winner, WinnerPrizes[fixture._round]);
    _matchesRemaining = draw.matchesRemaining;
    _currentRound = fixture._round + 1;
}

void EuropaLeague::Final(const Fixture& fixture)
{
    TRVUser* user = CompetitionManager::CurrentUser();
    int32_t noUser = -1;
    const FinalHonours honours{8500000, 4500000, static_cast<int32_t>(RewardType::WinMajorCup),
                               static_cast<int32_t>(Achievement::WinEurpaLeague)};
    Club* winner = fixture.GetWinner();
    if (winner) host::Log::Info("Europa Winner is " + winner->_clubName);
    _matchesRemaining = 0;
    CrownWinner(fixture, _displayName, user ? user->uefaWinner : noUser, honours);
}

bool EuropaLeague::GoToExtraTime(const Fixture& fixture)
{
    return continental::GoToExtraTime(fixture, FinalRound);
}

int32_t EuropaLeague::GetRevenueType(const Fixture& fixture)
{
    return fixture._round == FinalRound ? 2 : 0;
}

void EuropaLeague::Load()
{
    Reset();
    SetNames();
    std::vector<Fixture*> all = FixtureManager::GetAllFixturesForCompetition(_compID);
    std::stable_sort(all.begin(), all.end(),
                     [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
    // Not drawn yet this season: the Champions League's qualifying is still on.
    if (all.empty() || !all.front()->_homeTeam) return;
    DeriveCounters(all, _currentRound, _matchesRemaining);
    std::vector<Group> groups = RebuildGroups(ContinentalDraw::ByDateThenID(ContinentalDraw::RoundFixtures(_compID, 1)), GroupCount, all);
    for (size_t g = 0; g < groups.size(); ++g) _groups[g] = std::move(groups[g]);
}

const std::vector<CupEntry>& EuropaLeague::GetGroup(int group) const
{
    if (group < 0 || group >= GroupCount) return m_noGroup;
    return _groups[static_cast<size_t>(group)];
}
