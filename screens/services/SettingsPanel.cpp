/*
 * Lets the user change language, preferred country, sound, highlights, match speed and what is
 * left to staff, with one layout for landscape and one for portrait. Create builds the parts and
 * wires them to the handlers; each opening by the manager then loads the stored values into the
 * toggles without firing those handlers. A change takes effect at once and refreshes its text.
 * Language and sound go to the preferences, while the other choices are fields of the current user
 * and are skipped when there is none.
 */
#include "screens/services/SettingsPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/FontUtility.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/SoundManager.h"

#include <string>
#include <vector>

namespace {

using host::Vector2;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The languages' own names, as a speaker looks for them; the two the standard font cannot draw
// are named in English.
constexpr std::array<const char*, 12> kLanguageNames = {
    "English (UK)", "English (US)", "Fran\xC3\xA7" "ais", "Deutsch", "Italiano", "Espa\xC3\xB1ol",
    "Portugu\xC3\xAAs", "Nederlands", "T\xC3\xBCrk\xC3\xA7" "e", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9",
    "Chinese", "Korean"};

// Indexed by the user's matchSpeed, 0 to 3. The count of four is repeated in OnChangeGameSpeed and
// UpdateMatchSpeedText, so a new speed has to be added in all three places.
constexpr const char* kSpeedTerms[] = {"GameSpeedSlow", "GameSpeedNormal", "GameSpeedFast", "GameSpeedUltra"};
// Indexed by highlightMode, 0 to 2, with the count of three repeated in OnChangeHighlights and
// UpdateHighlightsText.
constexpr const char* kHighlightTerms[] = {"Highlightson", "Highlightspartial", "Highlightsoff"};

// The layout names its toggles through these two helpers and Create finds them again the same way,
// so the names cannot drift apart.
std::string LanguagePart(size_t i) { return "Language " + std::string(SettingsPanel::kLanguageCodes[i]); }
std::string CountryPart(size_t i) { return "Country " + std::to_string(i); }

// Cell `index` of a grid of `columns` filling min..max, rows from the top.
Part Cell(Part part, Vector2 min, Vector2 max, int index, int columns, int rows)
{
    // Heights are measured upwards, so row 0 has to be taken from the top edge. In the wide
    // language grid of 2 columns and 6 rows, index 3 is column 1, row 1: it spans 0.5 to 1 across
    // and about 0.667 to 0.833 up. Within the area from 0.02, 0.1 to 0.3, 0.86 that becomes x 0.16
    // to 0.3 and y about 0.607 to 0.733.
    const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
    const auto column = static_cast<float>(index % columns), row = static_cast<float>(index / columns);
    const auto at = [&](float x, float y) { return Vector2{min.x + (max.x - min.x) * x, min.y + (max.y - min.y) * y}; };
    part.place = Between(at(column * w, 1.0f - (row + 1) * h), at((column + 1) * w, 1.0f - row * h), 3.0f);
    return part;
}

// A setting's button and, beside it, the text naming the current choice.
std::vector<Part> Choice(const char* handler, const char* term, const char* current, float top)
{
    // Each row is 0.12 high and hangs from `top`. The callers step by 0.15, so a row at 0.83 ends
    // at 0.71 and leaves a gap of 0.03 above the next one at 0.68.
    return {MakePart(PartKind::Button, handler, Between({0.0f, top - 0.12f}, {0.48f, top})).Term(term).Sprite("RoundedPanel").Style("ButtonBlue"),
            MakePart(PartKind::Text, current, Between({0.52f, top - 0.12f}, {1.0f, top})).Style("Line")};
}

// The three areas of the card as fractions of its size, with the column counts of the two toggle
// grids.
struct Places {
    Vector2 languagesMin, languagesMax, countriesMin, countriesMax, choicesMin, choicesMax;
    int languageColumns, countryColumns;
};
// Landscape sets the three areas side by side; portrait, below, stacks them with the languages on
// top and uses three columns to save height.
constexpr Places kWide{{0.02f, 0.1f}, {0.3f, 0.86f}, {0.32f, 0.1f}, {0.64f, 0.86f}, {0.66f, 0.1f}, {0.98f, 0.86f}, 2, 2};
constexpr Places kTall{{0.03f, 0.62f}, {0.97f, 0.86f}, {0.03f, 0.36f}, {0.97f, 0.6f}, {0.03f, 0.02f}, {0.97f, 0.34f}, 3, 3};

ui::ScreenLayout MakeLayout(bool landscape)
{
    const Places& p = landscape ? kWide : kTall;
    std::vector<Part> parts{
        MakePart(PartKind::Text, "Settings Title", Between({0.02f, 0.9f}, {0.7f, 0.99f})).Term("Settings").Style("Body"),
        MakePart(PartKind::Button, "Settings Back", Between({0.78f, 0.9f}, {0.98f, 0.99f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
    };
    // Rounded up so that a part-filled last row still gets its space: 12 languages make (12 + 1) /
    // 2 = 6 rows in landscape and (12 + 2) / 3 = 4 in portrait.
    const int languageRows = (static_cast<int>(kLanguageNames.size()) + p.languageColumns - 1) / p.languageColumns;
    // The label comes from kLanguageNames and the part name from kLanguageCodes at the same index,
    // so the two tables must match in order and length. Otherwise a toggle would select a language
    // other than the one it shows.
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        parts.push_back(Cell(MakePart(PartKind::Toggle, LanguagePart(i), {}).Fixed(kLanguageNames[i]).Style("Line"),
                             p.languagesMin, p.languagesMax, static_cast<int>(i), p.languageColumns, languageRows));
    const size_t countries = SettingsPanel::kPreferredCountries.size();
    const int countryRows = (static_cast<int>(countries) + p.countryColumns - 1) / p.countryColumns;
    for (size_t i = 0; i < countries; ++i)
        parts.push_back(Cell(MakePart(PartKind::Toggle, CountryPart(i), {})
                                 .Fixed(Utils::GetCountryString(SettingsPanel::kPreferredCountries[i]))
                                 .Style("Line"),
                             p.countriesMin, p.countriesMax, static_cast<int>(i), p.countryColumns, countryRows));
    std::vector<Part> choices{
        MakePart(PartKind::Toggle, "audioToggle", Between({0.0f, 0.86f}, {0.48f, 1.0f})).Style("Progress"),
        MakePart(PartKind::Text, "audioText", Between({0.52f, 0.86f}, {1.0f, 1.0f})).Style("Line"),
    };
    const std::vector<std::vector<Part>> rows{
        Choice("OnChangeAdBoard", "SettingsAdBoards", "adBoardCurrent", 0.83f),
        Choice("OnChangeLoaningOutPlayers", "SettingsLoaningOut", "loaningOutPlayersCurrent", 0.68f),
        Choice("OnChangeHighlights", "SettingsHighlights", "highlightsCurrent", 0.53f),
        Choice("OnChangeGameSpeed", "SettingsGameSpeed", "gameSpeedCurrent", 0.38f),
    };
    for (const std::vector<Part>& row : rows)
        for (const Part& part : row) choices.push_back(part);
    choices.push_back(MakePart(PartKind::Button, "OnEnterDebugMenu", Between({0.0f, 0.04f}, {0.48f, 0.16f}))
                          .Term("SettingsSupport")
                          .Sprite("RoundedPanel")
                          .Style("ButtonGold"));
    // The choices are placed as fractions of this rectangle, not of the card, which lets the same
    // rows serve both orientations.
    parts.push_back(MakePart(PartKind::Rect, "Settings Choices", Between(p.choicesMin, p.choicesMax)).Children(std::move(choices)));

    ui::ScreenLayout layout;
    layout.name = landscape ? "Settings" : "SettingsPort";
    layout.root = MakePart(PartKind::Image, "Settings", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Settings Card", Between({0.01f, 0.01f}, {0.99f, 0.99f})).Sprite("RoundedPanel").Style("Paper").Children(std::move(parts)),
    });
    // Only the buttons are listed, as these are the names Create binds; the toggles are subscribed
    // to directly.
    layout.handlers = {"Settings Back", "OnChangeAdBoard", "OnChangeLoaningOutPlayers", "OnChangeHighlights",
                       "OnChangeGameSpeed", "OnEnterDebugMenu"};
    return layout;
}

void SetIfPresent(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

const ui::ScreenLayout& SettingsPanel::Layout(bool landscape)
{
    // Each layout is made on the first call and kept, so the references handed out stay valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void SettingsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

SettingsPanel* SettingsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive while it is wired, so the panel does not go live before its groups, toggles
    // and texts are set.
    root->SetActive(false);
    auto* panel = root->AddComponent<SettingsPanel>();
    panel->LanguageGroup = host::GameObject::Create("LanguageGroup", root)->AddComponent<host::ToggleGroup>();
    panel->PrefferedCountryGroup = host::GameObject::Create("PrefferedCountryGroup", root)->AddComponent<host::ToggleGroup>();
    for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
        host::Toggle* toggle = built.Get<host::Toggle>(LanguagePart(i));
        toggle->SetGroup(panel->LanguageGroup);
        // Choosing another language also turns the old toggle off, and that reports a change too.
        // Acting only on the one going on keeps a single tap from setting the language twice. The
        // country toggles below follow the same rule.
        toggle->onValueChanged.Subscribe([panel, i](bool on) { if (on) panel->OnChangeLanguage(static_cast<int>(i)); });
        panel->LanguageToggles[i] = toggle;
    }
    for (size_t i = 0; i < kPreferredCountries.size(); ++i) {
        host::Toggle* toggle = built.Get<host::Toggle>(CountryPart(i));
        toggle->SetGroup(panel->PrefferedCountryGroup);
        toggle->onValueChanged.Subscribe([panel, i](bool on) { if (on) panel->OnChangePrefferedCountry(static_cast<int>(i)); });
        panel->PrefferedCountryToggles[i] = toggle;
    }
    panel->audioToggle = built.Get<host::Toggle>("audioToggle");
    // The reported value is ignored because OnChangeAudio reads the toggle itself.
    panel->audioToggle->onValueChanged.Subscribe([panel](bool) { panel->OnChangeAudio(); });
    panel->audioText = built.Get<host::Text>("audioText");
    panel->adBoardCurrent = built.Get<host::Text>("adBoardCurrent");
    panel->loaningOutPlayersCurrent = built.Get<host::Text>("loaningOutPlayersCurrent");
    panel->highlightsCurrent = built.Get<host::Text>("highlightsCurrent");
    panel->gameSpeedCurrent = built.Get<host::Text>("gameSpeedCurrent");
    built.Bind("Settings Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("OnChangeAdBoard", [panel] { panel->OnChangeAdBoard(); });
    built.Bind("OnChangeLoaningOutPlayers", [panel] { panel->OnChangeLoaningOutPlayers(); });
    built.Bind("OnChangeHighlights", [panel] { panel->OnChangeHighlights(); });
    built.Bind("OnChangeGameSpeed", [panel] { panel->OnChangeGameSpeed(); });
    built.Bind("OnEnterDebugMenu", [panel] { panel->OnEnterDebugMenu(); });
    root->SetActive(true);
    return panel;
}

void SettingsPanel::ShowOn(host::Toggle* toggle)
{
    // Puts a stored choice on view. The toggle is set without notifying, or merely opening the
    // screen would run the change handler and write the settings again.
    if (toggle->group()) toggle->group()->NotifyToggleOn(toggle, false);
    toggle->SetIsOnWithoutNotify(true);
}

void SettingsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The scene's support screen, unless one was set.
    if (PanelManager* manager = PanelManager::Instance.Get(); manager && !debugPanel)
        debugPanel = manager->GetPanelByKind(ui::ScreenKind::DebugPanel);
    // The settings are read afresh at each opening by the manager, so changes made elsewhere since
    // the last one show up. The support screen above is looked up on either kind of call.
    if (calledByManager) InitialiseSettings();
}

void SettingsPanel::InitialiseSettings()
{
    const TRVUser* user = World::CurrentUser();
    prefferedCountry = user ? user->_prefCountry : Country::England;
    // The first entry stands for the whole array, since Create fills every toggle before the panel
    // is used.
    if (PrefferedCountryToggles[0]) {
        // Switching off has to be allowed for the moment, because a group that insists on one
        // choice could not be cleared before the stored one is put on.
        PrefferedCountryGroup->SetAllowSwitchOff(true);
        PrefferedCountryGroup->SetAllTogglesOff(false);
        for (size_t i = 0; i < kPreferredCountries.size(); ++i)
            if (kPreferredCountries[i] == prefferedCountry) ShowOn(PrefferedCountryToggles[i]);
        // None on for a country outside the table; once one is on, a tap cannot switch it off.
        PrefferedCountryGroup->SetAllowSwitchOff(false);
    }
    if (LanguageToggles[0]) {
        // Runs before the preference is read, so that a language it stores is the one shown. A
        // stored code missing from the table leaves every language toggle off.
        DataManager::SetupLanguage();
        const std::string stored = PrefKeys::prefLanguage.Get();
        LanguageGroup->SetAllowSwitchOff(true);
        LanguageGroup->SetAllTogglesOff(false);
        for (size_t i = 0; i < kLanguageCodes.size(); ++i)
            if (kLanguageCodes[i] == stored) ShowOn(LanguageToggles[i]);
        LanguageGroup->SetAllowSwitchOff(false);
    }
    if (audioToggle && audioText) {
        // Set without notifying, so that opening the screen does not reach the sound manager
        // through OnChangeAudio.
        audioToggle->SetIsOnWithoutNotify(PrefKeys::playAudio.Get() == 1);
    }
    UpdateTexts();
}

void SettingsPanel::UpdateTexts()
{
    UpdateAudioText();
    UpdateAdBoardsText();
    UpdateLoaningPlayersText();
    UpdateMatchSpeedText();
    UpdateHighlightsText();
}

void SettingsPanel::Dismiss(bool calledByManager)
{
    BasePanel::Dismiss(calledByManager);
    if (!audioToggle) return;
    // The audio preference is written here, at closing, and nowhere else in this class;
    // OnChangeAudio changes the sound manager alone. InitialiseSettings reads the same preference,
    // 1 for on, at the next opening.
    PrefKeys::playAudio.Set(audioToggle->isOn() ? 1 : 0);
    host::Prefs::Save();
}

void SettingsPanel::OnChangeLanguage(int language)
{
    // An index outside the table leaves the language as it is, and the steps below then simply
    // repeat for the current one.
    if (language >= 0 && static_cast<size_t>(language) < kLanguageCodes.size())
        host::Localisation::SetLanguage(std::string(kLanguageCodes[static_cast<size_t>(language)]));
    // Stores the language that localisation reports after the change, not the code that was asked
    // for.
    PrefKeys::prefLanguage.Set(host::Localisation::CurrentLanguage());
    host::Prefs::Save();
    // The order matters: fonts are set up for the new language first, then listeners are told, and
    // last this panel's own texts are fetched again.
    FontUtility::SetupAllFonts();
    OnChangeLanguageAction.Invoke();
    UpdateTexts();
}

void SettingsPanel::OnChangePrefferedCountry(int country)
{
    if (country < 0 || static_cast<size_t>(country) >= kPreferredCountries.size()) return;
    prefferedCountry = kPreferredCountries[static_cast<size_t>(country)];
    // Kept on the user and not in the preferences, so without a user the choice lasts only until
    // InitialiseSettings resets it to England.
    if (TRVUser* user = World::CurrentUser()) user->_prefCountry = prefferedCountry;
}

void SettingsPanel::OnChangeAudio()
{
    if (!audioToggle) return;
    const bool on = audioToggle->isOn();
    host::Log::Info(on ? "Audio On" : "Audio Off");
    // Effects, music and volume are switched together and saved at once. Without a sound manager
    // only the text changes.
    if (SoundManager* sound = SoundManager::Get()) {
        sound->ToggleSFX(on);
        sound->SetMusicEnabled(on);
        sound->SetMusicVolume(on ? 1.0f : 0.0f);
        sound->SaveChanges();
        host::Prefs::Save();
    }
    UpdateAudioText();
}

void SettingsPanel::OnChangeAdBoard()
{
    // With no user nothing is flipped, and the text falls back to "You". The loan setting below
    // works the same way.
    if (TRVUser* user = World::CurrentUser()) user->leaveAddBoardsToStaff = !user->leaveAddBoardsToStaff;
    UpdateAdBoardsText();
}

void SettingsPanel::OnChangeLoaningOutPlayers()
{
    if (TRVUser* user = World::CurrentUser()) user->leaveLoaningOutPlayersToStaff = !user->leaveLoaningOutPlayersToStaff;
    UpdateLoaningPlayersText();
}

void SettingsPanel::OnChangeHighlights()
{
    // Steps through 0, 1, 2 and back to 0, in the order of kHighlightTerms.
    if (TRVUser* user = World::CurrentUser()) user->highlightMode = (user->highlightMode + 1) % 3;
    UpdateHighlightsText();
}

void SettingsPanel::OnChangeGameSpeed()
{
    // Steps through 0 to 3 and wraps, so a press at GameSpeedUltra returns to GameSpeedSlow.
    if (TRVUser* user = World::CurrentUser()) user->matchSpeed = (user->matchSpeed + 1) % 4;
    UpdateMatchSpeedText();
}

void SettingsPanel::OnEnterDebugMenu()
{
    // The button does nothing when no support screen was set or found by BringIn.
    if (debugPanel) debugPanel->BringIn();
}

void SettingsPanel::UpdateAudioText()
{
    if (!audioToggle) return;
    SetIfPresent(audioText, host::Localisation::Get("Audio") + " " + (audioToggle->isOn() ? "ON" : "OFF"));
}

void SettingsPanel::UpdateAdBoardsText()
{
    const TRVUser* user = World::CurrentUser();
    // True means the staff decide, false the user.
    SetIfPresent(adBoardCurrent, host::Localisation::Get(user && user->leaveAddBoardsToStaff ? "Commercial Manager" : "You"));
}

void SettingsPanel::UpdateLoaningPlayersText()
{
    const TRVUser* user = World::CurrentUser();
    SetIfPresent(loaningOutPlayersCurrent,
                 host::Localisation::Get(user && user->leaveLoaningOutPlayersToStaff ? "Manager" : "You"));
}

void SettingsPanel::UpdateMatchSpeedText()
{
    const TRVUser* user = World::CurrentUser();
    const int32_t speed = user ? user->matchSpeed : 0;
    // The range check protects the table lookup: a stored speed of 7 or -1 shows as GameSpeedSlow,
    // and the user's value itself is left alone.
    SetIfPresent(gameSpeedCurrent, host::Localisation::Get(kSpeedTerms[speed >= 0 && speed < 4 ? speed : 0]));
}

void SettingsPanel::UpdateHighlightsText()
{
    const TRVUser* user = World::CurrentUser();
    const int32_t mode = user ? user->highlightMode : 0;
    // A mode outside 0 to 2, or no user at all, is shown as the first term, Highlightson.
    SetIfPresent(highlightsCurrent, host::Localisation::Get(kHighlightTerms[mode >= 0 && mode < 3 ? mode : 0]));
}
