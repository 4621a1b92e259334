#pragma once

#include "ui/hub/SnapshotPanel.h"

#include <cstdint>
#include <vector>

class Club;
class ClubBadge;
enum class Country : int32_t;
namespace host {
class Text;
}

// The top of a league in a few rows: badge, name, games played and points. The hub shows the
// user's league; the rows are as many as the name texts.
class LeagueSnapshotPanel : public SnapshotPanel {
public:
    // Configured; the badges may be fewer or hold gaps.
    std::vector<ClubBadge*> teamBadges;
    std::vector<host::Text*> teamNames;
    std::vector<host::Text*> teamGamesPlayed;
    std::vector<host::Text*> teamPoints;

    void RefreshPanel() override;
    // Country::Max or a tier of 0 or less: the user's league.
    void RefreshPanel(Country country, int tier);

private:
    void ShowRow(size_t row, const Club* club);
    void ClearRow(size_t row);
};
