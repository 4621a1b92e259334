/*
 * Shows one club's name, badge and three numbered shirts on a card over the screen behind it.
 * Create builds the layout for the orientation and keeps pointers to the parts that depend on the
 * club. SetClub chooses the club beforehand; BringIn then fills in the name, badge and colours,
 * falling back to the user's own club when none was chosen.
 */
#include "ui/club/SquadInfoPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <string>

namespace {

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The numbers on the three shirts.
const char* const kShirtNumbers[] = {"1", "7", "10"};

ui::ScreenLayout MakeLayout(bool landscape)
{
    std::vector<Part> shirts;
    for (int i = 0; i < 3; ++i) {
        // The left edges are 0.06, 0.37 and 0.68; each shirt is 0.26 wide, so 0.05 stays free
        // between them and the last ends at 0.94.
        const float left = 0.06f + 0.31f * static_cast<float>(i);
        // Create finds the shirts and their numbers by rebuilding these same names.
        const std::string name = "Squad Info Shirt " + std::to_string(i);
        shirts.push_back(MakePart(PartKind::Image, name, Between({left, 0.14f}, {left + 0.26f, 0.5f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, name + " Number", ui::Fill()).Fixed(kShirtNumbers[i]).Style("Heading"),
        }));
    }
    // The name, badge and close button join the shirts in one list, as all of them are children of
    // the card.
    shirts.push_back(MakePart(PartKind::Text, "Squad Info Name", Between({0.05f, 0.84f}, {0.95f, 0.97f})).Style("Body"));
    shirts.push_back(MakePart(PartKind::Image, "Squad Info Badge", Between({0.4f, 0.54f}, {0.6f, 0.83f})).Style("Badge"));
    shirts.push_back(ClubScreenParts::Button("Squad Info Close", "CloseButton", {0.3f, 0.02f}, {0.7f, 0.11f}));
    ui::ScreenLayout layout;
    layout.name = landscape ? "SquadInfoPanel" : "SquadInfoPanelPort";
    layout.root = MakePart(PartKind::Image, "Squad Info", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Squad Info Card", landscape ? Between({0.2f, 0.12f}, {0.8f, 0.88f}) : Between({0.05f, 0.25f}, {0.95f, 0.75f}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children(std::move(shirts)),
    });
    layout.handlers = {"Squad Info Close"};
    return layout;
}

} // namespace

const ui::ScreenLayout& SquadInfoPanel::Layout(bool landscape)
{
    // Both layouts are built at the first call and live until the program ends, so the returned
    // reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void SquadInfoPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

SquadInfoPanel* SquadInfoPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Switched back on only after the fields and the close handler are set.
    root->SetActive(false);
    auto* panel = root->AddComponent<SquadInfoPanel>();
    panel->clubName = built.Get<host::Text>("Squad Info Name");
    panel->badge = built.Find("Squad Info Badge")->AddComponent<ClubBadge>();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Squad Info Shirt " + std::to_string(i);
        panel->clubShirts.push_back(built.Get<host::Image>(name));
        panel->clubShirtsText.push_back(built.Get<host::Text>(name + " Number"));
    }
    built.Bind("Squad Info Close", [panel] { panel->DismissPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void SquadInfoPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only a call from the manager fills the panel; any other goes no further than the base class.
    if (!calledByManager) return;
    // The user's club is stored here as if it had been set, so later openings keep showing it
    // until SetClub names another.
    if (!setUpForClub) setUpForClub = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    if (!setUpForClub) return;
    clubName->SetText(setUpForClub->_clubName);
    badge->SetBadge(setUpForClub);
    // The club's first colour goes on the shirts, the second on their numbers.
    const host::Color shirt = Utils::HexToColor(setUpForClub->_color1);
    const host::Color number = Utils::HexToColor(setUpForClub->_color2);
    for (host::Image* image : clubShirts) image->SetColor(shirt);
    // A number that already has the right colour is left untouched.
    for (host::Text* text : clubShirtsText)
        if (text->color() != number) text->SetColor(number);
}
