#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Club;
class CompetitionBadge;
class CupGroup_Entry;
class KnockoutDisplay;
class LeagueTable_Display;
class TransferRules;
enum class Country : int32_t;
namespace host {
class Dropdown;
class GameObject;
class Image;
class Sprite;
class Text;
}

// Every competition of the world: a country (then the three continental competitions) and one of
// its leagues and cups, shown as a table, groups or a bracket. Under an object whose name holds
// "Editor" it is the data editor's league viewer, without the continental competitions.
class CompetitionDisplay_Panel : public BasePanel, public ui::CompetitionBrowserScreen {
public:
    // Configured.
    host::Dropdown* _countryDropdown = nullptr;
    host::Dropdown* _competitionDropdown = nullptr;
    LeagueTable_Display* _leagueDisplay = nullptr;
    host::GameObject* _leagueDisplayHolder = nullptr;
    host::GameObject* _clGroupsHolder = nullptr;
    std::array<CupGroup_Entry*, 8> _clGroups{};
    host::GameObject* _uefaGroupsHolder = nullptr;
    std::array<CupGroup_Entry*, 12> _uefaGroups{};
    host::GameObject* _koHolder = nullptr;
    KnockoutDisplay* _koDisplay = nullptr;
    host::Text* currentCompetitionText = nullptr;
    CompetitionBadge* currentBadge = nullptr;
    std::vector<std::shared_ptr<host::Sprite>> _countryIcons;
    host::Image* _countryImage = nullptr;
    CompetitionBadge* badge = nullptr;
    host::Image* trophyImage = nullptr;
    host::Image* trophyShadowImage = nullptr;
    std::vector<host::GameObject*> socialSharingBtns;
    TransferRules* transferRules = nullptr;
    host::GameObject* transferRulesBtn = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::CompetitionDisplayPanel; }

    void SetStartLeague(Club* startClub, int32_t europeanTable) override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;

    void OnCountryChanged() { CountryChanged(nullptr); }
    void CountryChanged(const Club* setupForClub);
    void CompetitionChanged();
    void UpdateDisplay();
    void SetTrophyImage(const std::string& competitionID);
    void OnTransferRules();
    void OnCompetitionHistory();
    void OnTweet();
    void OnPostToFB();
    void OnPostToInstagram();

    Country GetCountryForIndex(int index) const;
    int GetCountryIndex(Country country) const;
    // 1 to 3 for the continental entries, 0 for a country.
    int GetEuropeanLeague() const;
    static int GetSpriteIndex(Country country);
    // Whether continental competition 1 to 3 is past its groups at that current round.
    static bool ShowsKnockout(int european, int currentRound);

    void SetupOptionsStrings();
    void SetupCountryOptions();
    const std::vector<std::string>& CountryOptions() const { return countryOptions; }
    const std::vector<Country>& CountryReference() const { return _countryReference; }
    bool RunAsEditor() const { return runAsEditor; }
    // The competition shown: an option's id for a country, the continental id otherwise.
    std::string CurrentCompetitionID() const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    // `objectName` holding "Editor" makes the editor's variant.
    static CompetitionDisplay_Panel* Create(host::GameObject* parent, bool landscape,
                                            const std::string& objectName = "Competitions");

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnChangeLanguage();
    void OnTeamNameChanged();
    void UpdateLeagueDisplay();
    void ShowHolders(bool league, bool clGroups, bool uefaGroups, bool knockout);
    void ShowGroups(int european);
    void ShowKnockout(const std::string& compID);
    std::string OptionText() const;
    void OpenTransferRules(int infoType);

    std::vector<Country> _countryReference;
    std::vector<std::string> countryOptions;
    Club* startWithLeagueForClub = nullptr;
    int32_t startWithEuropeanLeague = 0;
    bool initialised = false;
    bool runAsEditor = false;
    // The competition drop-down's choice now on show.
    int m_shownCompetition = 0;
    uint64_t m_languageToken = 0;
    uint64_t m_teamNameToken = 0;
};
