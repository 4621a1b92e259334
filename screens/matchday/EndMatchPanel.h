#pragma once

#include "screens/matchday/MatchFacts.h"
#include "ui/framework/BasePanel.h"

class Fixture;
class SocialMedisTweets;

// The result of the user's match with its facts; it leads out of the match-day scene.
class EndMatchPanel : public BasePanel {
public:
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;
    void Continue();

    MatchFactTexts facts;
    SocialMedisTweets* pressTweet = nullptr;
    SocialMedisTweets* fanTweet = nullptr;
    SocialMedisTweets* playerTweet = nullptr;
    Fixture* fixture = nullptr;
    int32_t tweetsScaled = 0;

protected:
    void Update() override;
};
