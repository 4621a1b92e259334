#include "screens/matchday/HalfTimePanel.h"

#include "host/core/GameObject.h"
#include "match/MatchEngine.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"

void HalfTimePanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (calledByManager && engine) {
        Fixture* today = fixture ? fixture : engine->GetActiveFixture();
        if (today) {
            facts.Fill(*today, false);
            facts.ShowRunningScore(*engine);
            SetupMessages(*today);
        }
    }
    if (matchStats) matchStats->PanelBringIn();
}

void HalfTimePanel::SetupMessages(Fixture& /*fixture*/)
{
    if (!teamTalkPanel || !engine) return;
    teamTalkPanel->SetActive(engine->GetMatchTime() < TeamTalkBefore);
}

void HalfTimePanel::OnResume() { GoToLastPanel(); }
