// The Champions League's group stage: the entry after qualifying round 2, the pots and the group
// draw, each group match and the end of the groups.
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "competitions/ChampionsLeague.h"
#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalCup.h"
#include "competitions/EuropaLeague.h"
#include "competitions/Fixture.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/World.h"

namespace {

constexpr size_t PotSize = 8;
constexpr size_t GroupClubs = 32;
// Thirty-two clubs in groups of four, each pair meeting home and away, play 8 * 12 = 96 matches.
constexpr size_t GroupMatches = 96;

using Pots = std::array<std::vector<Club*>, 4>;

// A null club gives false, so EnterHolders can ask about a title that has no holder.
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

    // Checks neither room nor duplicates; callers that need a pot with space go through
    // EnterAtPointer.
    void Enter(Club* club, size_t pot)
    {
        participants.push_back(club);
        pots[pot].push_back(club);
    }
    // From the pointer on, the first pot with room; the pointer moves past every full one.
    void EnterAtPointer(Club* club)
    {
        // Tries each pot once, wrapping from index 3 to 0, and leaves the pointer on the pot it
        // used. Moving on afterwards is the caller's job: with pot 3 full and the pointer there,
        // the club goes into pot 0 and the pointer stays at 0.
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

// Spreads one country's clubs over the pots, starting again from the first pot for each row. A
// country with too few clubs simply ends early; the total counted in QualifyingRound2Complete then
// shows the shortage.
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
            // The pointer also moves for a holder who is passed over. With the order A, holder, B
            // and room everywhere, A goes to index 0 and B to index 2, not 1.
            entry.MovePointer();
        }
        return;
    }
    // Without a first-tier league there is no table to follow, so clubs are taken in world order.
    // Here a club already entered is skipped instead of raising an error, and it does not move the
    // pointer.
    for (const auto& record : World::Clubs()) {
        Club* club = record.get();
        if (placed >= row.places) return;
        if (club->_countryID != row.country || entry.Has(club)) continue;
        entry.EnterAtPointer(club);
        entry.MovePointer();
        ++placed;
    }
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
    // Either holder coming from one of these countries is enough to keep the Europa holder out;
    // the Champions League holder keeps the place given above.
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
    // Each title adds either its holder or one filler, so this method always brings two clubs.
    // Participants already names the qualifying clubs and any holder entered above.
    const std::vector<Club*> fillers = ChampionsLeague::Fillers(ChampionsLeague::Round2FillerCountries, holders, entry.participants);
    if (fillers.size() < static_cast<size_t>(fillersNeeded))
        throw std::runtime_error("Unable to find dummy for group stage of Champions League");
    for (int i = 0; i < fillersNeeded; ++i) entry.Enter(fillers[static_cast<size_t>(i)], 0);
}

} // namespace

// Builds the whole entry in memory first, then pays and draws. Everything that can be checked
// beforehand, including the Europa League's side, comes before the first payment.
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
    // Copied before the round 1 clubs join the entrants, because the prize below is for the round
    // 2 losers alone.
    const std::vector<Club*> round2Losers = entry.entrants;
    for (const Fixture* fixture : RoundFixtures(1)) {
        if (fixture->_replay < 0) continue;
        for (Club* club : {fixture->_homeTeam, fixture->_awayTeam}) {
            // Both sides of each round 2 tie are already participants, so this leaves the clubs
            // that went out in round 1. It also keeps a club with several fixtures from being
            // added twice.
            if (!club || entry.Has(club)) continue;
            entry.participants.push_back(club);
            entry.entrants.push_back(club);
        }
    }
    // The order matters: holders and round 2 winners go to fixed pots without a check for room,
    // and the quota countries then fill the space that is left.
    EnterHolders(entry, holders);
    // Winners alternate between the last two pots: the first goes to index 2, the second to index
    // 3, the third to index 2 again.
    for (size_t l = 0; l < entry.winners.size(); ++l) entry.Enter(entry.winners[l], 2 + l % 2);
    for (const ContinentalLists::Places& row : ContinentalLists::ChampionsLeagueGroupQuota)
        EnterQuotaCountry(entry, row, holders);
    size_t entered = 0;
    for (const auto& pot : entry.pots) entered += pot.size();
    if (entered != GroupClubs)
        throw std::runtime_error("Champions League group stage has " + std::to_string(entered) + " clubs, not 32");
    const std::vector<Fixture*> fixtures = GroupFixtures(GroupMatches);
    // Both draws or neither: one that fails leaves both competitions as they were.
    CompetitionManager::EuroLeague->CheckInitialise(entry.entrants, entry.participants);

    for (Club* club : round2Losers) continental::Pay(club, QualifyingRound2LoserPrize);
    DrawIntoGroups(entry.pots, "Two teams from same country in same Champions League group", fixtures, GroupStagePrize);
    CompetitionManager::EuroLeague->Initialise(entry.entrants, entry.participants);
}

void ChampionsLeague::GroupMatchPlayed(const Fixture& fixture)
{
    const std::optional<int> outcome = GroupResult(fixture);
    if (!outcome) {
        host::Log::Error("Champions League group match of clubs without a group: fixture " + std::to_string(fixture._gameID));
    } else {
        // A positive outcome is a home win and a negative one an away win. Zero passes both tests,
        // so each club gets the draw prize.
        if (*outcome >= 0) continental::Pay(fixture._homeTeam, *outcome > 0 ? GroupWinPrize : GroupDrawPrize);
        if (*outcome <= 0) continental::Pay(fixture._awayTeam, *outcome < 0 ? GroupWinPrize : GroupDrawPrize);
    }
    if (_matchesRemaining == 0) GroupStageComplete();
}

// DrawRoundOf16 throws unless round 4 has two fixtures per group winner, 16 for eight winners. It
// also sets the remaining matches to the number of ties, which takes the counter off the zero that
// led here.
void ChampionsLeague::GroupStageComplete()
{
    std::vector<Club*> winners;
    std::vector<Club*> runnersUp;
    GroupFinishers(winners, runnersUp);
    DrawRoundOf16(winners, runnersUp);
    continental::PostGroupFinish(Groups());
}
