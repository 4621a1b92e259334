#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "competitions/Competition.h"
#include "competitions/ContinentalCup.h"
#include "competitions/CupEntry.h"

class Club;
class TRVUser;

// A continental competition with groups then two-legged knock-outs and a single final: its group
// tables and counters, and the steps the Europa League and the Copa take alike. Nothing of it is
// saved; Load rebuilds it from the fixtures.
class ContinentalCompetition : public Competition {
public:
    int32_t GetCurrentRound() const { return _currentRound; }
    int32_t GetMatchesRemaining() const { return _matchesRemaining; }
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;
    static std::string GetRoundName(int32_t /*round*/) { return {}; }
    // A new game: as the object was made.
    void Reset();
    bool GoToExtraTime(const Fixture& fixture) override;

protected:
    // The groups are played as `groupRound`; the knock-outs follow up to the single-match final.
    ContinentalCompetition(std::string compID, std::string nameTerm, size_t groupCount, int32_t finalRound,
                           int32_t groupRound = 1);

    void SetNames();
    // The group matches by date and game id, in the count the draw needs; fails naming the round.
    std::vector<Fixture*> GroupFixtures(size_t expected) const;
    // The shuffled pots drawn into the groups and their matchdays; every club is paid the prize.
    void DrawIntoGroups(std::array<std::vector<Club*>, 4>& pots, const std::string& clashLog,
                        const std::vector<Fixture*>& fixtures, int32_t prize);
    // A group result into both rows and the home club's group re-sorted, counted down: 1 a home
    // win, 0 a draw, -1 an away win; none when a club has no row.
    std::optional<int> GroupResult(const Fixture& fixture);
    // Position 0 and 1 of every group; fails when a group is short.
    void GroupFinishers(std::vector<Club*>& winners, std::vector<Club*>& runnersUp) const;
    // A second leg counted; the last of the round decides it and draws the next, each winner
    // paid. A failure leaves the round and its counter as they were.
    void KnockOutLeg(const Fixture& fixture, int32_t winnerPrize);
    // The winner becomes the holder kept in that field of the user record.
    void CrownFinal(const Fixture& fixture, int32_t TRVUser::*holder, const continental::FinalHonours& honours);
    // Every field from the fixtures; false when the groups have not been drawn.
    bool LoadFromFixtures();

    std::vector<continental::Group*> Groups();

    std::vector<continental::Group> _groups;
    int32_t _matchesRemaining = 0;
    int32_t _currentRound = 0;

private:
    std::string m_nameTerm;
    int32_t m_finalRound;
    int32_t m_groupRound;
    std::vector<CupEntry> m_noGroup;
};
