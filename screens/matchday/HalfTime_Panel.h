#pragma once

#include "ui/framework/BasePanel.h"

#include <vector>

class HTPlayerDisplay;

// A players' screen for the break whose rows are left as the layout has them.
class HalfTime_Panel : public BasePanel {
public:
    std::vector<HTPlayerDisplay*> _homePlayers;
    std::vector<HTPlayerDisplay*> _awayPlayers;
};
