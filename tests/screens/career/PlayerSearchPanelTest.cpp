/*
 * Checks the way from the search panel's input field to the staff market. A fake market panel sits
 * in one of the manager's panel groups; submitting a name makes the real search panel look it up
 * and pass the text on, and the fake records it.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "screens/career/PlayerSearchPanel.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/ScreenInterfaces.h"

#include <string>
#include <vector>

namespace {

// Stands for the staff market: what it was asked to search for.
class SearchedStaffMarket : public BasePanel, public ui::StaffSearchScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffTransferMarketPanel; }
    void SetStaffSearchString(const std::string& search) override { searches.push_back(search); }
    std::vector<std::string> searches;
};

class PlayerSearchPanelTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen({{2021, 9, 1}, 9, 30, 0});
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        MakeScreens();
        panel = PlayerSearchPanel::Create(screens->gameObject(), landscape);
        // Nothing hands this panel to the search panel; it can be reached only through the group
        // pushed onto the manager below, so that must happen before the submit.
        market = host::RectTransform::CreateObject("Staff Market", screens->gameObject())->gameObject()->AddComponent<SearchedStaffMarket>();
        PanelGroup group;
        group.m_groupID = "Staff Market";
        group.m_panels = {market};
        manager->m_panelGroups.push_back(group);
        host::App::Step();
    }

    PlayerSearchPanel* panel = nullptr;
    SearchedStaffMarket* market = nullptr;
};

TEST_P(PlayerSearchPanelTest, AStaffSearchHandsTheNameToTheStaffMarketFoundByItsKind)
{
    panel->inputField->SetText("ward");
    panel->OnSubmitStaffSearch();
    // Comparing the whole list also proves that one submit makes exactly one call.
    EXPECT_EQ(market->searches, std::vector<std::string>{"ward"});
    EXPECT_EQ(panel->staffTransferMarketPanel, market);
}

// The test runs once per layout, false named Landscape and true Portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, PlayerSearchPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
