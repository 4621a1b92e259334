/*
 * Collects a new career's names, nationality and preferred country and hands them to UserCreation.
 * Create builds the parts for one orientation, finds them again by name and routes each text
 * change to UpdateContinue, which gates the continue button and its hint. A press runs the same
 * check once more before the texts are passed on. The part names in the layout and those looked up
 * in Create have to match, since nothing else ties the two together.
 */
#include "screens/services/NewGame_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "model/EnteredText.h"
#include "model/Utils.h"
#include "screens/services/SettingsPanel.h"
#include "screens/services/UserCreation.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// One labelled line of the form, 0.13 tall and hanging down from top. Callers step top by 0.15,
// which leaves a gap of 0.02: the first line covers 0.84 to 0.71 and the next starts at 0.69. The
// input field takes the bare name, so Create finds it by that, while the line and the label get
// suffixes.
Part Field(const std::string& name, const char* labelTerm, const char* placeholderTerm, float top)
{
    return MakePart(PartKind::Rect, name + " Line", Between({0.05f, top - 0.13f}, {0.95f, top})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0, 0}, {0.38f, 1})).Term(labelTerm).Style("Body"),
        MakePart(PartKind::InputField, name, Between({0.4f, 0.1f}, {1, 0.9f})).Term(placeholderTerm).Style("Field"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "NewGame" : "NewGamePort";
    // Only the card differs by orientation: 70% of the width and 88% of the height in landscape,
    // 92% and 60% in portrait. The parts inside use the same fractions in both.
    const host::Vector2 cardMin = landscape ? host::Vector2{0.15f, 0.06f} : host::Vector2{0.04f, 0.2f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.85f, 0.94f} : host::Vector2{0.96f, 0.8f};
    layout.root = MakePart(PartKind::Image, "New Game", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "New Game Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "New Game Title", Between({0.05f, 0.86f}, {0.95f, 0.98f})).Term("NewCareerTitle").Style("Body"),
            Field("New Game First Name", "NewGameFirstName", "NewGameTypeHere", 0.84f),
            Field("New Game Last Name", "NewGameLastName", "NewGameTypeHere", 0.69f),
            Field("New Game Nationality", "NewGameNationality", "NewGameTypeHere", 0.54f),
            MakePart(PartKind::Rect, "New Game Country Line", Between({0.05f, 0.26f}, {0.95f, 0.39f})).Children({
                MakePart(PartKind::Text, "New Game Country Label", Between({0, 0}, {0.38f, 1})).Term("NewGamePreferredCountry").Style("Body"),
                MakePart(PartKind::Dropdown, "New Game Country", Between({0.4f, 0.1f}, {1, 0.9f})).Sprite("RoundedPanel").Style("Card"),
            }),
            MakePart(PartKind::Text, "New Game Hint", Between({0.05f, 0.16f}, {0.95f, 0.25f})).Term("NewGameNameHint").Style("Body"),
            MakePart(PartKind::Button, "New Game Continue", Between({0.3f, 0.02f}, {0.7f, 0.14f}))
                .Term("NewGameContinue")
                .Sprite("RoundedPanel")
                .Style("ButtonGold"),
        }),
    });
    layout.handlers = {"New Game Continue"};
    return layout;
}

} // namespace

const ui::ScreenLayout& NewGame_Panel::Layout(bool landscape)
{
    // Each layout is built once, at the first call, and lives until the program ends, so the
    // returned reference can be kept.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void NewGame_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

NewGame_Panel* NewGame_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the fields are set, the handlers bound and the first check has
    // run, so the panel never becomes active half wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<NewGame_Panel>();
    panel->firstName = built.Get<host::InputField>("New Game First Name");
    panel->lastName = built.Get<host::InputField>("New Game Last Name");
    panel->nationality = built.Get<host::InputField>("New Game Nationality");
    panel->prefCountry = built.Get<host::Dropdown>("New Game Country");
    std::vector<std::string> countries;
    // Options go in by the order of kPreferredCountries, because ChosenCountry uses the dropdown's
    // index as an index into that same array.
    for (Country country : SettingsPanel::kPreferredCountries) countries.push_back(Utils::GetCountryString(country));
    panel->prefCountry->AddOptions(countries);
    panel->continueButton = built.Get<host::Button>("New Game Continue");
    panel->hint = built.Get<host::Text>("New Game Hint");
    for (host::InputField* field : {panel->firstName, panel->lastName, panel->nationality}) {
        field->SetCharacterLimit(static_cast<int>(EnteredText::MaxBytes));
        field->onValueChanged.Subscribe([panel](const std::string&) { panel->UpdateContinue(); });
    }
    built.Bind("New Game Continue", [panel] { panel->Continue_Pressed(); });
    // No text has changed yet, so without this call the button and hint would keep the state they
    // were built in.
    panel->UpdateContinue();
    root->SetActive(true);
    return panel;
}

// All three texts have to be accepted; the first refusal ends the check. The hint is shown exactly
// when the button is unusable.
bool NewGame_Panel::UpdateContinue()
{
    const bool usable = EnteredText::Accept(firstName->text()) && EnteredText::Accept(lastName->text()) &&
                        EnteredText::Accept(nationality->text());
    continueButton->SetInteractable(usable);
    hint->gameObject()->SetActive(!usable);
    return usable;
}

Country NewGame_Panel::ChosenCountry() const
{
    const int index = prefCountry->value();
    // An index outside the list, such as -1 or the list's own size, falls back to England instead
    // of reading past the array.
    if (index < 0 || index >= static_cast<int>(SettingsPanel::kPreferredCountries.size())) return Country::England;
    return SettingsPanel::kPreferredCountries[static_cast<size_t>(index)];
}

void NewGame_Panel::Continue_Pressed()
{
    // The check runs first, so the button and hint are refreshed even when there is no
    // UserCreation to take the texts.
    if (!UpdateContinue() || !UserCreation::Instance) return;
    // The country goes before the nationality here, unlike the order on the form.
    UserCreation::Instance->CreateUser(firstName->text(), lastName->text(), ChosenCountry(), nationality->text());
}
