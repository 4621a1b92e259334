/*
 * Declares the panel that presents a single club; its caller picks the club with SetClub before
 * bringing it in.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class Club;
class ClubBadge;
namespace host {
class GameObject;
class Image;
class Text;
}

// A club's name, badge and shirts in its colours.
class SquadInfoPanel : public BasePanel {
public:
    // Configured.
    host::Text* clubName = nullptr;
    ClubBadge* badge = nullptr;
    std::vector<host::Image*> clubShirts;
    // Entry i is the number on clubShirts[i].
    std::vector<host::Text*> clubShirtsText;

    // Not owned. While null, BringIn replaces it with the user's club.
    Club* setUpForClub = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::SquadInfoPanel; }

    void SetClub(Club* club) { setUpForClub = club; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissPanel() { Dismiss(); }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static SquadInfoPanel* Create(host::GameObject* parent, bool landscape);
};
