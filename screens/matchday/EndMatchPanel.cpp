#include "screens/matchday/EndMatchPanel.h"

#include "competitions/Fixture.h"
#include "model/World.h"
#include "screens/media/PostMatchScene.h"
#include "screens/media/SocialMedisTweets.h"

void EndMatchPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager || !fixture) return;
    facts.Fill(*fixture, false);
    facts.ShowFinalScore(*fixture);
    if (Club* mine = World::MyClub())
        for (SocialMedisTweets* card : {pressTweet, fanTweet, playerTweet})
            if (card) card->SetTweet(*fixture, *mine);
    tweetsScaled = 0;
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
