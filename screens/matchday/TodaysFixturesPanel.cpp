/*
 * Shows the fixtures of today's competition on the current date. Create builds one of two fixed
 * layouts, finds its parts by name and wires the button; BringIn then asks GameController for the
 * day's fixture and fills the title, badge and list from its competition. Continue hands over to
 * _homePreviewPanel, which Create leaves null, so it has to be set from outside before the button
 * leads anywhere.
 */
#include "screens/matchday/TodaysFixturesPanel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/DateManager.h"
#include "screens/matchday/FixtureRows.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/CommonButtonFunctions.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/hub/FitTexts.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "TodaysFixtures" : "TodaysFixturesPort";
    const float barBottom = landscape ? 0.88f : 0.92f;
    const float buttonTop = landscape ? 0.13f : 0.08f;
    layout.root = MakePart(PartKind::Image, "Todays Fixtures Panel", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Todays Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Image, "Todays Badge", Between({0.01f, 0.1f}, {0.07f, 0.9f})),
            MakePart(PartKind::Text, "Todays Competition", Between({0.09f, 0}, {0.98f, 1})).Style("Title"),
        }),
        FixtureRows::ListPart("Todays List", {0.02f, buttonTop + 0.015f}, {0.98f, barBottom - 0.015f}, landscape),
        MakePart(PartKind::Button, "Todays Continue", Between({0.35f, 0.015f}, {0.65f, buttonTop}))
            .Term("Advance")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
    });
    layout.handlers = {"Todays Continue"};
    return layout;
}

} // namespace

const ui::ScreenLayout& TodaysFixturesPanel::Layout(bool landscape)
{
    // Both layouts are made on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void TodaysFixturesPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

TodaysFixturesPanel* TodaysFixturesPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* panel = built.root()->AddComponent<TodaysFixturesPanel>();
    panel->competitionName = built.Get<host::Text>("Todays Competition");
    panel->competitionBadge = built.Find("Todays Badge")->AddComponent<CompetitionBadge>();
    panel->todaysFixtures = FixtureRows::MakeList(built, "Todays List");
    FitTexts(built.root());
    auto* sound = built.Find("Todays Continue")->AddComponent<CommonButtonFunctions>();
    built.Bind("Todays Continue", [panel, sound] {
        sound->PlayButtonSound();
        panel->Continue();
    });
    return panel;
}

void TodaysFixturesPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    const Fixture* today = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
    // A call not made by the manager, or a day without a fixture, stops after the base class's
    // part: title, badge and m_shown keep what the last full call gave them.
    if (!calledByManager || !today) return;
    if (competitionName) competitionName->SetText(CompetitionManager::GetCompetitionName(today->_compID));
    if (competitionBadge) competitionBadge->SetCompetition(today->_compID);
    // Held in a member because Shown() hands it out by reference; the next full call replaces the
    // contents.
    m_shown = FixtureManager::GetFixturesForCompetitionForDate(today->_compID, DateManager::GetDate());
    if (todaysFixtures) todaysFixtures->SetListData(m_shown);
}

void TodaysFixturesPanel::Continue()
{
    if (_homePreviewPanel) _homePreviewPanel->BringIn();
}
