#pragma once

#include "screens/matchday/EventSubscriptions.h"
#include "screens/matchday/MatchDisplayPanel.h"

#include <string>

class MatchEngine;
class MatchStats;
namespace host {
class Slider;
class Text;
} // namespace host

// The match statistics of both sides, refreshed every tick.
class MatchDisplayPanel_Stats : public MatchDisplayPanel {
public:
    // One side's figures, in the panel's order.
    struct SideTexts {
        host::Text* teamName = nullptr;
        host::Text* teamShots = nullptr;
        host::Text* teamOnShots = nullptr;
        host::Text* teamOffShots = nullptr;
        host::Text* teamPassAcc = nullptr;
        host::Text* teamYellows = nullptr;
        host::Text* teamReds = nullptr;
        host::Text* teamPasses = nullptr;
        host::Text* teamFouls = nullptr;
        host::Text* teamPossession = nullptr;
        host::Text* corners = nullptr;
    };

    void PanelBringIn() override;
    void PanelDismiss() override;
    void UpdateStats();

    // Whole per cent, halves to the even number; an even share before any possession is counted.
    static std::string PossessionShare(float own, float other);
    static std::string PassAccuracy(const MatchStats& stats);
    // The ball's row from the home goal over the pitch's length.
    static float BallPosition(const MatchEngine& engine);

    SideTexts _home;
    SideTexts _away;
    host::Slider* _ballPosition = nullptr;

private:
    void FillSide(const SideTexts& side, const MatchStats& own, const MatchStats& other);
    EventSubscriptions m_subscriptions;
};
