#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "model/Country.h"
#include "model/LeagueInfo.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <utility>
#include <vector>

class Club;
class League;
class LeagueEntry;
namespace host {
class GameObject;
}

// The full table of one league, one row per club, tinted by zone (promotion, play-off,
// relegation play-off, relegation). Rebuilt at most once a frame, at the frame's end.
class LeagueTable_Display : public host::Component {
public:
    // Configured.
    LeagueEntry* _rowTemplate = nullptr;
    host::Color _promotionColor{0.298f, 0.639f, 0.882f, 1};
    host::Color _playoffColor{0.686f, 0.867f, 0.992f, 1};
    host::Color _relegationPlayoffColor{0.957f, 0.651f, 0.349f, 1};
    host::Color _relegationColor{0.89f, 0.484f, 0.484f, 1};

    void SetCountry(Country country);
    void SetTier(int tier);
    Country GetCountry() const { return _country; }
    int GetTier() const { return _tier; }

    bool UpdateDue() const { return _updateDue; }
    const std::vector<LeagueEntry*>& Rows() const { return _leagueDisplay; }
    void UpdateTableDisplay();

    // The table as a screen shows it: a title, the rows under it. The data editor's rows type
    // the club's name and carry the club's edit button.
    static const ui::ScreenLayout& Layout(bool landscape, bool editor = false);
    static void Register();
    static LeagueTable_Display* Create(host::GameObject* parent, bool landscape, bool editor = false);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ClampTier();
    host::Color RowColor(const League& league, int row, int rows) const;
    host::Task RebuildAtEndOfFrame();

    std::vector<LeagueEntry*> _leagueDisplay;
    // Clubs in table order with their rows' figures.
    std::vector<std::pair<Club*, LeagueInfo>> _leagueTable;
    Country _country = Country::England;
    int32_t _tier = 1;
    bool _updateDue = false;
    uint64_t m_infoToken = 0;
};
