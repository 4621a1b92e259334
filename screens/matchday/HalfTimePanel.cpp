/*
 * Prepares the half-time screen from the running match and brings in the staff's messages card by
 * card. BringIn fills the facts and messages, the completion event starts the manager's card, and
 * Update passes the shared counter and all three cards to HandOver.
 */
#include "screens/matchday/HalfTimePanel.h"

#include "host/core/GameObject.h"
#include "match/MatchEngine.h"
#include "model/World.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"
#include "screens/media/HalfTimeMsg.h"
#include "screens/media/PostMatchScene.h"

void HalfTimePanel::BringIn(bool calledByManager)
{
    // Filled first: a bring-in without a transition completes at once and starts the first card,
    // which filling would set back to nothing.
    if (calledByManager && engine) {
        // A fixture set on the panel takes precedence over the engine's active one.
        Fixture* today = fixture ? fixture : engine->GetActiveFixture();
        if (today) {
            facts.Fill(*today, false);
            facts.ShowRunningScore(*engine);
            SetupMessages(*today);
        }
        tweetsScaled = 0;
    }
    BasePanel::BringIn(calledByManager);
    if (matchStats) matchStats->PanelBringIn();
}

void HalfTimePanel::SetupMessages(Fixture& today)
{
    if (!engine) return;
    // From TeamTalkBefore onwards the talk panel is hidden and the cards keep their earlier
    // messages.
    const bool talk = engine->GetMatchTime() < TeamTalkBefore;
    if (teamTalkPanel) teamTalkPanel->SetActive(talk);
    Club* mine = World::MyClub();
    if (!talk || !mine) return;
    for (HalfTimeMsg* card : {managerMsg, assistantManagerMsg, sportsScientistMsg})
        if (card) card->SetMessage(today, *engine, *mine);
}

void HalfTimePanel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    if (managerMsg) managerMsg->StartLerp();
}

void HalfTimePanel::Update()
{
    BasePanel::Update();
    // The counter is reset in BringIn, so each managed opening runs the sequence from the start.
    GrowInCard::HandOver(tweetsScaled, managerMsg, assistantManagerMsg, sportsScientistMsg);
}

void HalfTimePanel::OnResume() { GoToLastPanel(); }

void HalfTimePanel::Continue() { PostMatchScene::Enter(); }
