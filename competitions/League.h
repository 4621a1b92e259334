#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "competitions/Competition.h"
#include "competitions/FixtureGenerator.h"

class Club;
class Player;
class Staff;

// One division of a country's pyramid: its clubs, the table and the count of matches still to play.
class League : public Competition {
public:
    enum class PlayoffType : int32_t {
        None = 0,
        Standard = 1,
        OneUpOneDown = 2,
        OneDownOneUp = 3,
        OneUpAndOneDown = 4,
    };

    League(std::string id, std::string displayName, std::string displayNameShort, Country country, int32_t tier,
           int32_t teamCount, int32_t automaticRelegation, int32_t automaticPromotion, std::string playoffID,
           PlayoffType playoffs, bool bottomLeague, bool splitLeague);

    // Fills the league with the clubs of its country and tier; throws when their number is wrong.
    void PopulateLeague(bool newSeason);
    void AddClub(Club* club);
    void Sort();
    void SetClubRanks();

    void ReportMatchResult(Fixture& fixture) override;
    void CheckForCompetitionMessages(int32_t result, Fixture& fixture, int32_t ourStanding, Club* opponent,
                                     int32_t opponentStanding) override;
    bool GoToExtraTime(const Fixture& fixture) override;
    int32_t GetRevenueType(const Fixture& fixture) override;

    // One slot per play-off fixture, in the order the generator makes them; none without play-offs.
    std::vector<FixtureGenerator::TargetDate> GetPlayoffDates() const;
    int32_t GetRelegationCount(bool automaticOnly) const;
    int32_t GetPromotionCount(bool automaticOnly) const;
    bool HasRelegationPlayoff() const;
    // The two-legged play-offs: the league's lowest safe club meets a challenger from below.
    static bool HasRelegationPlayoff(PlayoffType playoffs);
    // The outcome of the season's play-off, read from the current tiers: valid until the clubs move.
    Club* PromotionPlayoffWinner() const;
    Club* RelegationPlayoffLoser() const;

    // A two-legged tie seen from the first leg's home club: its aggregate lead, the club through
    // (on a level aggregate the first leg's away club, the higher placed) and the other.
    struct TieOutcome {
        int lead;
        Club* winner;
        Club* loser;
    };
    static TieOutcome TwoLegOutcome(const Fixture& first, const Fixture& second);

    // Throws naming the league when its season cannot be settled: a Standard final missing or
    // undecided, or too few clubs outside the leagues to refill it (`claimed` of them already
    // promoted into another bottom league of the country this turnover).
    void CheckPromotionRelegation(int32_t claimed) const;
    // Clubs outside the leagues this league takes in at the turnover.
    int32_t OutsideClubsNeeded() const;
    // Ranks, automatic places and play-off results into club tiers; checks first.
    void HandlePromotionRelegation();
    void CheckForLeagueTableHeadlines(const Fixture& fixture);

    std::vector<Club*> GetLeagueTable() const { return _teams; }
    int32_t GetTeamCount() const { return static_cast<int32_t>(_teams.size()); }
    int32_t GetAverageSquadRating() const;
    std::vector<Player*> GetLeaguePlayers() const;
    // The best manager of the league by points per match since the month began, and over the season.
    Staff* GetManagerOfTheMonth() const;
    Staff* GetManagerOfTheSeason() const;
    bool AllPlayed() const { return matchesRemaining == 0; }
    bool IsBottomLeague() const { return _bottomLeague; }

    std::vector<Club*> _teams;
    int32_t _universalTier = 0;
    int32_t _automaticPromotion = 0;
    int32_t _automaticRelegation = 0;
    int32_t _teamCount = 0;
    bool _bottomLeague = false;
    bool _splitLeague = false;
    std::string _playoffID;
    int32_t matchesRemaining = 0;
    PlayoffType _playoffs = PlayoffType::None;

protected:
    // Season-end steps owned by the promotion and play-off rules; empty until they exist.
    virtual void FillPlayoffs(Fixture& fixture);
    virtual void ReportPlayoffResult(Fixture& fixture);

private:
    int32_t CountOpenLeagueFixtures(bool& anyFixture) const;
    // The club at a table position counted from 1; throws naming the league when there is none.
    Club* ClubAt(int32_t position) const;
    League* Neighbour(int32_t tierOffset) const;
    // This league's play-off fixtures; throws naming the league unless there are exactly `expected`.
    std::vector<Fixture*> PlayoffFixtures(const std::string& playoffID, size_t expected) const;
    void FillStandardPlayoff();
    void FillRelegationPlayoff();
    void FillPlayoffOfLeagueAbove(int32_t position);
    Club* FindChallenger() const;
    void SetUpPlayoffFinal();
    int32_t NonSplitTierAbove() const;
    Fixture* PlayoffFinal() const;
    std::vector<Club*> OutsideClubs(const Fixture* excludedTie) const;
    void SettleRelegationPlayoff();
    void SettleStandardPlayoff();
    void PromoteOutsideClubs(const Fixture* excludedTie);
    void PlayoffMessages(const Fixture& fixture, Club& mine, const Club* opponent) const;
    void SeasonEndMessages(const Fixture& fixture, Club& mine) const;
    void TitleMessages(const Fixture& fixture, Club& mine) const;
};
