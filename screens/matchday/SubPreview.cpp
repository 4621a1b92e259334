/*
 * Builds a bench row in code, with layout height, row component and text all on one object. Create
 * sets up the look, and SetPlayer fills in the name afterwards, so a new row has no name until
 * then.
 */
#include "screens/matchday/SubPreview.h"

#include "host/core/GameObject.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Player.h"

SubPreview* SubPreview::Create(host::GameObject* parent)
{
    host::RectTransform* rect = host::RectTransform::CreateObject("Sub Preview", parent);
    rect->gameObject()->AddComponent<host::LayoutElement>()->SetPreferredHeight(48);
    auto* row = rect->gameObject()->AddComponent<SubPreview>();
    row->_playerName = rect->gameObject()->AddComponent<host::Text>();
    row->_playerName->SetFontSize(32);
    row->_playerName->SetColor(host::Color::White());
    row->_playerName->SetAlignment(host::TextAnchor::MiddleLeft);
    return row;
}

// Can be called again on the same row to show another player.
void SubPreview::SetPlayer(const Player& player)
{
    if (_playerName) _playerName->SetText(player._playerName);
}
