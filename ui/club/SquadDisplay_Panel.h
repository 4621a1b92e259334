#pragma once

#include "host/core/Component.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <vector>

class Avatar;
class ClubBadge;
class Player;
namespace host {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class Slider;
class Text;
}

// One player's card: his face in the club's kit, position, rating, name, wage, fitness and when
// his contract ends; a press opens his information screen.
class SquadDisplayPanel_Entry : public host::Component {
public:
    Avatar* _avatar = nullptr;
    host::Text* _position = nullptr;
    host::Text* _rating = nullptr;
    host::Text* _name = nullptr;
    host::Text* _wage = nullptr;
    host::Text* _contractExpiry = nullptr;
    host::Slider* _fitness = nullptr;

    void SetPlayer(Player* player);
    Player* GetPlayer() const { return _player; }
    void Pressed();

    static const ui::ScreenLayout& Layout(bool landscape);
    static SquadDisplayPanel_Entry* Create(host::GameObject* parent, bool landscape);

private:
    Player* _player = nullptr;
};

// The user's whole squad as cards in four sections, goalkeepers, defenders, midfielders and
// forwards, each a grid under its heading in one scrolling column.
class SquadDisplay_Panel : public BasePanel {
public:
    // Where one section's grid goes, from the container's top.
    struct Section {
        float offset = 0;
        int columns = 1;
        float gridHeight = 0;
    };
    // The sections' places for `counts` cards each in a container `width` wide; the last
    // element's offset is the container's height.
    static std::array<Section, 5> Arrange(float width, const host::GridLayoutGroup& grid, const std::array<int, 4>& counts);
    // The section's players in its order: goalkeepers by rating; the others by position name,
    // then rating; ties keep the registration order.
    static std::array<std::vector<Player*>, 4> Sections(const std::vector<Player*>& players);

    // Configured.
    host::RectTransform* _container = nullptr;
    std::array<host::RectTransform*, 4> _headers{};
    std::array<host::GridLayoutGroup*, 4> _grids{};

    std::vector<SquadDisplayPanel_Entry*> _entries;
    bool _awaitingUpdate = false;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::SquadDisplayPanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdateDisplay();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static SquadDisplay_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    bool m_landscape = true;
    ClubBadge* m_badge = nullptr;
};
