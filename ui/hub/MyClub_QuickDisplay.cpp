/*
 * Writes the club's name or ground each time it is enabled; a change while it is showing appears
 * only at the next enable.
 */
#include "ui/hub/MyClub_QuickDisplay.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "simulation/GameController.h"

void MyClub_QuickDisplay::OnEnable()
{
    // Looked up once, then kept for later enables.
    if (!_textField) _textField = gameObject()->GetComponent<host::Text>();
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!_textField || !club) return;
    switch (_displayValue) {
    case DisplayOption::ClubName: _textField->SetText(club->_clubName); break;
    case DisplayOption::Ground: _textField->SetText(club->GetGroundName()); break;
    }
}
