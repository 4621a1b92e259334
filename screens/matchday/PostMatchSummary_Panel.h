#pragma once

#include "ui/framework/BasePanel.h"

class Fixture;
class MatchEngine;
class MatchStats;
namespace host {
class Text;
}

// A compact summary of the user's match from the live engine; it leads out of the match day.
class PostMatchSummary_Panel : public BasePanel {
public:
    struct SideTexts {
        host::Text* teamName = nullptr;
        host::Text* teamScore = nullptr;
        host::Text* teamOnShots = nullptr;
        host::Text* teamOffShots = nullptr;
        host::Text* teamPassAcc = nullptr;
        host::Text* teamYellows = nullptr;
        host::Text* teamReds = nullptr;
        host::Text* teamPossession = nullptr;
        host::Text* corners = nullptr;
    };

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // Through the post-match scene, which saves the result before the hub.
    void ContinuePressed();

    SideTexts _home;
    SideTexts _away;
    // The live match's engine; without it names and scores come from today's fixture.
    MatchEngine* engine = nullptr;
    Fixture* fixture = nullptr;

private:
    void FillFromEngine(const MatchEngine& match);
    void FillFromFixture(const Fixture& today);
    static void FillFigures(const SideTexts& side, const MatchStats& own, const MatchStats& other);
};
