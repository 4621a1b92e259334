/*
 * Declares a club screen built on BasePanel that sets an academy manager's details beside a list
 * of youth player entries and a card for one chosen player. The widgets are plain pointers that
 * start as null, so they have to be filled in before the methods can show anything through them.
 * The chosen player is shared state, kept on the panel itself.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

// Forward declarations are enough because the panel holds only pointers to these types; code that
// uses their members must include their headers.
class Avatar;
class ClubBadge;
class Player;
class PlayerInfoEntry;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Text;
}

// The user's academy: its manager, every scholar of both years, and a card of the one selected.
class YouthAcademyPanel : public BasePanel {
public:
    // Both years' places: every scholar has a row.
    static constexpr int kRows = 16;

    // Configured.
    ClubBadge* clubBadge = nullptr;
    RatingColour* academyRating = nullptr;
    RatingColour* academyMgrRating = nullptr;
    host::Text* academyMgrName = nullptr;
    host::Text* academyMgrStyle = nullptr;
    host::Text* academyMgrFormation = nullptr;
    host::Text* academyMgrPlayStyle = nullptr;
    Avatar* academyMgrAvatar = nullptr;
    Avatar* playerAvatar = nullptr;
    host::Text* playerName = nullptr;
    host::Text* playerRole = nullptr;
    host::Text* playerAge = nullptr;
    host::Text* playerPos = nullptr;
    host::Text* playerNationality = nullptr;
    host::Text* playerBehaviour = nullptr;
    host::Text* playerPersonality = nullptr;
    host::Text* playerMentality = nullptr;
    host::Text* playerPlayStyle = nullptr;
    host::Image* positionBackground = nullptr;
    RatingColour* playerRating = nullptr;
    RatingColour* GKRating = nullptr;
    RatingColour* DefRating = nullptr;
    RatingColour* PasRating = nullptr;
    RatingColour* AttRating = nullptr;
    RatingColour* FinRating = nullptr;
    host::GameObject* maturityString = nullptr;
    host::GameObject* viewProfileBtn = nullptr;
    std::vector<PlayerInfoEntry*> youthPlayers;

    // Starts as null, meaning nobody is chosen. A plain pointer does not notice when its player is
    // destroyed, so it must be replaced or cleared before that player goes away.
    Player* selectedPlayer = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::YouthAcademyPanel; }

    using BasePanel::BringIn;
    // This override alone would hide the base's BringIn() without arguments, which is why the
    // using-declaration stands above it.
    void BringIn(bool calledByManager) override;
    void ShowPlayers();
    void OnSelectPlayer(Player* player);
    void OnViewProfile();
    // A debug action, bound to no button: both years released and generated anew.
    void DebugRegenerateNewYouth();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static YouthAcademyPanel* Create(host::GameObject* parent, bool landscape);

private:
    void ShowManager();
    void ClearCard();
};
