/*
 * Shows who came on and who went off, then hides itself after a countdown. If a parent is inactive
 * when the notice is asked for, showNeeded carries the start over to Step.
 */
#include "screens/matchday/PitchDisplay_Sub.h"

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/matchday/MatchNames.h"

void PitchDisplay_Sub::ShowSubDisplay(const Player* on, const Player* off)
{
    gameObject()->SetActive(true);
    if (_onText) _onText->SetText(MatchNames::Of(on));
    if (_offText) _offText->SetText(MatchNames::Of(off));
    if (_temText) _temText->SetText(MatchNames::Of(on ? on->GetClub() : nullptr));
    // A later notice restarts the countdown.
    if (gameObject()->activeInHierarchy()) m_hideIn = ShowFor;
    else showNeeded = true;
}

void PitchDisplay_Sub::Update() { Step(host::Time::deltaTime); }

void PitchDisplay_Sub::Step(float frameSeconds)
{
    // The first visible frame sets the full time and returns without subtracting itself, so a long
    // first frame can't shorten the notice.
    if (showNeeded && gameObject()->activeInHierarchy()) {
        m_hideIn = ShowFor;
        showNeeded = false;
        return;
    }
    if (m_hideIn <= 0.0f) return;
    m_hideIn -= frameSeconds;
    if (m_hideIn <= 0.0f) gameObject()->SetActive(false);
}
