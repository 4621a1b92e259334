#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/ContinentalDraw.h"
#include "competitions/CupEntry.h"
#include "model/Achievement.h"
#include "model/RewardType.h"

class Club;
class Fixture;

// What the Europa League and the Copa share beyond the ties and group tables of ContinentalDraw:
// extra time, seeded and open knock-out draws, groups rebuilt from saved fixtures and the final's
// honours. The competition objects keep only their own tables and rules.
namespace continental {

using Group = ContinentalDraw::Group;

// Extra time: a second leg that leaves the tie level; a single match only in the final round.
bool GoToExtraTime(const Fixture& fixture, int32_t finalRound);

// The row of the club in any group, with the index of its group; none when absent.
CupEntry* FindEntry(std::vector<Group*>& groups, const Club* club, size_t* groupIndex = nullptr);

// Rating-ordered top league of the duplicate's country, then the rest of that country, then the
// world: the first club with no fixture among compFixtures and not already placed.
Club* ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate,
                           const std::vector<const Club*>& placed = {});

// Seeded club k at home in fixture k against the first unseeded club not of group k, not drawn
// and of another country (else the first not drawn); fixture k + n is the second leg. Both clubs
// of each tie receive the prize. The fixtures are twice as many as the seeded clubs.
void DrawSeededTies(const std::vector<Club*>& seeded, const std::vector<Club*>& unseeded,
                    const std::vector<Fixture*>& fixtures, int32_t prize);
// Groups read back from the first matchday of saved fixtures (two per group), a club met twice
// replaced and logged, then the played results replayed up to the first unplayed one.
std::vector<Group> RebuildGroups(const std::vector<Fixture*>& groupFixtures, size_t groupCount,
                                 const std::vector<Fixture*>& compFixtures);

// From the competition's fixtures by date: the round of the first unplayed one (the last round
// when all are played) and its open second legs, or its open matches when it has no legs.
void DeriveCounters(const std::vector<Fixture*>& byDate, int32_t& currentRound, int32_t& matchesRemaining);

// The decided ties of a completed two-legged round, second legs in the store's order; fails naming
// the competition and round when the played legs do not pair up.
std::vector<ContinentalDraw::Tie> CompletedTies(std::string_view compID, const std::string& name, int32_t round);

// The winners of a completed two-legged round, then the next round drawn openly (two legs when
// it has a fixture per winner, else single matches). Everything is checked before a fixture is
// written; a failure names the competition and round.
struct KnockOutDraw {
    std::vector<Club*> winners;
    int32_t matchesRemaining = 0;
};
KnockOutDraw CompleteKnockOutRound(std::string_view compID, const std::string& name, int32_t round);

// The final's honours: holder, history, prizes, the headline for an outsider's win and the user's
// rewards. The achievement comes first, then the league-and-cup double and the treble.
struct FinalHonours {
    int32_t winnerPrize = 0;
    int32_t loserPrize = 0;
    RewardType reward = RewardType::None;
    Achievement achievement = Achievement::MeetTarget;
};
// Returns the winner; throws naming the competition when the final has none.
Club* CrownWinner(const Fixture& final, const std::string& name, int32_t& holder, const FinalHonours& honours);

void Pay(Club* club, int32_t amount);
// The ticker of the user's group finish: through, out, or third and into the Europa League.
void PostGroupFinish(const std::vector<Group*>& groups);

} // namespace continental
