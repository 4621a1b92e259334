#pragma once

#include "host/core/Event.h"
#include "model/PlayingPosition.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <cstdint>

class Player;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// Retraining a player to one of his two best other positions over 90 days, paid in coins.
class PlayerRetraining_Popup : public BasePanel {
public:
    static constexpr int32_t RetrainingDays = 90;
    static constexpr const char* GroupID = "PlayerRetrainingPopUp";

    host::Text* _posOption1 = nullptr;
    host::Text* _posRating1 = nullptr;
    host::Image* _bgOption1 = nullptr;
    host::Text* _priceOption1 = nullptr;
    host::GameObject* _option1 = nullptr;
    host::Text* _posOption2 = nullptr;
    host::Text* _posRating2 = nullptr;
    host::Image* _bgOption2 = nullptr;
    host::Text* _priceOption2 = nullptr;
    host::GameObject* _option2 = nullptr;
    // Said when the player has no other position to learn.
    host::Text* _noOption = nullptr;
    PlayingPosition op1 = PlayingPosition::None;
    PlayingPosition op2 = PlayingPosition::None;

    // Raised after a retraining is bought.
    static inline host::Event<> retrainTriggered;

    void GetPotentialPositions(Player* player);
    void Option1_Pressed() { Buy(1, op1); }
    void Option2_Pressed() { Buy(2, op2); }

    static int32_t GetRetrainingCost(const Player& player, int retrainOpt);
    static float GetRetrainingModifier(const Player& player);
    static int GetRole(int position);

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PlayerRetraining_Popup* Create(host::GameObject* parent, bool landscape);

private:
    void ShowOption(int option, PlayingPosition position, int rating);
    void Buy(int option, PlayingPosition position);

    int32_t _playerID = -1;
    ui::BuiltLayout m_layout;
};
