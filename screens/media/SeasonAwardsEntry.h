#pragma once

#include "host/core/Component.h"
#include "media/SeasonAwards.h"

class CompetitionBadge;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// One award card of the ceremony: trophy, badge, the competition's name and its award lines.
class SeasonAwardsEntry : public host::Component {
public:
    // Fills the card for a league or cup; a competition no table holds leaves it as it was.
    bool SetCompetition(const std::string& competitionID);
    // The card of an individual award.
    void SetCompetition(const std::string& name, const std::string& winner, const std::string& winnerClub);

    const SeasonAwards::Card& Card() const { return m_card; }

    host::Image* trophyImage = nullptr;
    host::Image* trophyShadowImage = nullptr;
    CompetitionBadge* competitionBadge = nullptr;
    host::Text* competitionName = nullptr;
    host::GameObject* winnerObj = nullptr;
    host::Text* winnerTxt = nullptr;
    host::GameObject* managerOTYObj = nullptr;
    host::Text* managerOTYTxt = nullptr;
    host::GameObject* topScorerObj = nullptr;
    host::Text* topScorerTxt = nullptr;
    host::GameObject* playerOTYObj = nullptr;
    host::Text* playerOTYTxt = nullptr;
    host::GameObject* youngPlayerOTYObj = nullptr;
    host::Text* youngPlayerOTYTxt = nullptr;

private:
    void Show();

    SeasonAwards::Card m_card;
};
