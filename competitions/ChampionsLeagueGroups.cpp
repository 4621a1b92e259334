// The Champions League's group stage: the entry after qualifying round 2, the pots and the group
// draw, each group match and the end of the groups.
#include <algorithm>
#include <stdexcept>

#include "competitions/ChampionsLeague.h"
#include "competitions/CompetitionManager.h"
#include "competitions/EuropaLeague.h"
#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/ScreenRequests.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

constexpr size_t PotSize = 8;
constexpr size_t GroupClubs = 32;
constexpr int32_t GroupMatches = 96;

using Pots = std::array<std::vector<Club*>, 4>;

bool FromBelgiumOrUkraine(const Club* club)
{
    return club && (club->_countryID == Country::Belgium || club->_countryID == Country::Ukraine);
}

// Everything the group stage's entry decides before any money or fixture is touched.
struct GroupEntry {
    std::vector<Club*> participants;
    std::vector<Club*> entrants;
    std::vector<Club*> winners;
    Pots pots;
    size_t pointer = 0;

    void Enter(Club* club, size_t pot)
    {
        participants.push_back(club);
        pots[pot].push_back(club);
    }
    // From the pointer on, the first pot with room; the pointer moves past every full one.
    void EnterAtPointer(Club* club)
    {
        for (size_t tried = 0; tried < pots.size(); ++tried, pointer = (pointer + 1) % pots.size()) {
            if (pots[pointer].size() < PotSize) {
                Enter(club, pointer);
                return;
            }
        }
        throw std::runtime_error("All Champions league pots full but still trying to add teams");
    }
    void MovePointer() { pointer = (pointer + 1) % pots.size(); }
    bool Has(const Club* club) const { return ContinentalLists::Contains(participants, club); }
};

void EnterQuotaCountry(GroupEntry& entry, const ContinentalLists::Places& row, const ContinentalLists::Holders& holders)
{
    entry.pointer = 0;
    int32_t placed = 0;
    if (CompetitionManager::GetLeague(row.country, 1)) {
        for (Club* club : ContinentalLists::LastSeasonOrder(row.country)) {
            if (placed >= row.places) return;
            if (!holders.Holds(club)) {
                if (entry.Has(club))
                    throw std::runtime_error("Trying to add " + club->_clubName + " to Champ league group stage twice");
                entry.EnterAtPointer(club);
                ++placed;
            }
            entry.MovePointer();
        }
        return;
    }
    for (const auto& record : World::Clubs()) {
        Club* club = record.get();
        if (placed >= row.places) return;
        if (club->_countryID != row.country || entry.Has(club)) continue;
        entry.EnterAtPointer(club);
        entry.MovePointer();
        ++placed;
    }
}

std::vector<Club*> GroupFillers(const GroupEntry& entry, const ContinentalLists::Holders& holders)
{
    const auto& countries = ChampionsLeague::Round2FillerCountries;
    std::vector<Club*> fillers;
    for (const auto& record : World::Clubs()) {
        Club* club = record.get();
        if (std::find(countries.begin(), countries.end(), club->_countryID) != countries.end() &&
            club->_lastSeasonRank == 1 && !entry.Has(club) && !holders.Holds(club))
            fillers.push_back(club);
    }
    Utils::Shuffle(fillers);
    return fillers;
}

// The two holders' places in pot 1 (or pot 2 for a second holder of the same country). A holder
// who cannot be entered, for the Belgium and Ukraine rule, for holding both titles or for naming no
// club, leaves a filler in pot 1: the group stage always gets 32 different clubs.
void EnterHolders(GroupEntry& entry, const ContinentalLists::Holders& holders)
{
    int fillersNeeded = 0;
    if (holders.champions)
        entry.Enter(holders.champions, 0);
    else
        ++fillersNeeded;
    const bool belgianOrUkrainian = FromBelgiumOrUkraine(holders.champions) || FromBelgiumOrUkraine(holders.europa);
    if (holders.europa && holders.europa == holders.champions)
        host::Log::Error("Champions league winner was also Uefa Winner");
    if (!holders.europa || holders.europa == holders.champions || belgianOrUkrainian) {
        ++fillersNeeded;
    } else {
        const bool sameCountry = holders.champions && holders.champions->_countryID == holders.europa->_countryID;
        entry.Enter(holders.europa, sameCountry ? 1 : 0);
    }
    if (fillersNeeded == 0) return;
    const std::vector<Club*> fillers = GroupFillers(entry, holders);
    if (fillers.size() < static_cast<size_t>(fillersNeeded))
        throw std::runtime_error("Unable to find dummy for group stage of Champions League");
    for (int i = 0; i < fillersNeeded; ++i) entry.Enter(fillers[static_cast<size_t>(i)], 0);
}

TickerTapePanelType GroupFinishMessage(size_t position)
{
    if (position <= 1) return TickerTapePanelType::ChampLeagueKnockOutQual;
    return position == 2 ? TickerTapePanelType::ChampLeagueKnockoutFailUEFAQual
                         : TickerTapePanelType::ChampLeagueKnockoutFail;
}

void Pay(const std::vector<Club*>& clubs, int32_t amount)
{
    for (Club* club : clubs) club->GetFinanceController().GrantAwardMoney(amount);
}

} // namespace

void ChampionsLeague::QualifyingRound2Complete()
{
    const std::vector<Tie> round2 = CompletedTies(2);
    const ContinentalLists::Holders holders = ContinentalLists::FindHolders();
    GroupEntry entry;
    for (const Tie& tie : round2) {
        entry.participants.insert(entry.participants.end(), {tie.winner, tie.loser});
        entry.winners.push_back(tie.winner);
        entry.entrants.push_back(tie.loser);
    }
    const std::vector<Club*> round2Losers = entry.entrants;
    for (const Fixture* fixture : RoundFixtures(1)) {
        if (fixture->_replay < 0) continue;
        for (Club* club : {fixture->_homeTeam, fixture->_awayTeam}) {
            if (!club || entry.Has(club)) continue;
            entry.participants.push_back(club);
            entry.entrants.push_back(club);
        }
    }
    EnterHolders(entry, holders);
    for (size_t l = 0; l < entry.winners.size(); ++l) entry.Enter(entry.winners[l], 2 + l % 2);
    for (const ContinentalLists::Places& row : ContinentalLists::ChampionsLeagueGroupQuota)
        EnterQuotaCountry(entry, row, holders);
    for (auto& pot : entry.pots) Utils::Shuffle(pot);

    size_t entered = 0;
    for (const auto& pot : entry.pots) entered += pot.size();
    if (entered != GroupClubs)
        throw std::runtime_error("Champions League group stage has " + std::to_string(entered) + " clubs, not 32");
    const std::vector<Fixture*> fixtures = ContinentalDraw::ByDateThenID(RoundFixtures(3));
    if (fixtures.size() != static_cast<size_t>(GroupMatches)) FailRound("Incorrect number of Fixtures found in ", 3);

    const std::vector<ContinentalDraw::Group> groups =
        ContinentalDraw::DrawGroups(entry.pots, GroupCount, "Two teams from same country in same Champions League group");
    Pay(round2Losers, QualifyingRound2LoserPrize);
    for (size_t g = 0; g < groups.size(); ++g) {
        _groups[g] = groups[g];
        for (const CupEntry& row : groups[g]) row._club->GetFinanceController().GrantAwardMoney(GroupStagePrize);
    }
    ContinentalDraw::LayMatchdays(fixtures, groups);
    _matchesRemaining = GroupMatches;
    _currentRound = 3;
    CompetitionManager::EuroLeague->Initialise(entry.entrants, entry.participants);
}

void ChampionsLeague::GroupMatchPlayed(const Fixture& fixture)
{
    --_matchesRemaining;
    int group = -1;
    CupEntry* home = FindEntry(fixture._homeTeamID, &group);
    CupEntry* away = FindEntry(fixture._awayTeamID);
    if (!home || !away) {
        host::Log::Error("Champions League group match of clubs without a group: fixture " + std::to_string(fixture._gameID));
    } else {
        const int outcome = ContinentalDraw::AddGroupResult(home->_info, away->_info, fixture);
        if (outcome >= 0) home->_club->GetFinanceController().GrantAwardMoney(outcome > 0 ? GroupWinPrize : GroupDrawPrize);
        if (outcome <= 0) away->_club->GetFinanceController().GrantAwardMoney(outcome < 0 ? GroupWinPrize : GroupDrawPrize);
        ContinentalDraw::SortGroup(_groups[static_cast<size_t>(group)]);
    }
    if (_matchesRemaining == 0) GroupStageComplete();
}

void ChampionsLeague::GroupStageComplete()
{
    std::vector<Club*> winners;
    std::vector<Club*> runnersUp;
    const Club* mine = World::MyClub();
    for (const auto& group : _groups) {
        if (group.size() < 2) FailRound("A group without a winner and runner-up in ", 3);
        winners.push_back(group[0]._club);
        runnersUp.push_back(group[1]._club);
    }
    DrawRoundOf16(winners, runnersUp);
    if (!mine) return;
    for (const auto& group : _groups) {
        for (size_t position = 0; position < group.size(); ++position) {
            if (group[position]._club != mine) continue;
            ScreenRequests::Post(ScreenRequest::TickerAboutClub(
                *mine, static_cast<int32_t>(GroupFinishMessage(position)), "", "ButtonOkay", 0));
        }
    }
}
