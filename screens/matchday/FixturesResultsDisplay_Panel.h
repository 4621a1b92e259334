/*
 * Declares the panel whose two drop-downs and fixture list are tied together by lists kept in the
 * object. The countries, their option texts and the competition IDs are private vectors, while the
 * widgets are public pointers that start null. The header fixes only the interface and a few
 * inline accessors.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <memory>
#include <string>
#include <vector>

class CompetitionBadge;
class FixtureList;
// The fixed underlying type lets this header use Country by value and in a vector without its full
// definition. The definition must name the same type.
enum class Country : int32_t;
namespace host {
class Dropdown;
class GameObject;
class Image;
class Sprite;
class Text;
}

// The fixtures and results screen: a country drop-down (the user's club, the countries with
// leagues, the continental competitions), a competition drop-down for that choice, and the list.
class FixturesResultsDisplay_Panel : public BasePanel {
public:
    // Configured.
    host::Dropdown* countryDropdown = nullptr;
    host::Dropdown* competitionDropdown = nullptr;
    FixtureList* fixtureList = nullptr;
    host::Text* currentCompetitionText = nullptr;
    CompetitionBadge* currentBadge = nullptr;
    std::vector<std::shared_ptr<host::Sprite>> _countryIcons;
    host::Image* _countryImage = nullptr;
    CompetitionBadge* badge = nullptr;
    bool _includeMyClub = true;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::FixturesResultsPanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void CountryChanged(bool updateFixtures);
    void CompetitionChanged();

    std::string GetLeagueID() const;
    std::string GetLeagueIDForTeam() const;
    Country GetSelectedCountry() const;
    int GetCountryIndex(Country country) const;

    // Both accessors return references to the panel's own vectors, so a caller must not keep them
    // beyond the panel's lifetime.
    const std::vector<Country>& ActiveCountries() const { return _activeCountries; }
    const std::vector<std::string>& CompetitionIDs() const { return competitionIDs; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static FixturesResultsDisplay_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;

private:
    enum class Choice { YourClub, Country, Continental };
    Choice CurrentChoice() const;
    // Worked out on each call, so it follows _includeMyClub at once: 1 while the flag is set, 0
    // otherwise.
    int Offset() const { return _includeMyClub ? 1 : 0; }
    void AddClubOptions();
    void AddCountryOptions(Country country);
    void SetCompetitionOptions(std::vector<std::string> ids);
    void UpdateFixturesResultsDisplay();

    std::vector<Country> _activeCountries;
    std::vector<std::string> countryOptions;
    std::vector<std::string> competitionIDs;
};
