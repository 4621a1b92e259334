#pragma once

#include "host/core/Component.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include <string>

class Player;
namespace host {
class GameObject;
class Text;
}

// The twelve texts of one player's season: matches, substitute appearances, cards, fouls,
// passes, goals, assists and star-player matches.
struct PlayerSeasonTexts {
    host::Text* _played = nullptr;
    host::Text* _subbed = nullptr;
    host::Text* _yellows = nullptr;
    host::Text* _reds = nullptr;
    host::Text* _fouls = nullptr;
    host::Text* _passesMade = nullptr;
    host::Text* _passesCompleted = nullptr;
    host::Text* _passSuccess = nullptr;
    host::Text* _goals = nullptr;
    host::Text* _lgegoals = nullptr;
    host::Text* _assists = nullptr;
    host::Text* _starP = nullptr;

    // A card named `block` with a label and a figure for each, in `columns` columns.
    static ui::Part Block(const std::string& block, host::Vector2 min, host::Vector2 max, int columns);
    // The figures of a block built from Block.
    void Bind(const ui::BuiltLayout& built, const std::string& block);
    void Fill(const Player& player);
};

// The season block as a screen of its own.
class PlayerStatsDisplay : public BasePanel, public PlayerSeasonTexts {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PlayerStatsDisplay; }
    void SetPlayer(Player* p);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static PlayerStatsDisplay* Create(host::GameObject* parent, bool landscape);
};

// The season block inside another screen (the player information screen's).
class PlayerStatsDisplayComponent : public host::Component, public PlayerSeasonTexts {
public:
    // An unscouted player's figures read "?", all but the league goals, which stay as they were.
    void SetPlayer(Player* p, bool playerScouted);
};
