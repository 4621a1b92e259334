#pragma once

#include "model/Country.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ClubBadge;
namespace host {
class Dropdown;
class GameObject;
} // namespace host

// The form that starts one of the user's scout searches: position, age group, transfer or loan,
// contract, country, rating band, price and wage limits.
class ScoutSearch_Panel : public BasePanel {
public:
    host::Dropdown* _ageDD = nullptr;
    host::Dropdown* _posDD = nullptr;
    host::Dropdown* _contractTypeDD = nullptr;
    host::Dropdown* _contractStatusDD = nullptr;
    host::Dropdown* _CountryDD = nullptr;
    host::Dropdown* _RatingDD = nullptr;
    host::Dropdown* _valueDD = nullptr;
    host::Dropdown* _wageDD = nullptr;

    std::vector<std::string> ageOptions;
    std::vector<std::string> posOptions;
    std::vector<std::string> contractTypeOptions;
    std::vector<std::string> contractStatusOptions;
    std::vector<std::string> countryOptions;
    std::vector<std::string> ratingOptions;
    std::vector<std::string> valueOptions;
    std::vector<std::string> wageOptions;
    // The country of each option between "Any" and "Other Countries".
    std::vector<Country> countryOptionsReference;
    std::array<int32_t, 5> affordableValueLimits{};
    int32_t averageWage = 0;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupOptionsStrings();
    void SetupOptions();
    void OnChangeLanguage();
    void SearchClicked();

    // The club's average wage as the form shows it: to 100 up to 1,000, 500 up to 10,000, 2,000
    // up to 50,000, 5,000 up to 100,000, above as it is.
    static int32_t RoundAverageWage(int32_t wage);
    // Each wage option's limit as its text shows it, a multiple of the average; -1 for none.
    int32_t WageLimit(int option) const;
    Country CountryOf(int option) const;

    static constexpr const char* ScreenName = "Transfers Player Search";
    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static ScoutSearch_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<host::Dropdown*, 8> Dropdowns() const;

    uint64_t m_languageToken = 0;
    ClubBadge* m_badge = nullptr;
    ui::BuiltLayout m_layout;
};
