/*
 * Builds and runs the kit editor, from a layout declared in code in a wide and a tall form. Create
 * wires the built parts to the panel; after that each slider event reads a colour, hands it to the
 * previews and writes it as hex into editClub at once. The struct club is the working copy: it
 * holds the colours the editor opened with, which Back writes back, and the chosen style, which
 * reaches editClub in Apply. SetEditClub has to come before BringIn, because BringIn fills the
 * working copy from that club.
 */
#include "screens/services/KitEditor.h"

#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "services/ClubFounding.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/ColourSliders.h"
#include "screens/services/KitColorer.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max, const char* style)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    // Each orientation has a name of its own, so that Register can declare both.
    layout.name = landscape ? "KitEditor" : "KitEditorPort";
    // The wide card spans 0.1 to 0.9, or 80 percent of the width; the tall one takes 94 percent of
    // the width but only 60 percent of the height.
    const host::Vector2 cardMin = landscape ? host::Vector2{0.1f, 0.08f} : host::Vector2{0.03f, 0.2f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.9f, 0.92f} : host::Vector2{0.97f, 0.8f};
    layout.root = MakePart(PartKind::Image, "Kit Editor", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Kit Editor Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Kit Editor Title", Between({0.03f, 0.86f}, {0.97f, 0.98f})).Term("KitEditorTitle").Style("Body"),
            MakePart(PartKind::Image, "Kit Editor Badge", Between({0.05f, 0.45f}, {0.3f, 0.82f})),
            MakePart(PartKind::Rect, "Kit Editor Shirt", Between({0.1f, 0.13f}, {0.25f, 0.24f})),
            MakePart(PartKind::Dropdown, "Kit Editor Style", Between({0.05f, 0.25f}, {0.3f, 0.38f})).Sprite("RoundedPanel").Style("Card"),
            ColourSliders::Part("Kit Colour 1", "FoundClubColour1", {0.36f, 0.5f}, {0.95f, 0.84f}),
            ColourSliders::Part("Kit Colour 2", "FoundClubColour2", {0.36f, 0.14f}, {0.95f, 0.48f}),
            Button("Kit Editor Back", "Back", {0.05f, 0.02f}, {0.4f, 0.12f}, "ButtonBlue"),
            Button("Kit Editor Apply", "KitEditorApply", {0.6f, 0.02f}, {0.95f, 0.12f}, "ButtonGold"),
        }),
    });
    // Create binds these same names to Back and Apply, so a renamed button has to change in all
    // three places. The sliders and the dropdown are subscribed to directly and are not listed.
    layout.handlers = {"Kit Editor Back", "Kit Editor Apply"};
    return layout;
}

host::Color ClubColour(const std::string& hex) { return Utils::HexToColor(hex); }

} // namespace

const ui::ScreenLayout& KitEditor::Layout(bool landscape)
{
    // Both layouts are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void KitEditor::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

KitEditor* KitEditor::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while the component is added and its pointers are filled, and is
    // switched on once the wiring is complete.
    root->SetActive(false);
    auto* editor = root->AddComponent<KitEditor>();
    editor->m_allowBackOnEsc = false;
    host::Slider** sliders[] = {&editor->_primaryRed,   &editor->_primaryGreen,   &editor->_primaryBlue,
                                &editor->_secondaryRed, &editor->_secondaryGreen, &editor->_secondaryBlue};
    // The table order must match this arithmetic: 0 to 2 are the first colour's channels, 3 to 5
    // the second's. Index 4, for example, is channel 1 of "Kit Colour 2" and lands in
    // _secondaryGreen.
    for (int i = 0; i < 6; ++i) {
        *sliders[i] = ColourSliders::Channel(built, i < 3 ? "Kit Colour 1" : "Kit Colour 2", i % 3);
        (*sliders[i])->onValueChanged.Subscribe([editor, i](float) {
            if (i < 3) editor->UpdatePrimary();
            else editor->UpdateSecondary();
        });
    }
    editor->_primaryPreview = built.Get<host::Image>("Kit Colour 1 Preview");
    editor->_secondaryPreview = built.Get<host::Image>("Kit Colour 2 Preview");
    editor->_selectedBadgePreview = built.Find("Kit Editor Badge")->AddComponent<ClubBadge>();
    editor->_kitSelect = built.Get<host::Dropdown>("Kit Editor Style");
    editor->_kitPreviews = KitColorer::CreatePreviews(built.Find("Kit Editor Shirt"), ClubCreation_Panel::kKitStyles);
    std::vector<std::string> styles;
    // The labels are numbered from 1, while the dropdown's options count from 0; option 0
    // therefore becomes style 1 in the handler below.
    for (int i = 1; i <= ClubCreation_Panel::kKitStyles; ++i)
        styles.push_back(Utils::StringFormat(host::Localisation::Get("FoundClubKitStyle"), i));
    editor->_kitSelect->AddOptions(styles);
    editor->_kitSelect->onValueChanged.Subscribe([editor](int option) { editor->SetKitStyle(option + 1); });
    built.Bind("Kit Editor Back", [editor] { editor->Back(); });
    built.Bind("Kit Editor Apply", [editor] { editor->Apply(); });
    root->SetActive(true);
    return editor;
}

void KitEditor::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // Clearing the flag first marks the last visit's working copy as stale. The two updates after
    // the set-up then bring the colour previews and the shirts in line with the sliders.
    initialised = false;
    SetUpColours();
    UpdatePrimary();
    UpdateSecondary();
}

void KitEditor::Dismiss(bool calledByManager)
{
    BasePanel::Dismiss(calledByManager);
    initialised = false;
}

void KitEditor::Update()
{
    BasePanel::Update();
    // The back key closes the editor and keeps what the sliders wrote.
    if (host::Input::GetKeyUp(host::KeyCode::Escape) && !IsTransitioning() && IsActive()) DismissPanel();
}

void KitEditor::SetUpColours()
{
    // Without a club the flag stays false, so a later update tries the set-up again.
    if (!editClub) return;
    club = ClubCreationData();
    // The editor opens on the club's own pattern.
    club.kitStyle = ClubFounding::ChoiceOfKitStyle(editClub->_kitStyle);
    // The start colours are taken together with the working ones, before a slider can change the
    // club; they are what Back restores.
    club.startKitCol1 = club.kitColor1 = ClubColour(editClub->_color1);
    club.startKitCol2 = club.kitColor2 = ClubColour(editClub->_color2);
    _selectedBadgePreview->SetBadge(editClub);
    // Set without notifying, since the style comes from the club and is not a choice made by the
    // user; the shirt is therefore shown by the next call.
    _kitSelect->SetValueWithoutNotify(club.kitStyle - 1);
    KitColorer::ShowStyle(_kitPreviews, club.kitStyle);
    ColourSliders::Show(_primaryRed, _primaryGreen, _primaryBlue, club.kitColor1);
    ColourSliders::Show(_secondaryRed, _secondaryGreen, _secondaryBlue, club.kitColor2);
    host::Log::Info(editClub->_clubName + ", editClub.Color1 = " + editClub->_color1 + ", club.kitColor1 = " +
                    Utils::ColorToHex(club.kitColor1));
    host::Log::Info(editClub->_clubName + ", editClub.Color2 = " + editClub->_color2 + ", club.kitColor2 = " +
                    Utils::ColorToHex(club.kitColor2));
    initialised = true;
}

void KitEditor::UpdatePrimary()
{
    // A slider event that comes before the set-up fills the working copy first, so the other
    // colour is the club's and not a default.
    if (!initialised) SetUpColours();
    if (!editClub) return;
    club.kitColor1 = ColourSliders::ColourOf(_primaryRed, _primaryGreen, _primaryBlue);
    _primaryPreview->SetColor(club.kitColor1);
    // The shirts take both colours at once, so the unchanged one is passed along from the working
    // copy.
    KitColorer::SetColors(_kitPreviews, club.kitColor1, club.kitColor2);
    editClub->_color1 = Utils::ColorToHex(club.kitColor1);
    _selectedBadgePreview->SetBadge(editClub);
}

void KitEditor::UpdateSecondary()
{
    if (!initialised) SetUpColours();
    if (!editClub) return;
    club.kitColor2 = ColourSliders::ColourOf(_secondaryRed, _secondaryGreen, _secondaryBlue);
    _secondaryPreview->SetColor(club.kitColor2);
    KitColorer::SetColors(_kitPreviews, club.kitColor1, club.kitColor2);
    editClub->_color2 = Utils::ColorToHex(club.kitColor2);
    _selectedBadgePreview->SetBadge(editClub);
}

void KitEditor::SetKitStyle(int32_t index)
{
    host::Log::Info("Kit style set to: " + std::to_string(index));
    // The index counts from 1. It stays in the working copy until Apply, unlike the colours, which
    // go to the club at once.
    club.kitStyle = index;
    KitColorer::ShowStyle(_kitPreviews, index);
}

void KitEditor::Apply()
{
    if (editClub) {
        // The working copy holds the choice counted from 1, so it is converted to the club's
        // stored form here, the reverse of ChoiceOfKitStyle in SetUpColours.
        editClub->_kitStyle = ClubFounding::StoredKitStyle(club.kitStyle);
        editClub->_color1 = Utils::ColorToHex(club.kitColor1);
        editClub->_color2 = Utils::ColorToHex(club.kitColor2);
    }
    // Raised after the club has been written, so that listeners read the new kit, and raised even
    // when no club is set.
    OnKitChanged.Invoke();
    DismissPanel();
}

void KitEditor::Back()
{
    // Only the colours need putting back: the style was never written to the club before Apply.
    if (editClub) {
        editClub->_color1 = Utils::ColorToHex(club.startKitCol1);
        editClub->_color2 = Utils::ColorToHex(club.startKitCol2);
    }
    DismissPanel();
}
