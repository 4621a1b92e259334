/*
 * Declares the training and academy screen for both orientations, builds it and fills it from the
 * user's club. Layout holds the two declarations, Register publishes them, and Create turns one
 * into objects and looks the widgets up by the part names composed in Facility and MakeLayout.
 * Those names are the one link between declaration and code, so a rename has to be made on both
 * sides. The figures are written later, when BringIn runs with calledByManager true, so Create
 * must have filled the widget fields first.
 */
#include "ui/club/TrainingGroundYouth_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Utils.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/FitTexts.h"

#include <string>

namespace {

using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// A facility's card: its level, rating, upgrade cost and one mark per level.
Part Facility(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    // Marks start 0.15 apart and are 0.13 wide, which leaves a gap of 0.02: mark 2 runs from 0.35
    // to 0.48. Six marks end at 0.93; a seventh would run to 1.08, past the right edge, so a
    // larger kLevels needs a smaller step.
    std::vector<Part> marks;
    for (int i = 0; i < TrainingGroundYouth_Panel::kLevels; ++i) {
        const float left = 0.05f + 0.15f * static_cast<float>(i);
        marks.push_back(MakePart(PartKind::Image, name + " Step " + std::to_string(i), Between({left, 0.1f}, {left + 0.13f, 0.9f})).Sprite("RoundedPanel"));
    }
    return ClubScreenParts::Card(name, min, max,
                                 {MakePart(PartKind::Text, name + " Level", Between({0, 0}, {1, 1})).Style("Body"),
                                  MakePart(PartKind::Rect, name + " Steps", Between({0, 0}, {1, 1})).Children(std::move(marks)),
                                  MakePart(PartKind::Text, name + " Rating", Between({0, 0}, {1, 1})).Style("Body"),
                                  MakePart(PartKind::Text, name + " Upgrade", Between({0, 0}, {1, 1})).Style("Body")});
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a gap of 0.01 under the top bar. The same gap separates the other blocks: in portrait
    // the cards meet at 0.54 and 0.55, and the funds line ends at 0.09 below a card starting at
    // 0.1.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    ui::ScreenLayout layout;
    layout.name = landscape ? "TrainingGroundYouth_Panel" : "TrainingGroundYouth_PanelPort";
    layout.root = MakePart(PartKind::Image, "Training And Academy", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Training", "TrainingAndAcademy", landscape),
        landscape ? Facility("Training Ground", {0.01f, 0.14f}, {0.495f, top}) : Facility("Training Ground", {0.01f, 0.55f}, {0.99f, top}),
        landscape ? Facility("Academy Ground", {0.505f, 0.14f}, {0.99f, top}) : Facility("Academy Ground", {0.01f, 0.1f}, {0.99f, 0.54f}),
        MakePart(PartKind::Text, "Training Funds", Between({0.02f, 0.01f}, {0.98f, landscape ? 0.13f : 0.09f})).Style("Title"),
    });
    // Has to match the button name that Create passes to Bind.
    layout.handlers = {"Training Back"};
    return layout;
}

std::vector<host::Image*> Steps(const ui::BuiltLayout& built, const std::string& name)
{
    // Entry i is the mark for level i + 1. BringIn relies on this order when it compares an index
    // with the club's level.
    std::vector<host::Image*> steps;
    for (int i = 0; i < TrainingGroundYouth_Panel::kLevels; ++i) steps.push_back(built.Get<host::Image>(name + " Step " + std::to_string(i)));
    return steps;
}

// Looks the term up in the current language and puts the value into it. Numbers and money must
// already be text, so callers convert them first.
std::string Formatted(const char* term, const std::string& value)
{
    return Utils::StringFormat(host::Localisation::Get(term), value);
}

} // namespace

// Both layouts are made on the first call, whichever orientation is asked for, and live until the
// program ends. They have to outlive the call because DeclaredScreens keeps pointers to registered
// layouts, not copies.
const ui::ScreenLayout& TrainingGroundYouth_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void TrainingGroundYouth_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

TrainingGroundYouth_Panel* TrainingGroundYouth_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The object stays inactive while the component is added and its fields are set, and is
    // switched on as the last step, so the panel is not active while half wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<TrainingGroundYouth_Panel>();
    ClubScreenParts::ShowUserClubBadge(built, "Training");
    panel->trainingGroundLevel = built.Get<host::Text>("Training Ground Level");
    panel->tgRatingText = built.Get<host::Text>("Training Ground Rating");
    panel->tgUpgradeText = built.Get<host::Text>("Training Ground Upgrade");
    panel->academyLevel = built.Get<host::Text>("Academy Ground Level");
    panel->acRatingText = built.Get<host::Text>("Academy Ground Rating");
    panel->acUpgradeText = built.Get<host::Text>("Academy Ground Upgrade");
    panel->developmentBudgetRemaining = built.Get<host::Text>("Training Funds");
    panel->tgUpgardeImages = Steps(built, "Training Ground");
    panel->acUpgardeImages = Steps(built, "Academy Ground");
    // The press goes through the panel's group, so it does nothing until SetParentGroup has given
    // the panel one.
    built.Bind("Training Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void TrainingGroundYouth_Panel::BringIn(bool calledByManager)
{
    // The base runs first. With false it passes the request to the group and there is nothing to
    // fill here. With true it starts the arrival, and on a panel without a TransitionManager it
    // also completes it, so BringInComplete listeners then run before the texts below are written.
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    myClub = ClubScreenParts::MyClub();
    // Without a club the arrival still goes ahead, and the texts and marks keep what they had
    // before.
    if (!myClub) return;
    Club& club = *myClub;
    SetText(trainingGroundLevel, Formatted("TrainingGroundLevel", std::to_string(club._trainingLevel)));
    SetText(academyLevel, Formatted("AcademyLevel", std::to_string(club._youthLevel)));
    // The amount comes from the remaining transfer budget, although the field speaks of a
    // development budget.
    SetText(developmentBudgetRemaining,
            Formatted("AvailableFundsAmount", Utils::GetFormattedCurrency(club.GetFinanceController().GetRemainingTransferBudget(true))));
    SetText(tgRatingText, club.GetTrainingGroundRatingString(true));
    SetText(tgUpgradeText, Formatted("CostUpgradeTrainingGround", Utils::GetFormattedCurrency(club.GetTrainingGroundUpgradeCost())));
    SetText(acRatingText, club.GetAcademyRatingString(true));
    SetText(acUpgradeText, Formatted("CostUpgradeAcademy", Utils::GetFormattedCurrency(club.GetAcademyUpgradeCost())));
    // Marks below the level get ownedCol: at level 3, indices 0, 1 and 2 are owned and the rest
    // unowned. Level 0 leaves all of them unowned, and a level above the number of marks colours
    // them all as owned.
    for (size_t i = 0; i < tgUpgardeImages.size(); ++i)
        tgUpgardeImages[i]->SetColor(static_cast<int>(i) < club._trainingLevel ? ownedCol : unownedCol);
    for (size_t i = 0; i < acUpgardeImages.size(); ++i)
        acUpgardeImages[i]->SetColor(static_cast<int>(i) < club._youthLevel ? ownedCol : unownedCol);
}
