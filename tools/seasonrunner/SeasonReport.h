#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Each league's season as the headless run saw it: its matches and play-offs before the
// turnover, its champion, and the clubs that went up and down at the turnover.
class SeasonReport {
public:
    struct League {
        int32_t season = 0;
        std::string id;
        int32_t teams = 0;
        int32_t matches = 0;
        // Every row of the table shows all its matches played.
        bool tableComplete = false;
        int32_t playoffFixtures = 0;
        // Every play-off fixture has both clubs and was played.
        bool playoffsSettled = true;
        std::string champion;
        // The champion is the newest entry of the league's honours list.
        bool championRecorded = false;
        std::vector<std::string> promoted;
        std::vector<std::string> relegated;
        // The final table, leader first, a row a club: "clubID played points goalDiff".
        std::vector<std::string> table;
        // Clubs in the league after the turnover; -1 until it has run.
        int32_t teamsAfter = -1;
        // The places: automatic ones, and with those a play-off may add.
        int32_t automaticPromotion = 0;
        int32_t automaticRelegation = 0;
        int32_t mostPromoted = 0;
        int32_t mostRelegated = 0;
        std::string Line() const;
    };

    // Each other competition's season: cups, super cups, friendlies and the continental
    // placeholders, in the order their first fixture lies in the store.
    struct Competition {
        int32_t season = 0;
        std::string id;
        int32_t fixtures = 0;
        int32_t matches = 0;
        // Replays of drawn ties (a cup's second legs are matches, not replays).
        int32_t replays = 0;
        // Fixtures still without clubs.
        int32_t waiting = 0;
        // A domestic cup, whose winner the career's records keep.
        bool cup = false;
        std::string winner;
        int32_t winnerID = -1;
        // A cup's winner is the newest entry of its history list, and the user's record keeps
        // it as the last winner once the season has turned over.
        bool winnerRecorded = false;
        bool winnerStored = false;
        bool turnedOver = false;
        // A continental competition: its matches played round by round ("96/16/8/4/1"), and
        // whether its final's winner is the title holder the next season's draw reads.
        bool continental = false;
        std::string stages;
        bool holder = false;
        std::string Line() const;
    };

    // The last day of a season, before its turnover.
    void BeforeTurnover(int32_t season);
    // After the turnover: who moved, and the leagues refilled.
    void AfterTurnover();
    bool AwaitingTurnover() const { return m_awaiting; }

    const std::vector<League>& Leagues() const { return m_leagues; }
    const std::vector<Competition>& Competitions() const { return m_competitions; }

private:
    struct ClubTier {
        int32_t clubID;
        int32_t tier;
        std::string name;
        size_t league;
    };
    void CollectCompetitions(int32_t season);
    void CollectContinental(Competition& row);

    std::vector<League> m_leagues;
    std::vector<Competition> m_competitions;
    // Where this season's competitions start in m_competitions.
    size_t m_seasonCompetitions = 0;
    std::vector<ClubTier> m_clubs;
    bool m_awaiting = false;
};
