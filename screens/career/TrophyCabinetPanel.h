#pragma once

#include "host/core/ObjectCloner.h"
#include "model/Country.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <string>
#include <vector>

class CompetitionBadge;
namespace host {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}

// One trophy a country's clubs can win: its picture (the shadow alone when never won), name and years.
class TrophyCabinetEntry : public host::Component, public host::IReferenceRemap {
public:
    // Configured; the badge and texts optional.
    host::Image* trophyImage = nullptr;
    host::Image* trophyShadowImage = nullptr;
    CompetitionBadge* trophy = nullptr;
    host::Text* competitionName = nullptr;
    host::Text* date = nullptr;

    // An id no competition has leaves the entry blank, logged.
    void SetupTrophy(const std::string& competitionID, const std::string& yearsWon);
    float GetWidth();
    float GetHeight();
    const std::string& CompetitionID() const { return m_competitionID; }

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TrophyCabinetEntry>(*this); }

private:
    host::RectTransform* Rect();

    host::RectTransform* rect = nullptr;
    std::string m_competitionID;
};

// The trophies of one country of the built-in world and the years the user won each.
class TrophyCabinetPanel : public BasePanel {
public:
    // Configured.
    host::RectTransform* trophiesContainer = nullptr;
    TrophyCabinetEntry* entryTemplate = nullptr;
    std::array<host::Toggle*, 14> countryToggles{};

    ui::ScreenKind Kind() const override { return ui::ScreenKind::TrophyCabinetPanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupCountryToggles();
    void CountryChanged(int index);
    void ClearTrophies();
    void SetupCabinet();
    std::string GetYearsWonString(const std::string& compID) const;
    bool ShowEuropeanCups() const;
    bool ShowCopaLibertadores() const;
    bool IsCompetitionApplicableToSelectedCountry(const std::string& compID) const;

    Country SelectedCountry() const { return selectedCountry; }
    const std::vector<TrophyCabinetEntry*>& Trophies() const { return trophies; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static TrophyCabinetPanel* Create(host::GameObject* parent, bool landscape);

private:
    void AddEntry(const std::string& compID);

    std::vector<TrophyCabinetEntry*> trophies;
    Country selectedCountry = Country::Max;
    std::vector<Country> countryReference;
};
