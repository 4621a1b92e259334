#pragma once

#include "screens/matchday/MatchFacts.h"
#include "ui/framework/BasePanel.h"

class Fixture;
class HalfTimeMsg;
class MatchDisplayPanel_Stats;
class MatchEngine;

// The break of the user's match: the score, the match facts and the statistics; the team talk
// only at the real half-time break. The layout offers only the way back into the match.
class HalfTimePanel : public BasePanel {
public:
    // Match seconds before which a break is the first half's end (71:00).
    static constexpr int TeamTalkBefore = 4260;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupMessages(Fixture& fixture);
    void BringInCompleteEvent() override;
    // Back to the live match, whose arrival resumes the engine.
    void OnResume();
    // Leaves the match for the post-match scene.
    void Continue();

    MatchFactTexts facts;
    HalfTimeMsg* managerMsg = nullptr;
    HalfTimeMsg* assistantManagerMsg = nullptr;
    HalfTimeMsg* sportsScientistMsg = nullptr;
    host::GameObject* teamTalkPanel = nullptr;
    MatchDisplayPanel_Stats* matchStats = nullptr;
    MatchEngine* engine = nullptr;
    Fixture* fixture = nullptr;
    // How many cards have grown in and handed over to the next (0 to 2).
    int32_t tweetsScaled = 0;

protected:
    void Update() override;
};
