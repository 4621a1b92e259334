#pragma once

#include "ui/framework/LayoutBuilder.h"

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "messages/ManagerAdvice.h"
#include "model/PlayingPosition.h"
#include "model/SquadStatus.h"

#include <array>
#include <memory>

class Avatar;
class Player;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// One player slot of the manager's advice screen or row of the sports scientist's list: face,
// name, rating, position, fitness and sharpness, marks and an advice icon; an empty slot shows
// "???" and the position it needs. It keeps the slot's player, priority and advice.
class PlayerAdvice_Display : public host::Component {
public:
    // The advice a row shows (the analysis keeps it by the same values).
    using Advice = ManagerAdvice::Advice;

    // A screen that opens a pressed row's player.
    class Parent {
    public:
        virtual ~Parent() = default;
        virtual void PlayerPressed(Player* player) = 0;
    };

    static const ui::ScreenLayout& Layout();
    static void Register();
    static PlayerAdvice_Display* Create(host::GameObject* parent);

    void SetPlayer(Player* player, SquadStatus status, float prio, PlayingPosition activePos, Advice advice);
    void SetPlayer(Player* player);
    void OnPressed();
    float GetWidth() const;
    float GetHeight() const;

    Player* GetPlayer() const { return _player; }
    float GetUpgradePriority() const { return _upgradePriority; }
    Advice GetAdvice() const { return _advice; }
    host::Color PositionColour() const;
    bool IconShown() const;

    // A bar's fill for v in 0..1: red below 0.3, amber in the middle, green at the top.
    static host::Color BarColour(float v);

    Avatar* _avatar = nullptr;
    host::Text* _playerName = nullptr;
    host::Text* _playerRating = nullptr;
    RatingColour* _playerRatingCol = nullptr;
    host::Text* _playerPos = nullptr;
    host::Image* _adviceIcon = nullptr;
    host::Image* _injuryIcon = nullptr;
    host::Image* positionBackground = nullptr;
    host::GameObject* transferListed = nullptr;
    host::GameObject* ratingFrame = nullptr;
    host::Image* fitness = nullptr;
    host::Image* sharpness = nullptr;
    // 0 upgrade, 1 sell, 2 one to watch, 3 release, 4 star.
    std::array<std::shared_ptr<host::Sprite>, 5> _icons{};
    // The advice screen or the sports scientist's screen the row belongs to (one of them).
    Parent* managerParent = nullptr;
    Parent* ssParent = nullptr;

private:
    void ShowPlayer(Player& player, PlayingPosition activePos);
    void ShowEmpty(PlayingPosition activePos);
    void ShowIcon(float prio);
    static void SetBar(host::Image* bar, float v);

    float _upgradePriority = 0.0f;
    Player* _player = nullptr;
    Advice _advice = Advice::None;
    ui::BuiltLayout m_layout;
};
