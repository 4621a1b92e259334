/*
 * Builds four small card screens: graphics, help, permissions and orientation. Each layout
 * function describes its parts through Card, and Cached keeps a landscape and a portrait copy,
 * which Register declares and Create builds from. Create finds parts and binds buttons by name, so
 * a name must read the same in the layout, its handler list and Create. After that the screens run
 * on their own handlers, which pass the player's choice to the platform, a stored callback or the
 * game controller.
 */
#include "screens/services/SmallSettingsScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "markets/transfers/TransferMarket.h"
#include "model/DataManager.h"
#include "services/CommunityLinks.h"
#include "simulation/GameController.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <algorithm>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Both limits are inclusive and must hold together: 800 x 600 is offered, while 1024 x 576 is left
// out because 576 is below 600.
constexpr int kMinWidth = 800;
constexpr int kMinHeight = 600;

Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style("ButtonBlue");
}

// A card on a dimmed screen, with the screen's title; `parts` placed inside the card.
ui::ScreenLayout Card(const std::string& name, bool landscape, const char* title, std::vector<Part> parts,
                      std::vector<std::string> handlers)
{
    // The title becomes the card's first child and takes the band from 0.82 to 0.97, so callers
    // keep their own parts below 0.82. It has to go in before the list is moved into the card
    // further down.
    parts.insert(parts.begin(), MakePart(PartKind::Text, name + " Title", Between({0.05f, 0.82f}, {0.95f, 0.97f})).Term(title).Style("Body"));
    ui::ScreenLayout layout;
    // The suffix gives the two orientations different names, such as "Graphics" and
    // "GraphicsPort", since both are registered.
    layout.name = landscape ? name : name + "Port";
    // Landscape gives a card 0.6 wide and 0.76 high; portrait makes it 0.9 wide but only 0.5 high.
    const host::Vector2 cardMin = landscape ? host::Vector2{0.2f, 0.12f} : host::Vector2{0.05f, 0.25f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.8f, 0.88f} : host::Vector2{0.95f, 0.75f};
    layout.root = MakePart(PartKind::Image, name, ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, name + " Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children(std::move(parts)),
    });
    layout.handlers = std::move(handlers);
    return layout;
}

// The full-screen text has no term here because its wording depends on the toggle;
// UpdateFullScreenText fills it in.
ui::ScreenLayout GraphicsLayout(bool landscape)
{
    return Card("Graphics", landscape, "OptionsGraphics",
                {MakePart(PartKind::Dropdown, "resolutionsOpts", Between({0.1f, 0.55f}, {0.9f, 0.72f})).Sprite("RoundedPanel").Style("Card"),
                 MakePart(PartKind::Toggle, "fullScreenToggle", Between({0.1f, 0.35f}, {0.3f, 0.5f})).Style("Progress"),
                 MakePart(PartKind::Text, "fullScreenText", Between({0.32f, 0.35f}, {0.9f, 0.5f})).Style("Line"),
                 Button("Graphics Back", "Back", {0.3f, 0.05f}, {0.7f, 0.22f})},
                {"Graphics Back"});
}

// Paired by index with the terms below: a new button needs an entry at the same place in both
// arrays, plus its name in the handler list and a Bind in HelpPanel::Create.
constexpr const char* kHelpButtons[] = {"OnFaceBook", "OnTwitter", "OnForum", "OnEMail"};
constexpr const char* kHelpTerms[] = {"HelpSocial", "HelpShortMessages", "HelpForum", "HelpMail"};

ui::ScreenLayout HelpLayout(bool landscape)
{
    std::vector<Part> parts;
    for (size_t i = 0; i < std::size(kHelpButtons); ++i) {
        // Buttons are 0.13 high and step down by 0.16, leaving gaps of 0.03. The first spans 0.65
        // to 0.78 and the fourth 0.17 to 0.30, just above the back button, which ends at 0.14; a
        // fifth would overlap it.
        const float top = 0.78f - 0.16f * static_cast<float>(i);
        parts.push_back(Button(kHelpButtons[i], kHelpTerms[i], {0.15f, top - 0.13f}, {0.85f, top}));
    }
    parts.push_back(Button("Help Back", "Back", {0.3f, 0.04f}, {0.7f, 0.14f}));
    return Card("Help", landscape, "HelpTitle", std::move(parts), {"OnFaceBook", "OnTwitter", "OnForum", "OnEMail", "Help Back"});
}

// The body text carries no term; BringIn sets it when the manager shows the screen.
ui::ScreenLayout PermissionsLayout(bool landscape)
{
    return Card("Permissions", landscape, "OptionsPermissions",
                {MakePart(PartKind::Text, "permissionsText", Between({0.05f, 0.3f}, {0.95f, 0.8f})).Style("Line"),
                 Button("OnContinue", "Continue", {0.55f, 0.05f}, {0.95f, 0.22f}),
                 Button("Callback", "Back", {0.05f, 0.05f}, {0.45f, 0.22f})},
                {"OnContinue", "Callback"});
}

// There is no back button here: the card offers just the two orientations, and either one goes on
// to take the club.
ui::ScreenLayout OrientationLayout(bool landscape)
{
    return Card("Orientation", landscape, "OrientationTitle",
                {MakePart(PartKind::Text, "Orientation Text", Between({0.05f, 0.45f}, {0.95f, 0.8f})).Term("OrientationText").Style("Line"),
                 Button("Orientation Portrait", "OrientationPortrait", {0.05f, 0.08f}, {0.45f, 0.35f}),
                 Button("Orientation Landscape", "OrientationLandscape", {0.55f, 0.08f}, {0.95f, 0.35f})},
                {"Orientation Portrait", "Orientation Landscape"});
}

// Each layout function used as the template argument gets its own pair of statics. The first call
// builds both orientations, and the returned reference stays valid for the rest of the run, so
// Register and Create share the same objects.
template <ui::ScreenLayout (*Make)(bool)>
const ui::ScreenLayout& Cached(bool landscape)
{
    static const ui::ScreenLayout wide = Make(true);
    static const ui::ScreenLayout tall = Make(false);
    return landscape ? wide : tall;
}

// Width 1920, height 1080 and rate 60 give "1920 x 1080 60 Hz". The rate is part of the text, so
// modes of one size with different rates stay apart when SetupResoltionOptions compares labels.
std::string Label(const host::Platform::Resolution& r)
{
    return std::to_string(r.width) + " x " + std::to_string(r.height) + " " + std::to_string(r.refreshRate) + " Hz";
}

} // namespace

void SmallSettingsScreens::Register()
{
    // Both orientations are declared up front, eight layouts in all, whichever way the screen is
    // held now.
    for (bool landscape : {true, false}) {
        ui::DeclaredScreens::Register(GraphicsSettingsPanel::Layout(landscape));
        ui::DeclaredScreens::Register(HelpPanel::Layout(landscape));
        ui::DeclaredScreens::Register(AndroidPermissionsPanel::Layout(landscape));
        ui::DeclaredScreens::Register(OrientationSelectPanel::Layout(landscape));
    }
}

// ---- Graphics

const ui::ScreenLayout& GraphicsSettingsPanel::Layout(bool landscape) { return Cached<GraphicsLayout>(landscape); }

GraphicsSettingsPanel* GraphicsSettingsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive while the component is added and its fields and handlers are filled
    // in, so the panel is not active half wired. The other Create methods here follow the same
    // order.
    root->SetActive(false);
    auto* panel = root->AddComponent<GraphicsSettingsPanel>();
    panel->resolutionsOpts = built.Get<host::Dropdown>("resolutionsOpts");
    panel->fullScreenToggle = built.Get<host::Toggle>("fullScreenToggle");
    panel->fullScreenText = built.Get<host::Text>("fullScreenText");
    // The new value is ignored because OnToggleFullScreen reads the toggle itself.
    panel->fullScreenToggle->onValueChanged.Subscribe([panel](bool) { panel->OnToggleFullScreen(); });
    built.Bind("Graphics Back", [panel] { panel->GoToLastPanel(); });
    root->SetActive(true);
    return panel;
}

void GraphicsSettingsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The set-up runs once, on the manager's first call. SetupResoltionOptions appends to
    // availableResolutions and subscribes a handler, so a second run would double the entries and
    // apply each choice twice.
    if (!calledByManager || initialised) return;
    SetupResoltionOptions();
    // Set without notifying, since showing the current mode must not run OnToggleFullScreen and
    // set the resolution again. The text therefore has to be refreshed by hand on the next line.
    fullScreenToggle->SetIsOnWithoutNotify(host::Platform::Current().FullScreen());
    UpdateFullScreenText();
    initialised = true;
}

bool GraphicsSettingsPanel::IsValidResolution(const host::Platform::Resolution& resolution)
{
    return resolution.width >= kMinWidth && resolution.height >= kMinHeight;
}

// Fills the dropdown and availableResolutions side by side, so that a dropdown index is also an
// index into the vector. OnChangeResolution(int) depends on that match; sorting or filtering one
// without the other would apply the wrong mode.
void GraphicsSettingsPanel::SetupResoltionOptions()
{
    host::Platform& platform = host::Platform::Current();
    std::vector<std::string> labels;
    for (const host::Platform::Resolution& r : platform.Resolutions()) {
        if (!IsValidResolution(r)) continue;
        const std::string label = Label(r);
        // The platform can list one mode more than once; a label already present is skipped in
        // both lists.
        if (std::find(labels.begin(), labels.end(), label) != labels.end()) continue;
        labels.push_back(label);
        availableResolutions.push_back(r);
    }
    resolutionsOpts->ClearOptions();
    resolutionsOpts->AddOptions(labels);
    const host::Platform::Resolution current = platform.CurrentResolution();
    // Index 0 stays selected when the current resolution is not among the offered ones, for
    // instance because it is below the minimum.
    int chosen = 0;
    for (size_t i = 0; i < availableResolutions.size(); ++i)
        if (availableResolutions[i] == current) chosen = static_cast<int>(i);
    // Selecting the current entry must not count as a choice by the player, so it is set silently
    // and before the handler is subscribed.
    resolutionsOpts->SetValueWithoutNotify(chosen);
    resolutionsOpts->onValueChanged.Subscribe([this](int index) { OnChangeResolution(index); });
}

void GraphicsSettingsPanel::UpdateFullScreenText()
{
    fullScreenText->SetText(host::Localisation::Get(fullScreenToggle->isOn() ? "FullScreen" : "Windowed"));
}

// Reads the platform's present state into the three references, not what the controls show.
void GraphicsSettingsPanel::GetCurrentSettings(int& width, int& height, bool& fullScreen) const
{
    host::Platform& platform = host::Platform::Current();
    width = platform.CurrentResolution().width;
    height = platform.CurrentResolution().height;
    fullScreen = platform.FullScreen();
}

void GraphicsSettingsPanel::OnChangeResolution(int index)
{
    // The negative test comes first because the cast would turn -1 into a huge number. With an
    // empty list index 0 is refused too, as 0 >= 0.
    if (index < 0 || static_cast<size_t>(index) >= availableResolutions.size()) return;
    const host::Platform::Resolution& r = availableResolutions[static_cast<size_t>(index)];
    OnChangeResolution(r.width, r.height, r.refreshRate);
}

void GraphicsSettingsPanel::OnChangeResolution(int width, int height, int refreshRate)
{
    host::Platform& platform = host::Platform::Current();
    // Only the resolution changes; the window mode is read back from the platform and passed on as
    // it is.
    platform.SetResolution({width, height, refreshRate}, platform.FullScreen());
}

void GraphicsSettingsPanel::OnToggleFullScreen()
{
    host::Platform& platform = host::Platform::Current();
    // The counterpart of OnChangeResolution: the resolution is kept and the mode comes from the
    // toggle, which already holds its new state when the handler runs.
    platform.SetResolution(platform.CurrentResolution(), fullScreenToggle->isOn());
    UpdateFullScreenText();
}

// ---- Help

const ui::ScreenLayout& HelpPanel::Layout(bool landscape) { return Cached<HelpLayout>(landscape); }

HelpPanel* HelpPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<HelpPanel>();
    // Only the three link buttons are collected for BringIn to switch on; the mail button is left
    // out of the list.
    for (const char* button : {"OnFaceBook", "OnTwitter", "OnForum"}) panel->socialSharingBtns.push_back(built.Find(button));
    built.Bind("OnFaceBook", [panel] { panel->OnFaceBook(); });
    built.Bind("OnTwitter", [panel] { panel->OnTwitter(); });
    built.Bind("OnForum", [panel] { panel->OnForum(); });
    built.Bind("OnEMail", [panel] { panel->OnEMail(); });
    built.Bind("Help Back", [panel] { panel->GoToLastPanel(); });
    root->SetActive(true);
    return panel;
}

void HelpPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The base class handles every call, but the buttons are switched on only when the manager
    // brings the screen in.
    if (!calledByManager) return;
    for (host::GameObject* button : socialSharingBtns) button->SetActive(true);
}

void HelpPanel::OnFaceBook() { host::Platform::Current().OpenLink(CommunityLinks::kSocialPage); }
void HelpPanel::OnTwitter() { host::Platform::Current().OpenLink(CommunityLinks::kShortMessagePage); }
void HelpPanel::OnForum() { host::Platform::Current().OpenLink(CommunityLinks::kForum); }
// The address is a mailto link with the subject filled in, so it goes through the same OpenLink
// call as the web pages.
void HelpPanel::OnEMail() { host::Platform::Current().OpenLink(kSupportMail); }

// ---- Permissions

const ui::ScreenLayout& AndroidPermissionsPanel::Layout(bool landscape) { return Cached<PermissionsLayout>(landscape); }

AndroidPermissionsPanel* AndroidPermissionsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<AndroidPermissionsPanel>();
    panel->permissionsText = built.Get<host::Text>("permissionsText");
    built.Bind("OnContinue", [panel] { panel->OnContinue(); });
    built.Bind("Callback", [panel] { panel->Callback(); });
    root->SetActive(true);
    return panel;
}

void AndroidPermissionsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The text is looked up on each showing by the manager, so it follows the language set at that
    // moment.
    if (calledByManager) permissionsText->SetText(host::Localisation::Get("PermissionsText"));
}

// A desktop holds the storage permission already (host::StoragePermission): nothing to ask.
void AndroidPermissionsPanel::OnContinue() { Callback(); }

// Both buttons end here, as OnContinue only forwards. The screen is dismissed before the callback
// runs, so a callback that brings in another panel does so after this one has begun to leave.
void AndroidPermissionsPanel::Callback()
{
    Dismiss();
    // Calling an empty std::function throws, so a screen opened without a callback simply closes.
    // The callback stays stored until SetCallback replaces it.
    if (callback) callback();
}

// ---- Orientation

const ui::ScreenLayout& OrientationSelectPanel::Layout(bool landscape) { return Cached<OrientationLayout>(landscape); }

OrientationSelectPanel* OrientationSelectPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<OrientationSelectPanel>();
    built.Bind("Orientation Portrait", [panel] { panel->Portrait(); });
    built.Bind("Orientation Landscape", [panel] { panel->LandScape(); });
    root->SetActive(true);
    return panel;
}

// The club and its two flags are stored before the screen comes in, because the buttons act on
// whatever is held here. A null club makes both buttons do nothing.
void OrientationSelectPanel::Offer(Club* club, bool founded, bool anyClubMode)
{
    myClub = club;
    customClub = founded;
    anyClub = anyClubMode;
    BringIn();
}

void OrientationSelectPanel::Portrait() { Choose(false); }
void OrientationSelectPanel::LandScape() { Choose(true); }

void OrientationSelectPanel::Choose(bool landscape)
{
    // A second press while the hub loads takes nothing twice.
    Club* club = myClub;
    // With no controller the method leaves before myClub is cleared, so the offer still stands and
    // a later press can take it.
    if (!club || !GameController::Instance) return;
    // Cleared before the calls below, with the local copy carrying the club on; this is what makes
    // a repeated press stop at the check above.
    myClub = nullptr;
    DataManager::SwitchOrientation(landscape);
    GameController::Instance->SetClub(club, customClub, anyClub, false);
    TransferMarket::ClearTransferHistory();
    TransferMarket::ClearGlobalTransferHistory();
}
