#include "screens/career/CareerOptionsPanel.h"

#include "host/core/GameObject.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/UserAvatar.h"
#include "services/Avatar.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

Part Option(const char* name, const char* term, float top)
{
    return MakePart(PartKind::Button, name, Between({0.1f, top - 0.2f}, {0.9f, top})).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "CareerOptions" : "CareerOptionsPort";
    const host::Vector2 cardMin = landscape ? host::Vector2{0.25f, 0.1f} : host::Vector2{0.06f, 0.25f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.75f, 0.9f} : host::Vector2{0.94f, 0.75f};
    layout.root = MakePart(PartKind::Image, "Career Options", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Career Options Card", Between(cardMin, cardMax)).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Rect, "Career Options Face", Between({0.03f, 0.8f}, {0.17f, 0.97f})),
            MakePart(PartKind::Text, "Career Options Title", Between({0.18f, 0.8f}, {0.95f, 0.97f})).Term("CareerOptionsTitle").Style("Body"),
            Option("Career Options Jobs", "CareerOptionsJobs", 0.76f),
            Option("Career Options Any Club", "CareerOptionsAnyClub", 0.52f),
            Option("Career Options Found Club", "CareerOptionsFoundClub", 0.28f),
        }),
    });
    layout.handlers = {"Career Options Jobs", "Career Options Any Club", "Career Options Found Club"};
    return layout;
}

} // namespace

const ui::ScreenLayout& CareerOptionsPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void CareerOptionsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

CareerOptionsPanel* CareerOptionsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* panel = root->AddComponent<CareerOptionsPanel>();
    // The face just made.
    Avatar::Create(built.Find("Career Options Face"), 70.0f)->gameObject()->AddComponent<UserAvatar>();
    built.Bind("Career Options Jobs", [panel] {
        if (panel->jobsScreen) panel->jobsScreen->OnCarrerMode(JobLists::CareerModeSelection::Standard);
    });
    built.Bind("Career Options Any Club", [panel] {
        if (panel->jobsScreen) panel->jobsScreen->OnChooseAnyClub();
    });
    built.Bind("Career Options Found Club", [panel] {
        if (panel->clubCreation) panel->clubCreation->BringIn();
    });
    root->SetActive(true);
    return panel;
}
