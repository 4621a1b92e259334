/*
 * Builds a small figure of a face above a name, and fills it from a player. Create makes the parts
 * and keeps pointers to them; SetPlayer can then be called again for another player, as it
 * overwrites name, face and clothes.
 */
#include "screens/matchday/PlayerPreview.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "services/Avatar.h"

PlayerPreview* PlayerPreview::Create(host::GameObject* parent)
{
    host::RectTransform* rect = host::RectTransform::CreateObject("Player Preview", parent);
    rect->SetSizeDelta({160, 200});
    auto* preview = rect->gameObject()->AddComponent<PlayerPreview>();
    preview->_avatar = Avatar::Create(rect->gameObject(), 110.0f);
    host::RectTransform::Of(preview->_avatar->gameObject())->SetAnchoredPosition({0, 20});
    host::RectTransform* label = host::RectTransform::CreateObject("Player Name", rect->gameObject());
    // The label stretches with the figure's width, so its size is an addition: 160 + 60 gives 220
    // for long names. Its bottom edge hangs 30 below the figure.
    label->SetAnchors({0, 0}, {1, 0});
    label->SetPivot({0.5f, 0});
    label->SetSizeDelta({60, 44});
    label->SetAnchoredPosition({0, -30});
    preview->_playerName = label->gameObject()->AddComponent<host::Text>();
    preview->_playerName->SetFontSize(28);
    preview->_playerName->SetColor(host::Color::White());
    preview->_playerName->SetAlignment(host::TextAnchor::MiddleCenter);
    return preview;
}

void PlayerPreview::SetPlayer(const Player& player)
{
    if (_playerName) _playerName->SetText(player._playerName);
    if (!_avatar) return;
    _avatar->SetFromSeed(player._avatarID);
    // A goalkeeper's clothes take no side colours, so he is done before the kit is looked up.
    if (player._position == PlayingPosition::GK) {
        _avatar->SetPlayerClothes(2);
        return;
    }
    const MatchKit& kit = TeamSelection_Panel::KitOf(player);
    _avatar->SetPlayerClothes(kit.kitStyle + 1, kit.color1, kit.color2);
}
