#pragma once

#include "screens/matchday/MatchFacts.h"
#include "ui/framework/BasePanel.h"

#include <cstdint>
#include <vector>

class Club;
class Fixture;
class HTPlayerDisplay;
class Player;

// The players of the user's match with their records: both sides side by side, or, in one
// column, the user's side and then the opponent's.
class EndGameStats_Panel : public BasePanel {
public:
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Continue();

    // The starting eleven and the substitutes who came on.
    static std::vector<Player*> PlayedFor(const Club& club);

    MatchFactTexts facts;
    std::vector<HTPlayerDisplay*> _homePlayers;
    // Empty in the one-column layout.
    std::vector<HTPlayerDisplay*> _awayPlayers;
    int32_t page = 1;
    // Today's fixture when unset.
    Fixture* fixture = nullptr;

private:
    Fixture* Match() const;
    void ShowColumn(const std::vector<HTPlayerDisplay*>& rows, const Club* club, const Player* star) const;
};
