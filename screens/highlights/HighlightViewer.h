#pragma once

#include "host/core/Component.h"
#include "match/MatchEngine.h"

#include <functional>

class Player;

// The replay viewer of the live match. Until the replays are drawn it shows none: each show
// calls its completion at once and reports that no replay started.
class HighlightViewer : public host::Component {
public:
    using Completion = std::function<void()>;

    void Initialise(MatchEngine* engine);
    bool ShowShotHighlight(const Completion& completionCallback, bool attackingTeam, MatchEngine::MatchEvent eventType,
                           MatchEngine::ShotType shotType, Player* keyPlayer1, Player* keyPlayer2, bool shootout,
                           bool resultedInCorner);
    bool ShowFoulHighlight(const Completion& completionCallback, bool attackingTeam, MatchEngine::MatchEvent eventType,
                           Player* fouler, Player* foulee);

    MatchEngine* GetEngine() const { return m_engine; }

    // The replays asked for, and the kind of the last one.
    int32_t requests = 0;
    MatchEngine::MatchEvent lastEvent = MatchEngine::MatchEvent::Goal;

private:
    MatchEngine* m_engine = nullptr;
};
