#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"
#include "model/World.h"

#include <cstdint>
#include <vector>

class Club;
class ClubBadge;
class FriendlyTeamSelect;
namespace host {
class GameObject;
class Image;
class Text;
}

// One offered opponent for a friendly and its fee in coins.
class FriendlyTeam : public host::Component {
public:
    // Configured.
    ClubBadge* clubBadge = nullptr;
    host::Text* teamName = nullptr;
    host::Text* leageName = nullptr;
    host::Text* cost = nullptr;
    host::Image* countryImage = nullptr;

    // No club hides the slot.
    void SetTeam(Club* club, int32_t fee, FriendlyTeamSelect* container);
    void OnSelectTeam();

    Club* OfferedClub() const { return club; }
    int32_t Fee() const { return friendlyCost; }

private:
    FriendlyTeamSelect* parentPanel = nullptr;
    Club* club = nullptr;
    int32_t friendlyCost = 0;
};

// The pre-season friendly: opponents drawn from the whole world by fan base, the biggest for coins.
class FriendlyTeamSelect : public BasePanel {
public:
    struct Offer {
        Club* club = nullptr;
        int32_t fee = 0;
    };

    static constexpr int32_t BigFee = 5000;
    static constexpr int32_t MediumFee = 3000;

    // Configured.
    std::vector<FriendlyTeam*> teams;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::FriendlyTeamSelect; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupTeams();

    // The opponents for `slots` slots, in slot order: a top-tier club gets the largest clubs free;
    // any other the big, medium and small bands, each shuffled on the host's random source.
    static std::vector<Offer> ChooseOpponents(const World::ClubList& clubs, const Club& userClub, int slots);

    // One booking per opening: the slots take no press once one has been chosen.
    bool Booked() const { return m_booked; }
    void MarkBooked() { m_booked = true; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static FriendlyTeamSelect* Create(host::GameObject* parent, bool landscape);

private:
    bool m_booked = false;
};
