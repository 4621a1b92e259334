#pragma once

#include "simulation/GameController.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The scripted user's career in a headless run: per season his standing, contract and coins, his
// academy after the 15 June intake, the job offers each check posted and the agents' confidence in
// him; and what a soak asserts of them. A problem found is described in a text that starts with
// "career_fault".
class SeasonCareer {
public:
    struct Season {
        int32_t season = 0;
        float reputation = 0.0f;
        float rating = 0.0f;
        int coachingLevel = 0;
        int32_t contractExpiry = 0;
        int32_t coins = 0;
        // Scholars in the academy after the intake day; -1 when the season had none.
        int scholars = -1;
        // The job-offer mails posted from the season's first day to its last.
        GameController::JobOffersPosted offers;
        std::array<float, 4> agentConfidence{};
        std::string Line() const;
    };

    // Right after the run started: for a new career a full academy and the new club's confidence
    // in him within its starting bounds; for a saved one the confidence within 0 to 100.
    bool Started(bool newCareer, std::string& problem);
    // Every day: the standing is a number in range, and after an intake the academy is full.
    bool Check(std::string& problem);
    // The figures of the season that ends now.
    void SeasonEnd(int32_t season);
    const std::vector<Season>& Seasons() const { return m_seasons; }

private:
    GameController::JobOffersPosted m_offersBefore;
    int m_scholars = -1;
    // The user's club at the start or at the last intake (-1 for none).
    int32_t m_intakeClub = -1;
    std::vector<Season> m_seasons;
};
