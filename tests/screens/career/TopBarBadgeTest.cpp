/*
 * Checks that the top bar badge of a list of career, editor, hints and stadium screens follows the
 * user's club, both with a club set and without one. The table from Screens() drives both tests:
 * OpenAll makes a panel for each entry, looks up its badge and only then brings the panels in, so
 * the table, panels and badges share one index. The tests then compare each badge's own active
 * flag and ShownClub() with the club they expect.
 */
#include "ui/HubWorld.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/TransferMarketMain_Panel.h"
#include "screens/career/TransferMarketShortlist_Panel.h"
#include "screens/career/TransferMarket_Panel.h"
#include "screens/messages/HintsAndTipsPanel.h"
#include "screens/services/EditorImport.h"
#include "screens/services/EditorMain.h"
#include "simulation/GameController.h"
#include "ui/club/AcademyManager_Panel.h"
#include "ui/club/TrainingGroundYouth_Panel.h"
#include "ui/hub/ClubBadge.h"
#include "ui/stadium/FanbaseCampaignsPanel.h"
#include "ui/stadium/UpgradesPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The screens whose top bar always shows the user's club, each with its top bar's name.
struct Screen {
    const char* topBar;
    // Takes the parent object. The wrapper gives all the Create functions one signature, including
    // PlayerInfo_Panel's, which needs a third argument.
    std::function<BasePanel*(host::GameObject*)> create;
};

const std::vector<Screen>& Screens()
{
    static const std::vector<Screen> screens = {
        {"Transfers", [](host::GameObject* p) { return TransferMarketMain_Panel::Create(p, true); }},
        {"Market", [](host::GameObject* p) { return TransferMarket_Panel::Create(p, true); }},
        {"Shortlist", [](host::GameObject* p) { return TransferMarketShortlist_Panel::Create(p, true); }},
        {"Data Editor", [](host::GameObject* p) { return EditorMain::Create(p, true); }},
        {"Editor Import", [](host::GameObject* p) { return EditorImport::Create(p, true); }},
        {"Hints", [](host::GameObject* p) { return HintsAndTipsPanel::Create(p, true); }},
        {"Training", [](host::GameObject* p) { return TrainingGroundYouth_Panel::Create(p, true); }},
        {"Academy", [](host::GameObject* p) { return AcademyManager_Panel::Create(p, true); }},
        {"Upgrades", [](host::GameObject* p) { return UpgradesPanel::Create(p, true); }},
        {"Fanbase Campaigns", [](host::GameObject* p) { return FanbaseCampaignsPanel::Create(p, true); }},
        {"Info", [](host::GameObject* p) { return PlayerInfo_Panel::Create(p, true, false); }},
    };
    return screens;
}

class TopBarBadgeTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeLeagueOfThree(host::Date(2021, 7, 10));
        CreateController();
        MakeScreens();
    }

    // Every screen made and brought in, each in a group of its own.
    void OpenAll()
    {
        for (const Screen& screen : Screens()) {
            BasePanel* panel = screen.create(screens->gameObject());
            PanelGroup group;
            group.m_groupID = std::string(screen.topBar) + " group";
            group.m_panels = {panel};
            manager->m_panelGroups.push_back(group);
            panels.push_back(panel);
            // Pushed even when it is null, so that badges[i] still belongs to Screens()[i]; the
            // tests check for null themselves.
            badges.push_back(TopBarBadge(*panel, screen));
        }
        host::App::Step();
        // Brought in directly, not through the manager's groups, so all the screens are in at the
        // same time.
        for (BasePanel* panel : panels) panel->BringIn();
        host::App::RunFrames(30);
    }

    // Found while shown: a hidden object is not found by name.
    static host::GameObject* TopBarBadge(const BasePanel& panel, const Screen& screen)
    {
        // The whole name must match, "Market Badge" for "Market", so another ClubBadge inside the
        // same panel is passed over.
        const std::string name = std::string(screen.topBar) + " Badge";
        for (ClubBadge* badge : panel.gameObject()->GetComponentsInChildren<ClubBadge>(true))
            if (badge->gameObject()->name() == name) return badge->gameObject();
        return nullptr;
    }

    std::vector<BasePanel*> panels;
    std::vector<host::GameObject*> badges;
};

TEST_F(TopBarBadgeTest, TheTopBarShowsTheUsersClub)
{
    OpenAll();
    for (size_t i = 0; i < badges.size(); ++i) {
        SCOPED_TRACE(Screens()[i].topBar);
        // Fatal, because the next lines dereference the badge; the first screen without one ends
        // the test.
        ASSERT_NE(badges[i], nullptr);
        EXPECT_TRUE(badges[i]->activeSelf());
        EXPECT_EQ(badges[i]->GetComponent<ClubBadge>()->ShownClub(), mine);
    }
}

// Without a club there is no crest to show: the badge is hidden, not left a blank box, and comes
// back with the next club when the screen comes in again.
TEST_F(TopBarBadgeTest, WithoutAClubTheBadgeIsHiddenUntilTheNextClub)
{
    // Cleared before the screens are made, so no badge has had a club to show earlier.
    GameController::Instance->_myClub = nullptr;
    OpenAll();
    for (size_t i = 0; i < badges.size(); ++i) {
        SCOPED_TRACE(Screens()[i].topBar);
        ASSERT_NE(badges[i], nullptr);
        EXPECT_FALSE(badges[i]->activeSelf());
    }
    GameController::Instance->_myClub = rivalA;
    for (BasePanel* panel : panels) {
        // No frame runs between this switch and the checks below, so the badge has to pick up the
        // new club within SetActive itself.
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
    }
    for (size_t i = 0; i < badges.size(); ++i) {
        SCOPED_TRACE(Screens()[i].topBar);
        // No null check is needed here: the ASSERT in the first loop would already have ended the
        // test.
        EXPECT_TRUE(badges[i]->activeSelf());
        EXPECT_EQ(badges[i]->GetComponent<ClubBadge>()->ShownClub(), rivalA);
    }
}

} // namespace
