#pragma once

#include "host/core/Component.h"
#include "model/Country.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Club;
class ClubBadge;
class JobsPanel;
class TRVUser;
namespace host {
class Image;
class Sprite;
class Text;
class Toggle;
} // namespace host

// One job row: the club's name, league, position, target, the rating it asks for, badge,
// colours and flag, and the toggle that tells the host screen which club was picked.
class JobButton : public host::Component {
public:
    static constexpr int kLeagueCountries = 14;

    // Configured; the optional ones may be absent.
    host::Text* clubName = nullptr;
    host::Text* clubLeague = nullptr;
    host::Text* clubLeaguePos = nullptr;
    host::Text* clubExpectations = nullptr;
    host::Text* requiredTier = nullptr;
    std::vector<host::Image*> primaryColParts;
    std::vector<host::Image*> secondaryColParts;
    ClubBadge* _badge = nullptr;
    host::Toggle* _toggle = nullptr;
    std::array<std::shared_ptr<host::Sprite>, kLeagueCountries> _countryIcons{};
    host::Image* _countryImage = nullptr;

    int32_t teamID = 0;

    void SetTeam(Club* club);
    void SetTeam(int32_t id);
    void UpdateButton();
    Club* GetTeam() const { return team; }
    host::Toggle* GetToggle() const { return _toggle; }
    void SetParentPanel(JobsPanel* panel) { _parentPanel = panel; }
    void OnToggle();

    // Empty when the user may apply, else the rating the club asks for (its rating less 6).
    static std::string RequiredRatingText(TRVUser& user, Club& club);
    // The flag's place among the fourteen league countries; -1 for any other country.
    static int CountryIconIndex(Country country);

private:
    Club* team = nullptr;
    JobsPanel* _parentPanel = nullptr;
};

// The texts about a job's club that both job screens show beside their rows; each optional.
struct JobPaneTexts {
    host::Text* managerName = nullptr;
    host::Text* expectations = nullptr;
    host::Text* currentRank = nullptr;
    host::Text* playingStyle = nullptr;
    host::Text* boardStyle = nullptr;
    host::Text* financialHealth = nullptr;
    host::Text* wageBudget = nullptr;
    host::Text* wageBill = nullptr;
    host::Text* availableFunds = nullptr;
    host::Text* club = nullptr;
    host::Text* league = nullptr;

    // The club's manager, target, place, styles, financial health (in its colour), budgets and league.
    void Fill(Club& shown) const;
    void Clear() const;
};
