#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competitions/Competition.h"
#include "competitions/FixtureGenerator.h"

// A domestic knock-out cup: the definition of its rounds and the count of ties still open in each.
// The matches themselves are fixtures in the store, tied to the cup by id and to a round by _round.
class CupData : public Competition {
public:
    enum class RoundType : int32_t { OneLeg = 0, TwoLeg = 1, ReplayOnDraw = 2 };
    enum class RankPref : int32_t { Top = 0, Bottom = 1, Random = 2 };

    struct Participants {
        Participants() = default;
        Participants(int32_t tier, Country country, int32_t count, RankPref rankPref)
            : _tier(tier), _country(country), _count(count), _rankPref(rankPref)
        {
        }
        int32_t _tier = 0;
        Country _country = static_cast<Country>(0);
        int32_t _count = 0;
        RankPref _rankPref = RankPref::Top;
    };

    class Round {
    public:
        int32_t _roundIndex = 0;
        std::string _roundName;
        RoundType _roundType = RoundType::OneLeg;
        std::vector<std::string> _participatingLeagues;
        int32_t _matchCount = 0;
        int32_t _matchesRemaining = 0;
        std::vector<Participants> _addParticipants;
        std::vector<FixtureGenerator::TargetDate> _targetDates;
    };

    CupData(std::string ID, std::string displayName, std::string displayNameShort, Country country, int32_t tier);

    void AddRound(int32_t roundIndex, std::string roundName, RoundType roundType,
                  std::vector<std::string> participatingLeagues, std::vector<FixtureGenerator::TargetDate> targetDates,
                  std::vector<Participants> addedParticipants);

    // Throws for a table the draws cannot play: a first round over two legs.
    void CheckRounds() const;
    Round* GetRound(int32_t roundIndex);
    int32_t GetRoundCount() const { return static_cast<int32_t>(_rounds.size()); }
    std::string GetRoundName(int32_t roundIndex) const;
    // Recounts the open ties of every round for a new season.
    void Reset();
    // The winner of the played final, else none.
    Club* GetCupWinner() const;

    int32_t GetRevenueType(const Fixture& fixture) override;

    // Settles the tie of a played fixture: replays a drawn match of a replay round, pays the
    // prize of a decided tie and draws the next round once the last tie is settled.
    void ReportMatchResult(Fixture& fixture) override;
    // Whether a match level at the end goes to extra time (asked again after it: penalties).
    bool GoToExtraTime(const Fixture& fixture) override;
    // The prize money of a settled tie, by cup tier and rounds still to the final.
    void GiveResultAward(const Fixture& fixture, Club* winner, Club* loser);

    // The clubs through from the finished round and the new entrants, shuffled into the next
    // round's fixtures; the final's round decides the cup instead. Without a round, round 1 is
    // drawn from its entrants. Everything is checked before a fixture changes.
    void RoundComplete(Round* round, bool skipChecks);
    void CupFinalDecided();
    // The board's reaction and the headlines after a cup match of the user's club.
    void CheckForCompetitionMessages(int32_t result, Fixture& fixture, int32_t ourRank, Club* opponent,
                                     int32_t opponentRank) override;

    // The clubs a round's entries add, in entry order, none of them already in `participants`.
    // Throws "Not enough clubs to fill out tournament: " when an entry cannot be filled.
    std::vector<Club*> DrawEntrants(const Round& round, const std::vector<Club*>& participants) const;

    std::vector<std::unique_ptr<Round>> _rounds;

private:
    int32_t CountOpenFixtures(int32_t roundIndex, bool secondLegsOnly) const;
    void RecountOpenTies(Round& round) const;

    // A two-legged tie on aggregate, the second leg's shoot-out only when level; no away goals.
    struct Tie {
        Club* winner = nullptr;
        Club* loser = nullptr;
    };
    static Tie TwoLegTie(const Fixture& firstLeg, const Fixture& secondLeg);
    // The round of a fixture of this cup; throws for a round the cup lacks.
    Round& RoundOf(const Fixture& fixture);
    // The first leg a second leg names; throws when the store has none in this round.
    const Fixture& FirstLegOf(const Fixture& secondLeg, int32_t roundIndex) const;
    void CreateReplay(const Fixture& drawn);
    std::vector<Club*> Qualifiers(const Round& round) const;
    std::string RoundText(int32_t roundIndex) const;
    [[noreturn]] void FailDraw(const std::string& what, int32_t roundIndex) const;
};
