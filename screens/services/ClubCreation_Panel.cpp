/*
 * Founds a club through a two-page form and hands the new club on to the game. Create builds the
 * layout for one orientation and ties its parts, by name, to the panel's fields. Choices gather in
 * club as they are made, except the badge, which waits in selectedBadge, and the typed names,
 * which are read when Next is pressed. Next runs Apply, which checks the names on page 1 and
 * founds the club on page 2, while Back retraces the pages.
 */
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/SmallSettingsScreens.h"

#include "screens/services/ColourSliders.h"
#include "screens/services/KitColorer.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/EnteredText.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/ClubBadge.h"

#include <array>
#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

Part Labelled(const std::string& name, PartKind kind, const char* labelTerm, float top, float height)
{
    Part field = MakePart(kind, name, Between({0.36f, 0.08f}, {1, 0.92f}));
    if (kind == PartKind::InputField) field.Style("Field");
    else field.Sprite("RoundedPanel").Style("Card");
    return MakePart(PartKind::Rect, name + " Line", Between({0.03f, top - height}, {0.55f, top})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0, 0}, {0.34f, 1})).Term(labelTerm).Style("Body"),
        std::move(field),
    });
}

Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max, const char* style)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "ClubCreation" : "ClubCreationPort";
    std::vector<Part> badges;
    for (int i = 0; i < ClubCreation_Panel::kBadgeShapes; ++i) {
        const float from = 0.04f + 0.115f * static_cast<float>(i);
        badges.push_back(MakePart(PartKind::Button, "Club Badge " + std::to_string(i), Between({from, 0.35f}, {from + 0.1f, 0.6f})));
    }
    badges.push_back(MakePart(PartKind::Image, "Club Badge Chosen", Between({0.4f, 0.64f}, {0.6f, 0.95f})));
    // Both pages fill the same rectangle and rely on ShowPage to leave one of them on. The warning
    // and the two buttons lie outside the pages, so they serve both.
    layout.root = MakePart(PartKind::Image, "Club Creation", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Club Creation Bar", Between({0, 0.88f}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Text, "Club Creation Title", Between({0.02f, 0}, {0.98f, 1})).Term("FoundClubTitle").Style("Title"),
        }),
        MakePart(PartKind::Image, "Club Creation Page 1", Between({0.02f, 0.16f}, {0.98f, 0.86f})).Sprite("RoundedPanel").Style("Paper").Children({
            Labelled("Club Name", PartKind::InputField, "FoundClubName", 0.96f, 0.16f),
            Labelled("Club Ground", PartKind::InputField, "FoundClubGround", 0.76f, 0.16f),
            Labelled("Club Country", PartKind::Dropdown, "FoundClubCountry", 0.56f, 0.16f),
            Labelled("Club Kit", PartKind::Dropdown, "FoundClubKit", 0.36f, 0.16f),
            MakePart(PartKind::Rect, "Club Kit Preview", Between({0.2f, 0.01f}, {0.38f, 0.19f})),
            ColourSliders::Part("Club Colour 1", "FoundClubColour1", {0.6f, 0.56f}, {0.97f, 0.96f}),
            ColourSliders::Part("Club Colour 2", "FoundClubColour2", {0.6f, 0.1f}, {0.97f, 0.5f}),
        }),
        MakePart(PartKind::Image, "Club Creation Page 2", Between({0.02f, 0.16f}, {0.98f, 0.86f})).Sprite("RoundedPanel").Style("Paper")
            .Children(std::move(badges)),
        MakePart(PartKind::Text, "Club Creation Warning", Between({0.02f, 0.1f}, {0.98f, 0.16f})).Style("Caption"),
        Button("Club Creation Back", "Back", {0.02f, 0.01f}, {0.3f, 0.09f}, "ButtonBlue"),
        Button("Club Creation Next", "FoundClubNext", {0.7f, 0.01f}, {0.98f, 0.09f}, "ButtonGold"),
    });
    layout.handlers = {"Club Creation Back", "Club Creation Next"};
    for (int i = 0; i < ClubCreation_Panel::kBadgeShapes; ++i) layout.handlers.push_back("Club Badge " + std::to_string(i));
    return layout;
}

} // namespace

const ui::ScreenLayout& ClubCreation_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void ClubCreation_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// The root stays inactive until the last button is bound, so the panel is switched on only with
// its parts connected. The listeners hold the bare panel pointer and must not outlive it.
ClubCreation_Panel* ClubCreation_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<ClubCreation_Panel>();
    // Update handles Escape instead, so that the key goes through Back and can return to page 1
    // rather than leave the screen.
    panel->m_allowBackOnEsc = false;
    panel->_clubName = built.Get<host::InputField>("Club Name");
    panel->_stadiumName = built.Get<host::InputField>("Club Ground");
    for (host::InputField* field : {panel->_clubName, panel->_stadiumName})
        field->SetCharacterLimit(static_cast<int>(EnteredText::MaxBytes));
    panel->_kitPreviews = KitColorer::CreatePreviews(built.Find("Club Kit Preview"), kKitStyles);
    panel->_countrySelect = built.Get<host::Dropdown>("Club Country");
    std::vector<std::string> countries;
    // CountryAt is asked from 1 while the dropdown's options start at 0. SetCountry gets option +
    // 1 and asks the same function, so the label and the choice at option 0 both come from index
    // 1.
    for (int i = 1; i <= 14; ++i) countries.push_back(Utils::GetCountryString(ClubFounding::CountryAt(i, Country::England)));
    panel->_countrySelect->AddOptions(countries);
    panel->_countrySelect->onValueChanged.Subscribe([panel](int option) { panel->SetCountry(option + 1); });
    panel->_kitSelect = built.Get<host::Dropdown>("Club Kit");
    std::vector<std::string> styles;
    for (int i = 1; i <= kKitStyles; ++i) styles.push_back(Utils::StringFormat(host::Localisation::Get("FoundClubKitStyle"), i));
    panel->_kitSelect->AddOptions(styles);
    panel->_kitSelect->onValueChanged.Subscribe([panel](int option) { panel->SetKitStyle(option + 1); });
    host::Slider** sliders[] = {&panel->_primaryRed,   &panel->_primaryGreen,   &panel->_primaryBlue,
                                &panel->_secondaryRed, &panel->_secondaryGreen, &panel->_secondaryBlue};
    // The array order has to match this arithmetic: i = 4 gives the second colour and channel 1,
    // which is _secondaryGreen.
    for (int i = 0; i < 6; ++i) {
        *sliders[i] = ColourSliders::Channel(built, i < 3 ? "Club Colour 1" : "Club Colour 2", i % 3);
        (*sliders[i])->onValueChanged.Subscribe([panel, i](float) {
            if (i < 3) panel->UpdatePrimary();
            else panel->UpdateSecondary();
        });
    }
    panel->_primaryPreview = built.Get<host::Image>("Club Colour 1 Preview");
    panel->_secondaryPreview = built.Get<host::Image>("Club Colour 2 Preview");
    for (int i = 0; i < kBadgeShapes; ++i) {
        const std::string name = "Club Badge " + std::to_string(i);
        panel->_badgePreviews.push_back(built.Find(name)->AddComponent<ClubBadge>());
        built.Bind(name, [panel, i] { panel->SetBadge(i); });
    }
    panel->_selectedBadgePreview = built.Find("Club Badge Chosen")->AddComponent<ClubBadge>();
    panel->_pages = {built.Find("Club Creation Page 1"), built.Find("Club Creation Page 2")};
    panel->_warning = built.Get<host::Text>("Club Creation Warning");
    built.Bind("Club Creation Back", [panel] { panel->Back(); });
    built.Bind("Club Creation Next", [panel] { panel->Apply(); });
    root->SetActive(true);
    return panel;
}

// Starts a fresh form only when the manager brings the screen in; on another call the choices made
// so far stay.
void ClubCreation_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    club = ClubFounding::ClubCreationData();
    selectedBadge = 0;
    _currentPage = 1;
    // Set without notifying, so SetCountry and SetKitStyle don't run; the preview shirt therefore
    // has to be shown by hand below.
    _countrySelect->SetValueWithoutNotify(0);
    _kitSelect->SetValueWithoutNotify(0);
    KitColorer::ShowStyle(_kitPreviews, club.kitStyle);
    // Show receives a reference to club.kitColor1, which UpdatePrimary rewrites from the sliders.
    // If setting red called that listener, green and blue would be taken from their old slider
    // positions, so the sliders must be set silently.
    ColourSliders::Show(_primaryRed, _primaryGreen, _primaryBlue, club.kitColor1);
    ColourSliders::Show(_secondaryRed, _secondaryGreen, _secondaryBlue, club.kitColor2);
    _warning->SetText("");
    // The silent sliders have painted nothing yet; these two calls bring the swatches, shirts and
    // badges into line with them.
    UpdatePrimary();
    UpdateSecondary();
    ShowPage();
}

void ClubCreation_Panel::Update()
{
    BasePanel::Update();
    // The key is ignored while the panel is in transition, so a press can't change page or leave
    // halfway through.
    if (host::Input::GetKeyUp(host::KeyCode::Escape) && !IsTransitioning()) Back();
}

void ClubCreation_Panel::ShowPage()
{
    for (size_t i = 0; i < _pages.size(); ++i) _pages[i]->SetActive(static_cast<int>(i) + 1 == _currentPage);
}

void ClubCreation_Panel::DrawBadges()
{
    _selectedBadgePreview->SetBadge(selectedBadge, club.kitColor1, club.kitColor2);
    for (size_t i = 0; i < _badgePreviews.size(); ++i)
        _badgePreviews[i]->SetBadge(static_cast<int32_t>(i), club.kitColor1, club.kitColor2);
}

// The colour is rebuilt from all three sliders and stored in club first, because DrawBadges reads
// it from there.
void ClubCreation_Panel::UpdatePrimary()
{
    club.kitColor1 = ColourSliders::ColourOf(_primaryRed, _primaryGreen, _primaryBlue);
    _primaryPreview->SetColor(club.kitColor1);
    KitColorer::SetColors(_kitPreviews, club.kitColor1, club.kitColor2);
    DrawBadges();
}

void ClubCreation_Panel::UpdateSecondary()
{
    club.kitColor2 = ColourSliders::ColourOf(_secondaryRed, _secondaryGreen, _secondaryBlue);
    _secondaryPreview->SetColor(club.kitColor2);
    KitColorer::SetColors(_kitPreviews, club.kitColor1, club.kitColor2);
    DrawBadges();
}

void ClubCreation_Panel::SetKitStyle(int32_t index)
{
    host::Log::Info("Kit style set to: " + std::to_string(index));
    club.kitStyle = index;
    KitColorer::ShowStyle(_kitPreviews, index);
}

void ClubCreation_Panel::SetBadge(int32_t index)
{
    // Badges count from 0, unlike styles and countries. The choice reaches club.badge only in
    // Apply, and only the large badge is redrawn, as the row doesn't depend on it.
    selectedBadge = index;
    _selectedBadgePreview->SetBadge(selectedBadge, club.kitColor1, club.kitColor2);
}

void ClubCreation_Panel::SetCountry(int32_t index) { club.country = ClubFounding::CountryAt(index, club.country); }

// Next means two things: on page 1 it reads and checks the names and turns the page, on page 2 it
// founds the club. An empty refusal means the details are accepted. Going back and pressing Next
// again reads and checks the names anew.
void ClubCreation_Panel::Apply()
{
    if (_currentPage == 1) {
        club.clubName = _clubName->text();
        club.groundName = _stadiumName->text();
        // The names are checked before the badge page, so a bad one is mended where it was typed.
        const std::string refusal = ClubFounding::Refusal(club);
        if (!refusal.empty()) {
            _warning->SetText(refusal);
            return;
        }
        _warning->SetText("");
        _currentPage = 2;
        ShowPage();
        return;
    }
    club.badge = selectedBadge;
    Create();
}

// From the badge page this returns to page 1 with the choices kept; from page 1 it leaves the
// screen.
void ClubCreation_Panel::Back()
{
    if (_currentPage > 1) {
        --_currentPage;
        ShowPage();
        return;
    }
    GoToLastPanel();
}

// Founding can still be refused after the check on page 1. The reason is then asked for again and
// shown on the warning line, and in a pop-up too if there is a manager. The page stays, so the
// player can go back and try again.
Club* ClubCreation_Panel::Create()
{
    Club* founded = ClubFounding::Create(club);
    if (!founded) {
        const std::string refusal = ClubFounding::Refusal(club);
        _warning->SetText(refusal);
        if (PanelManager* manager = PanelManager::Instance.Get())
            manager->ShowWarning(host::Localisation::Get("FoundClubTitle"), refusal, 0, false, false);
        return nullptr;
    }
    // With an orientation panel set, the club goes to it and SetClub isn't called here; otherwise
    // the game controller takes the club directly. With neither, the club is just returned.
    if (_orientationSelection)
        _orientationSelection->Offer(founded, true, false);
    else if (GameController::Instance)
        GameController::Instance->SetClub(founded, true, false, false);
    return founded;
}
