#pragma once

#include "host/core/Component.h"
#include "model/TRVUser.h"

#include <array>
#include <string>

class CompetitionBadge;
namespace host {
class Text;
} // namespace host

// One league's card of the month's awards: badge, name, manager of the month, five best scorers.
class MonthlyAwardEntry : public host::Component {
public:
    static constexpr int kScorers = 5;

    // Fills the card, or clears it without an award.
    void SetAwards(const TRVUser::MonthlyLeagueAwards* monthlyAwards);
    // Writes scorer line idx; an idx outside 0 to 4 does nothing.
    void SetTopScorerInfo(const std::string& goals, const std::string& playerClub, int idx);

    CompetitionBadge* competitionBadge = nullptr;
    host::Text* competitionName = nullptr;
    host::Text* managerOTMTxt = nullptr;
    std::array<host::Text*, kScorers> topScorerNameTxt{};
    std::array<host::Text*, kScorers> topScorerGoalsTxt{};
};
