#pragma once

#include "host/core/Component.h"

#include <string>

class Club;
class Player;
namespace host {
class Button;
class Image;
class Text;
} // namespace host

// The head scout's verdict on a player: the quality he adds, whether his style fits the manager's,
// his standing at his club and whether he is drawn to the user's club. A layout carries the report
// as a plain component or as a panel; both fill these parts alike.
struct ScoutReportParts {
    host::Image* attractedToYourClubImg = nullptr;
    host::Image* notAttractedToYourClubImg = nullptr;
    host::Text* attractedToYourClubText = nullptr;
    host::Text* headScoutQualityText = nullptr;
    host::Text* headScoutStyleText = nullptr;
    host::Text* headScoutStatusText = nullptr;
    host::Button* _loanButton = nullptr;

    void SetPlayer(Player* player);

    static std::string QualityTerm(int rating, int clubRating);
    static std::string StyleTerm(const Player& player, Club& club);
    static std::string StatusTerm(const Player& player, const Club& club);
};

class ScoutReportComponent : public host::Component, public ScoutReportParts {};
