#pragma once

#include "host/core/Component.h"

class MatchEngine;
class MatchSquad;

// The base of every panel that watches the live match engine. The live screen sets the engine,
// brings the panel in once, tells it of applied changes and dismisses it.
class MatchDisplayPanel : public host::Component {
public:
    virtual void SetEngine(MatchEngine* matchEngine);
    virtual MatchEngine* GetEngine() const { return engine; }
    virtual void ChangesMade() {}
    virtual void PanelBringIn() {}
    virtual void PanelDismiss() {}

    MatchEngine* engine = nullptr;
    MatchSquad* homeTeam = nullptr;
    MatchSquad* awayTeam = nullptr;
};
