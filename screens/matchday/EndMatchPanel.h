#pragma once

#include "screens/matchday/MatchFacts.h"
#include "ui/framework/BasePanel.h"

class Fixture;

// The result of the user's match with its facts; it leads out of the match-day scene.
class EndMatchPanel : public BasePanel {
public:
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Continue();

    MatchFactTexts facts;
    Fixture* fixture = nullptr;
};
