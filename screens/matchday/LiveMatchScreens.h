#pragma once

#include "ui/framework/ScreenLayout.h"

class ActiveMatch_Panel;
class BasePanel;
class EndGameStats_Panel;
class EndMatchPanel;
class HalfTimePanel;
class MatchChangesPanel;
class PostMatchSummary_Panel;
namespace host {
class GameObject;
}

// The screens of the live match, declared for both layouts: the match itself, the changes, the
// break, the result and the players' records and figures it leads to.
class LiveMatchScreens {
public:
    struct Panels {
        ActiveMatch_Panel* live = nullptr;
        MatchChangesPanel* changes = nullptr;
        HalfTimePanel* halfTime = nullptr;
        EndMatchPanel* endMatch = nullptr;
        EndGameStats_Panel* records = nullptr;
        PostMatchSummary_Panel* summary = nullptr;
    };

    static const ui::ScreenLayout& LiveLayout();
    static const ui::ScreenLayout& ChangesLayout();
    static const ui::ScreenLayout& HalfTimeLayout();
    static const ui::ScreenLayout& EndMatchLayout();
    static void Register();
    // The screens under `root`, wired to one another.
    static Panels Create(host::GameObject* root, bool landscape);
};
