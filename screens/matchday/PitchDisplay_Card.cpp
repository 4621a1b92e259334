/*
 * Fills in and shows the card notice, then runs a countdown that switches its own object off
 * again.
 */
#include "screens/matchday/PitchDisplay_Card.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "screens/matchday/MatchNames.h"

void PitchDisplay_Card::ShowCardDisplay(const Player* player, int cardType)
{
    gameObject()->SetActive(true);
    const bool yellow = cardType == 1;
    if (_playerName) _playerName->SetText(MatchNames::Of(player));
    if (_cardType) _cardType->SetText(host::Localisation::Get(yellow ? "YellowCard" : "RedCard"));
    if (_cardColor) _cardColor->SetColor(yellow ? host::Color(1, 0.85f, 0, 1) : host::Color(0.85f, 0, 0, 1));
    // A later card restarts the countdown, so it stays its full second.
    m_hideIn = ShowFor;
}

void PitchDisplay_Card::Update() { Step(host::Time::deltaTime); }

void PitchDisplay_Card::Step(float frameSeconds)
{
    // Zero or less means no countdown is running, so nothing is hidden twice. With ShowFor at 1.0
    // and frames of 0.25 s, the fourth step reaches 0 and hides the notice.
    if (m_hideIn <= 0.0f) return;
    m_hideIn -= frameSeconds;
    if (m_hideIn <= 0.0f) gameObject()->SetActive(false);
}
