#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>
#include <vector>

class Avatar;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
} // namespace host

// One player's row of a squad list: rating, age, nation, wage, position, role, style, status, form,
// the season's figures, contract, morale, fitness and his status icons. A press opens his
// information screen or hands him to the list's callback.
class PlayerInfoEntry : public host::Component {
public:
    using SelectPlayer = std::function<void(Player*)>;

    // Must exist.
    host::Text* _ageText = nullptr;
    host::Text* _positionText = nullptr;
    host::Text* _roleText = nullptr;
    host::Text* _contractExp = nullptr;
    // Each may be absent.
    host::Text* _nameText = nullptr;
    host::Text* _nationText = nullptr;
    host::Text* _appearancesText = nullptr;
    host::Text* _goalsText = nullptr;
    host::Text* _yellowsText = nullptr;
    host::Text* _redsText = nullptr;
    host::Text* _wageText = nullptr;
    host::Text* _playingstyleText = nullptr;
    host::Text* morale = nullptr;
    host::Text* _status = nullptr;
    host::Text* _debugMoraleValue = nullptr;
    host::Text* _averageForm = nullptr;
    host::Text* _starPlayerAwards = nullptr;
    host::InputField* nameInput = nullptr;
    RatingColour* _ratingText = nullptr;
    Avatar* _avatar = nullptr;
    host::GameObject* _moraleUp = nullptr;
    host::GameObject* _moraleDown = nullptr;
    host::GameObject* _moraleLevel = nullptr;
    host::GameObject* suspended = nullptr;
    host::GameObject* transferListed = nullptr;
    host::GameObject* viewProfileIcon = nullptr;
    host::GameObject* captain = nullptr;
    std::vector<host::GameObject*> playerMoraleStates;
    host::Slider* _fitnessSlider = nullptr;
    host::Image* _injuryIcon = nullptr;
    host::Image* _loanIcon = nullptr;
    host::Image* backgroundColour = nullptr;
    host::Image* positionBackground = nullptr;
    host::Image* _averageFormBG = nullptr;

    bool runAsEditor = false;
    bool highlightOnSelect = false;
    SelectPlayer onSelectPlayer;

    void SetPlayer(Player* player, bool doHighlightOnSelect, SelectPlayer onSelectPlayerCallback);
    void RefreshPlayer();
    Player* GetPlayer() const { return _player; }
    void UpdatePlayerColour();
    void ResetPlayerColour() { UpdatePlayerColour(); }
    host::Color GetDfeaultBackgroundColour() const;
    bool RunAsEditor() const;

    void Pressed();
    void OnEditName();
    void OnEditAvatar();
    void OnEndEdit();

    // The row as the squad lists declare it, in each layout.
    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    // A row under `parent`, its widgets found and its press bound.
    static PlayerInfoEntry* Create(host::GameObject* parent, bool landscape);

    // The colour of a morale band (Utils::GetMoraleState), happiest first.
    static host::Color MoraleBandColour(int band);
    // The colour a fitness (0 to 1) or a form is tinted: red low, yellow middle, green high.
    static host::Color ScaleColour(float value);

private:
    void ShowMorale(const Player& player);
    void ShowIcons(Player& player);

    Player* _player = nullptr;
};
