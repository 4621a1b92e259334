#include "screens/matchday/EndMatchPanel.h"

#include "competitions/Fixture.h"
#include "model/World.h"
#include "screens/media/PostMatchScene.h"
#include "screens/media/SocialMedisTweets.h"

void EndMatchPanel::BringIn(bool calledByManager)
{
    // Filled first: a bring-in without a transition completes at once and starts the first card,
    // which filling would set back to nothing.
    if (calledByManager && fixture) {
        facts.Fill(*fixture, false);
        facts.ShowFinalScore(*fixture);
        if (Club* mine = World::MyClub())
            for (SocialMedisTweets* card : {pressTweet, fanTweet, playerTweet})
                if (card) card->SetTweet(*fixture, *mine);
        tweetsScaled = 0;
    }
    BasePanel::BringIn(calledByManager);
}

void EndMatchPanel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    if (pressTweet) pressTweet->StartLerp();
}

void EndMatchPanel::Update()
{
    BasePanel::Update();
    GrowInCard::HandOver(tweetsScaled, pressTweet, fanTweet, playerTweet);
}

void EndMatchPanel::Continue() { PostMatchScene::Enter(); }
