#pragma once

#include "ui/framework/ScreenLayout.h"

// The match-day scene ("Match Day", "Match Day Port"): today's fixture, team selection, the squad
// preview and the live match with its changes, break and result screens.
class MatchDayScene {
public:
    static const ui::ScreenLayout& PrematchLayout();
    static const ui::ScreenLayout& TeamSelectionLayout();
    static const ui::ScreenLayout& PreviewLayout();
    static void Register();
    static void Build(bool landscape);
};
