#pragma once

#include "host/core/Component.h"
#include "model/Country.h"

#include <cstdint>

class CompetitionBadge;
class LeagueTable_Display;
namespace host {
class Text;
}

// The post-match league table: the user's league, then the rest of his country's, then every
// other country's from the top, a few seconds each, round and round.
class PMLeagueTable_Panel : public host::Component {
public:
    void PMLeagueTableBringIn();
    void SetUpLeagueTable();
    void GetNextLeague();
    void SetNextCountry();
    void Update() override;
    void Step(float frameSeconds);
    void OnDisable() override { tableSetUp = false; }

    float viewLeagueDuration = 8.0f;
    host::Text* _leagueName = nullptr;
    LeagueTable_Display* _leagueTable = nullptr;
    CompetitionBadge* _badge = nullptr;
    int32_t currentCountry = 0;
    int32_t currentTier = 1;
    int32_t startCountry = 0;
    int32_t startTier = 1;
    bool seenAllOurLeaguesOnce = false;
    float timeOnLeague = 0.0f;
    bool tableSetUp = false;
};
