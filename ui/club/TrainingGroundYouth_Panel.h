/*
 * Declares a panel whose part pointers are filled once by Create and whose contents are rewritten
 * from the user's club by BringIn.
 */
#pragma once

#include "host/core/Color.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class Club;
namespace host {
class GameObject;
class Image;
class Text;
}

// The user's training ground and academy: levels, ratings, upgrade costs and the development
// money left.
class TrainingGroundYouth_Panel : public BasePanel {
public:
    // Sets how many marks each card gets. Their spacing is fixed in the layout code, where a
    // seventh mark would run from 0.95 to 1.08, past the card's edge.
    static constexpr int kLevels = 6;

    // Configured.
    host::Text* trainingGroundLevel = nullptr;
    host::Text* academyLevel = nullptr;
    host::Text* developmentBudgetRemaining = nullptr;
    host::Text* tgRatingText = nullptr;
    host::Text* tgUpgradeText = nullptr;
    host::Text* acRatingText = nullptr;
    host::Text* acUpgradeText = nullptr;
    host::Color ownedCol = host::Color::FromBytes(0xF2, 0xB2, 0x33);
    host::Color unownedCol = host::Color(1, 1, 1, 0.25f);
    // Both lists run from the lowest level up, one image per level.
    std::vector<host::Image*> tgUpgardeImages;
    std::vector<host::Image*> acUpgardeImages;
    // Looked up again by BringIn when the manager calls it, and null when the user has no club.
    Club* myClub = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static TrainingGroundYouth_Panel* Create(host::GameObject* parent, bool landscape);
};
