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

    Round* GetRound(int32_t roundIndex);
    int32_t GetRoundCount() const { return static_cast<int32_t>(_rounds.size()); }
    std::string GetRoundName(int32_t roundIndex) const;
    // Recounts the open ties of every round for a new season.
    void Reset();
    // The winner of the played final, else none.
    Club* GetCupWinner() const;

    int32_t GetRevenueType(const Fixture& fixture) override;

    std::vector<std::unique_ptr<Round>> _rounds;

private:
    int32_t CountOpenFixtures(int32_t roundIndex, bool secondLegsOnly) const;
    void RecountOpenTies(Round& round) const;
};
