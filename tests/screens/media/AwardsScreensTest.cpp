// The season's ceremony and the month's awards on the hub, in both layouts.
#include "ui/QueuedHubWorld.h"

#include "support/GoldenImage.h"

#include "competitions/CompetitionManager.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/Text.h"
#include "screens/media/MonthlyAwardEntry.h"
#include "screens/media/MonthlyAwardsPanel.h"
#include "screens/media/SeasonAwardsEntry.h"
#include "screens/media/SeasonAwardsPanel.h"
#include "ui/trophies/TrophyManager.h"

#include <filesystem>

namespace {

// Registers both award panels in SetUp but leaves the hub unbuilt, so each test calls BuildHub
// itself. The image test needs that gap, because its renderer has to be installed before any scene
// exists.
class AwardsScreensTest : public QueuedHubWorld {
protected:
    void SetUp() override
    {
        QueuedHubWorld::SetUp();
        // Both kinds are registered before the hub scene is built, since BuildHub then looks them
        // up through the PanelManager.
        SeasonAwardsPanel::Register();
        MonthlyAwardsPanel::Register();
    }

    // Returns void because the ASSERT macros can only be used in functions that return nothing.
    // The two pointers are null until this has run.
    void BuildHub()
    {
        BuildHubScene();
        awards = dynamic_cast<SeasonAwardsPanel*>(PanelManager::Instance->GetPanelByKind(ui::ScreenKind::SeasonAwardsPanel));
        monthly = dynamic_cast<MonthlyAwardsPanel*>(PanelManager::Instance->GetMonthlyAwardsPanel());
        ASSERT_NE(awards, nullptr);
        ASSERT_NE(monthly, nullptr);
    }

    // Presses the button directly, without a pointer event, then runs 30 frames so the panel can
    // react. The named object must exist and carry a Button.
    static void Press(const char* part)
    {
        host::GameObject::Find(part)->GetComponent<host::Button>()->Press();
        host::App::RunFrames(30);
    }

    // The ceremony brought in and its first page typed.
    void StartCeremony()
    {
        PanelManager::Instance->ShowAwardsPanel(true);
        ASSERT_TRUE(host::App::RunUntil([this] { return awards->ButtonsShown(); }, 2000));
    }

    // Hidden cards are skipped and the rest keep their card order, so a comparison checks both
    // which competitions show and their sequence.
    std::vector<std::string> ShownCompetitions() const
    {
        std::vector<std::string> ids;
        for (const SeasonAwardsEntry* card : awards->Competitions())
            if (card->gameObject()->activeSelf()) ids.push_back(card->Card().competitionID);
        return ids;
    }

    // Ties the user's current league to the coach's staff id, with the third argument left empty.
    // The club must already be in a league.
    TRVUser::MonthlyLeagueAwards LeagueAward() const
    {
        return TRVUser::MonthlyLeagueAwards(mine->GetCurrentLeague()->_compID, coach->_staffID, {});
    }

    SeasonAwardsPanel* awards = nullptr;
    MonthlyAwardsPanel* monthly = nullptr;
};

TEST_P(AwardsScreensTest, TheCeremonyGoesPageByPageAndIsShownOnceWhenAskedTwice)
{
    BuildHub();
    StartCeremony();
    EXPECT_TRUE(ShownPopUps::inAwards);
    EXPECT_FALSE(ShownPopUps::awardsPending);
    EXPECT_EQ(ShownCompetitions(), (std::vector<std::string>{"UEFA_1", "UEFA_2", "COPA_1"}));
    // Asked again while on: the same page stays.
    PanelManager::Instance->ShowAwardsPanel(true);
    // A few frames pass so that a second request, had it restarted the ceremony, would show as
    // hidden buttons or a changed state.
    host::App::RunFrames(5);
    EXPECT_TRUE(awards->ButtonsShown());
    EXPECT_EQ(awards->Awards().awardState, SeasonAwards::AwardState::Intro);

    // Pressed by hand rather than through Press, whose 30 frames would run before the next checks.
    // Those need the moment right after the click, when the buttons are still hidden.
    host::GameObject::Find("Awards Next")->GetComponent<host::Button>()->Press();
    EXPECT_EQ(awards->Awards().awardState, SeasonAwards::AwardState::YourCountryAwards);
    EXPECT_FALSE(awards->ButtonsShown()) << "the new page's introduction types first";
    host::App::RunFrames(30);
    const std::vector<std::string> shown = ShownCompetitions();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), mine->GetCurrentLeague()->_compID);
    const SeasonAwardsEntry* card = awards->Competitions().front();
    // The expected winner is the club at the front of the league table, read from the world rather
    // than written out here.
    EXPECT_EQ(card->winnerTxt->text(), mine->GetCurrentLeague()->GetLeagueTable().front()->_clubName);

    ASSERT_TRUE(host::App::RunUntil([this] { return awards->ButtonsShown(); }, 2000));
    Press("Awards Skip");
    EXPECT_FALSE(ShownPopUps::inAwards);
    EXPECT_FALSE(awards->IsActive());
}

TEST_P(AwardsScreensTest, MonthlyCardsShowTheRecordedLeaguesAndHideTheRest)
{
    BuildHub();
    coach->_name = "R.Castell";
    coach->_currentClub = mine;
    World::CurrentUser()->monthlyLeagueAwards = {LeagueAward()};
    monthly->BringIn();
    host::App::RunFrames(30);
    const std::vector<MonthlyAwardEntry*>& cards = monthly->AwardObjects();
    // With fewer than two cards the loop below would check nothing, so the test requires at least
    // one card beyond the recorded league's.
    ASSERT_GE(cards.size(), 2u);
    EXPECT_TRUE(cards[0]->gameObject()->activeSelf());
    for (size_t i = 1; i < cards.size(); ++i) EXPECT_FALSE(cards[i]->gameObject()->activeSelf()) << i;
    EXPECT_EQ(cards[0]->managerOTMTxt->text(), "R.Castell (" + mine->_clubName + ")");
    // LeagueAward supplies an empty last argument, so the first scorer line has to be blank rather
    // than keep an older text.
    EXPECT_EQ(cards[0]->topScorerNameTxt[0]->text(), "");
}

// Takes three pictures in one run: the intro page, the country page and the monthly cards. The
// ceremony is skipped before the monthly panel comes in, so the two do not share a picture.
TEST_P(AwardsScreensTest, TheScreensMatchTheirStoredImages)
{
    const char* layout = landscape ? "landscape" : "portrait";
    host::SoftwareRenderBackend backend(landscape ? 960 : 540, landscape ? 540 : 960);
    ASSERT_TRUE(backend.IsValid());
    // Installed before BuildHub so the scene is created with this renderer in place. The backend
    // is a local variable, so it has to be uninstalled before the test returns.
    host::UiSystem::Install(&backend);
    BuildHub();
    coach->_name = "R.Castell";
    coach->_currentClub = mine;
    // The cards draw their trophies from the hub's own catalogue.
    ASSERT_TRUE(TrophyManager::Instance);
    // The stored images sit in a golden folder beside this source file, found from the path the
    // compiler records.
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "golden";
    StartCeremony();
    golden::ExpectMatchesGolden(backend, folder, std::string("season-awards-intro-") + layout + ".png");
    Press("Awards Next");
    // The country page types its introduction first. Waiting for the buttons means the picture is
    // taken with the text complete, not at some point midway.
    ASSERT_TRUE(host::App::RunUntil([this] { return awards->ButtonsShown(); }, 2000));
    golden::ExpectMatchesGolden(backend, folder, std::string("season-awards-country-") + layout + ".png");
    Press("Awards Skip");
    World::CurrentUser()->monthlyLeagueAwards = {LeagueAward()};
    monthly->BringIn();
    host::App::RunFrames(30);
    golden::ExpectMatchesGolden(backend, folder, std::string("monthly-awards-league-") + layout + ".png");
    // Uninstalled while the backend still exists, then both caches are emptied so the next test
    // starts without art kept from this one.
    host::UiSystem::Uninstall();
    host::TextTextureCache::Clear();
    host::ProceduralArt::Clear();
}

// The parameter false names the test Landscape and true names it Portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, AwardsScreensTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
