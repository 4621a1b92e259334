#pragma once

#include "host/core/Event.h"
#include "model/Country.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <string_view>

namespace host {
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
} // namespace host

// The settings screen: language, preferred country, sound, who handles the advertising boards and
// the loans out, match speed and highlights. Screens whose option lists hold translated texts
// listen to the language change; each removes its own subscription when it goes.
class SettingsPanel : public BasePanel {
public:
    static inline host::Event<> OnChangeLanguageAction;

    static constexpr std::array<std::string_view, 12> kLanguageCodes = {
        "en-GB", "en-US", "fr-FR", "de-DE", "it-IT", "es", "pt", "nl", "tr", "ru", "zh-CN", "ko"};
    static constexpr std::array<Country, 14> kPreferredCountries = {
        Country::England,  Country::France,      Country::Germany, Country::Italy,  Country::Spain,
        Country::Portugal, Country::Netherlands, Country::Turkey,  Country::Russia, Country::Scotland,
        Country::Brazil,   Country::Argentina,   Country::Mexico,  Country::US};

    host::ToggleGroup* PrefferedCountryGroup = nullptr;
    host::ToggleGroup* LanguageGroup = nullptr;
    std::array<host::Toggle*, kPreferredCountries.size()> PrefferedCountryToggles{};
    std::array<host::Toggle*, kLanguageCodes.size()> LanguageToggles{};
    host::Text* audioText = nullptr;
    host::Toggle* audioToggle = nullptr;
    host::Text* adBoardCurrent = nullptr;
    host::Text* loaningOutPlayersCurrent = nullptr;
    host::Text* highlightsCurrent = nullptr;
    host::Text* gameSpeedCurrent = nullptr;
    BasePanel* debugPanel = nullptr;
    Country prefferedCountry = Country::England;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::SettingsPanel; }
    using BasePanel::BringIn;
    using BasePanel::Dismiss;
    void BringIn(bool calledByManager) override;
    void Dismiss(bool calledByManager) override;
    void InitialiseSettings();

    void OnChangeLanguage(int language);
    void OnChangePrefferedCountry(int country);
    void OnChangeAudio();
    void OnChangeAdBoard();
    void OnChangeLoaningOutPlayers();
    void OnChangeHighlights();
    void OnChangeGameSpeed();
    void OnEnterDebugMenu();
    Country GetSetPrefferedCountry() const { return prefferedCountry; }

    void UpdateAudioText();
    void UpdateAdBoardsText();
    void UpdateLoaningPlayersText();
    void UpdateMatchSpeedText();
    void UpdateHighlightsText();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static SettingsPanel* Create(host::GameObject* parent, bool landscape);

private:
    // Switches the toggle on without running its handler (the screen shows what is set).
    static void ShowOn(host::Toggle* toggle);
    // The texts of the current choices, in the current language.
    void UpdateTexts();
};
