#pragma once

#include "host/core/Component.h"
#include "ui/club/PlayerStatsFigures.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <string>
#include <vector>

class Avatar;
class ClubBadge;
class CompetitionBadge;
class Player;
class RatingColour;
class ScrollList;
enum class Country : int32_t;
namespace host {
class Dropdown;
class GameObject;
class Image;
class Text;
}

// One ranked player: face, rating, position, name, club and his season's figures; a press opens
// his information screen.
class PlayerStatsEntry : public host::Component {
public:
    Avatar* _avatar = nullptr;
    host::Text* _overall = nullptr;
    host::Text* _position = nullptr;
    host::Text* _playerName = nullptr;
    host::Text* _club = nullptr;
    host::Text* _played = nullptr;
    host::Text* _goals = nullptr;
    host::Text* _gpg = nullptr;
    host::Text* _shots = nullptr;
    host::Text* _assists = nullptr;
    host::Text* _passingAccuracy = nullptr;
    host::Text* _fouls = nullptr;
    host::Text* _starPlayer = nullptr;
    RatingColour* _overallCol = nullptr;
    host::Image* positionBackground = nullptr;
    ClubBadge* _badge = nullptr;
    Player* player = nullptr;

    void SetPlayer(Player* p);
    void OnSelectPlayer();

    static const ui::ScreenLayout& Layout(bool landscape);
    static PlayerStatsEntry* Create(host::GameObject* parent, bool landscape);
};

// A league's top twenty by a season statistic; the user picks the country, the league and the
// statistic.
class PlayerStatsPanel : public BasePanel {
public:
    static constexpr int kRows = 20;
    using StatType = PlayerStatsFigures::StatType;

    // Configured.
    ScrollList* _playerList = nullptr;
    host::Dropdown* _countryDropdown = nullptr;
    host::Dropdown* _tierSelect = nullptr;
    host::Dropdown* _statSelect = nullptr;
    host::Text* currentCompetitionText = nullptr;
    CompetitionBadge* currentBadge = nullptr;
    host::Image* _countryImage = nullptr;

    StatType _sortType = StatType::Goals;
    Country _country;
    int32_t _tier = 1;
    bool _needsUpdate = false;
    bool listInitialised = false;
    std::vector<Country> activeCountries;
    // How many times the ranking was rebuilt.
    int rebuilds = 0;

    PlayerStatsPanel();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupOptions();
    void CountryChanged(bool resetTier);
    void NeedsUpdate() { _needsUpdate = true; }
    void PopulateList();
    void OnBack();
    void ClearOnReturnHome() { listInitialised = false; }
    // The option texts are dropped, so the next bring-in writes them in the new language.
    void OnChangeLanguage();
    // The rows filled, in rank order.
    std::vector<PlayerStatsEntry*> Rows() const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static PlayerStatsPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // The user's league, or the first of the first country without a club.
    void SelectStartLeague();

    bool m_landscape = true;
    uint64_t m_returnHome = 0;
    uint64_t m_language = 0;
};
