#pragma once

#include "host/core/ObjectCloner.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

class Avatar;
class Player;
class PlayerInfo_Panel;
class RatingColour;
struct TransferHistory;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
class BuiltLayout;
}

// One completed transfer of the user's club: the player, the date, from and to, and the fee.
class TransferEntryListItem : public ManagedScrollItem, public host::IReferenceRemap {
public:
    // Configured; the rating optional, the cards found by their kinds when not set.
    host::GameObject* avatarHolder = nullptr;
    host::Text* playerName = nullptr;
    host::Text* playerRole = nullptr;
    host::Text* transferDate = nullptr;
    host::Text* fromText = nullptr;
    host::Text* toText = nullptr;
    host::Text* feeText = nullptr;
    host::Text* playerAge = nullptr;
    host::Text* playerCountry = nullptr;
    RatingColour* playerRatingCol = nullptr;
    PlayerInfo_Panel* myPlayerDataCards = nullptr;
    PlayerInfo_Panel* playerDataCard = nullptr;
    host::RectTransform* _rect = nullptr;

    void SetHistory(const TransferHistory* history);
    Player* GetPlayer() const { return player; }
    void Pressed();
    // The card for `p` filled with him (the own players' card while he plays for the user's
    // club), not brought in; none without a player or a card.
    PlayerInfo_Panel* OnSelectPlayerCard(Player* p);

    host::RectTransform* GetRect() override { return _rect; }
    void UpdateData(IListData* data) override;
    void Destroy() override;
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TransferEntryListItem>(*this); }

    static ui::Part MakeTemplate(const std::string& list, bool landscape);
    static TransferEntryListItem* Bind(const ui::BuiltLayout& built, const std::string& list);

    // The record's player while the record still names him: a retired player's record is reused
    // by a new player under another name.
    static Player* LivePlayer(const TransferHistory& history);

private:
    void ShowPlayer(const TransferHistory& history);

    Player* player = nullptr;
    Avatar* avatar = nullptr;
    bool m_bound = false;
};
