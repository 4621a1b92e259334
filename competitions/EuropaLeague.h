#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "competitions/ContinentalCompetition.h"

class Club;

// The one object of "UEFA_2", the Europa League: twelve groups of four, then two-legged ties
// from a round of 32 to the semi-finals and a final on neutral ground.
class EuropaLeague : public ContinentalCompetition {
public:
    static constexpr int GroupCount = 12;
    static constexpr int FinalRound = 6;

    EuropaLeague();

    // Set up by the Champions League once its qualifying is over: entrants are its qualifying
    // losers, participants every club of its season. Both lists grow with the clubs taken here.
    // Checked before anything is drawn: a failure leaves the competition and its fixtures alone.
    void Initialise(std::vector<Club*>& entrants, std::vector<Club*>& participants);
    // Throws what Initialise with these lists would throw, and changes nothing (not even the
    // random draws): the Champions League checks its partner's draw before it makes its own.
    void CheckInitialise(const std::vector<Club*>& entrants, const std::vector<Club*>& participants) const;
    // Rebuilds every field from the stored fixtures after a load; before the draw, nothing.
    void Load();
    // A new season: no groups and no matches remaining.
    void Clear();

    void ReportMatchResult(Fixture& fixture) override;
    // The final is on neutral ground; the home club keeps every other gate.
    int32_t GetRevenueType(const Fixture& fixture) override;

private:
    // The cup winners, or an extra league place for a cup whose winner is in already or names
    // no club, then the league places; each club taken joins both lists.
    static void AddQualifiers(std::vector<Club*>& entrants, std::vector<Club*>& participants);
    // Shuffled clubs of the filler countries, of any rank, until the field is full.
    static void AddFillers(std::vector<Club*>& entrants, const std::vector<Club*>& participants, size_t fieldSize);
    // The clubs of the filler countries in neither list, in club order; throws when they cannot
    // fill the field.
    static std::vector<Club*> Fillers(const std::vector<Club*>& entrants, const std::vector<Club*>& participants,
                                      size_t fieldSize);
    // Best rated first, each into the first pot with room and no club of its country.
    static std::array<std::vector<Club*>, 4> SeedPots(std::vector<Club*> entrants, size_t potSize);

    void GroupMatch(const Fixture& fixture);
    void GroupStageComplete();
};
