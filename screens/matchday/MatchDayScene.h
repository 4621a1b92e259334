#pragma once

#include "ui/framework/ScreenLayout.h"

// The match-day scene ("Match Day", "Match Day Port"): today's fixture, team selection, the squad
// preview and,
// until the live match screens exist, a match played at once to its full-time score.
class MatchDayScene {
public:
    static const ui::ScreenLayout& PrematchLayout();
    static const ui::ScreenLayout& TeamSelectionLayout();
    static const ui::ScreenLayout& PreviewLayout();
    static const ui::ScreenLayout& LiveLayout();
    static void Register();
    static void Build(bool landscape);
};
