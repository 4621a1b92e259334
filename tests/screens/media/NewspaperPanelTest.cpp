/*
 * Posts headlines, advances the days until the game stops for a paper, then reads or photographs
 * the page that came up. Up finds the paper on show, and pressing its close button applies the
 * page's effect and lets the next one due that day appear on the other paper. Headlines live in
 * static state shared by all tests, so SetUp clears them before anything is posted. Tests that
 * compare images must call DrawInSoftware before BuildHub; the others run without that renderer.
 */
#include "ui/QueuedHubWorld.h"

#include "messages/MessageCounts.h"
#include "support/GoldenImage.h"

#include "host/core/Random.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "model/UserMoraleData.h"
#include "screens/media/Newspaper_Panel.h"

#include <filesystem>
#include <memory>
#include <set>

namespace {

using H = NewsPaperHeadline;

// The hub with its two papers over the small world, in either layout.
class NewspaperPanelTest : public QueuedHubWorld {
protected:
    void SetUp() override
    {
        QueuedHubWorld::SetUp();
        // The pending headlines and the message counts are static, so what an earlier test left
        // behind would otherwise use up a paper or stop the day.
        Newspaper::HardReset();
        MessageCounts::Reset();
        Newspaper_Panel::Register();
    }

    // Appends to the list of papers, so it may run only once per test. Up finds nothing until it
    // has.
    void BuildHub()
    {
        BuildHubScene();
        for (BasePanel* panel : PanelManager::Instance->GetNewsPapers())
            papers.push_back(dynamic_cast<Newspaper_Panel*>(panel));
        ASSERT_EQ(papers.size(), 2u);
    }

    // Hides the base version of the same name and fixes its argument at 30 for the whole class.
    void AdvanceUntilStopped() { QueuedHubWorld::AdvanceUntilStopped(30); }

    // The paper up, or none.
    Newspaper_Panel* Up() const
    {
        // A paper counts as up while it holds a page, so a closed one is passed over and null
        // means that neither is showing.
        for (Newspaper_Panel* paper : papers)
            if (paper->Page()) return paper;
        return nullptr;
    }

    // The 30 frames after the click give a closing paper time to leave and the next one time to
    // come up, so Up can be asked straight afterwards.
    static void Press(const char* part)
    {
        host::GameObject::Find(part)->GetComponent<host::Button>()->Press();
        host::App::RunFrames(30);
    }

    // For the headlines here, p1 carries a player or club id, with -1 when there is none, and text
    // carries a competition id. The remaining arguments are the same for each post.
    static void Post(H kind, int32_t p1 = -1, std::optional<std::string> text = std::nullopt)
    {
        Newspaper::SetPendingNewspaper(kind, p1, std::move(text), -1, -1, 1);
    }

    // The software renderer at the layout's phone size, the clock at a fixed morning.
    void DrawInSoftware()
    {
        // Held in a member rather than a local because it must stay alive until TearDown has
        // uninstalled it.
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        ASSERT_TRUE(backend->IsValid());
        host::UiSystem::Install(backend.get());
        host::Clock::SetNowSource([] { return host::LocalDateTime{{2021, 3, 4}, 9, 30, 0}; });
    }

    // Adds the layout to the name, so newspaper-user becomes newspaper-user-landscape.png or
    // newspaper-user-portrait.png. DrawInSoftware must have run, since the backend is dereferenced
    // here.
    void ExpectShot(const std::string& name) const
    {
        golden::ExpectMatchesGolden(*backend, std::filesystem::path(__FILE__).parent_path() / "golden",
                                    name + (landscape ? "-landscape" : "-portrait") + ".png");
    }

    void TearDown() override
    {
        // Set only in tests that draw. The backend is uninstalled before the member destroys it,
        // which happens after TearDown.
        if (backend) {
            host::UiSystem::Uninstall();
            host::TextTextureCache::Clear();
            host::ProceduralArt::Clear();
        }
        QueuedHubWorld::TearDown();
    }

    std::vector<Newspaper_Panel*> papers;
    std::unique_ptr<host::SoftwareRenderBackend> backend;
};

// Follows three headlines posted together: the pending list goes from 3 to 2 on the first page, to
// 1 on the second, and to 0 only after another advance.
TEST_P(NewspaperPanelTest, TwoPapersADayOnTheOtherPaperAndTheThirdTheNextDay)
{
    BuildHub();
    Post(H::FansUnrest);
    Post(H::NewBoard);
    Post(H::FansBooManager);
    AdvanceUntilStopped();
    Newspaper_Panel* first = Up();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Newspaper::showingHeadline);
    EXPECT_EQ(first->Shown("Paper Headline"), "FANS UNREST GROWS");
    // Three were posted and one is on show, leaving two.
    EXPECT_EQ(PendingHeadlines().size(), 2u) << "the record leaves the list as the page fills";
    Press("Paper Close");
    Newspaper_Panel* second = Up();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The club's name is filled into the sub-heading, so this also confirms that the second record
    // came up in posting order.
    EXPECT_EQ(second->Shown("Paper Sub Heading"), mine->_clubName + " under new ownership");
    Press("Paper Close");
    EXPECT_EQ(Up(), nullptr) << "the third waits for the next day";
    EXPECT_FALSE(Newspaper::showingHeadline);
    EXPECT_EQ(PendingHeadlines().size(), 1u);
    AdvanceUntilStopped();
    ASSERT_NE(Up(), nullptr);
    EXPECT_TRUE(PendingHeadlines().empty());
}

// Separates sharing from closing: the share button changes only the page, and the loss of board
// confidence comes with the close.
TEST_P(NewspaperPanelTest, ASharedPageHidesItsButtonsAndKeepsTheEffectForClose)
{
    BuildHub();
    // Raised first so that there is room for a fall. The value is read back afterwards and used as
    // the baseline, instead of assuming it rose by the full 50.
    World::CurrentUser()->userMoraleData.AdjustBoardConfidenceInYou(50.0f);
    const float before = World::CurrentUser()->userMoraleData.BoardConfidenceInYou();
    Post(H::FansWantYouSacked);
    AdvanceUntilStopped();
    Newspaper_Panel* paper = Up();
    ASSERT_NE(paper, nullptr);
    EXPECT_TRUE(paper->ShareButtonsShown());
    Press("Paper Tweet");
    EXPECT_FALSE(paper->ShareButtonsShown());
    EXPECT_EQ(paper->Shown("Paper Share Text"), "Shared!");
    EXPECT_FLOAT_EQ(World::CurrentUser()->userMoraleData.BoardConfidenceInYou(), before);
    Press("Paper Close");
    EXPECT_LT(World::CurrentUser()->userMoraleData.BoardConfidenceInYou(), before);
}

TEST_P(NewspaperPanelTest, ThePageMatchesItsStoredImage)
{
    DrawInSoftware();
    mine->_clubName = "Harbour Town";
    coach->_name = "R.Castell";
    coach->_avatarID = 123456789;
    BuildHub();
    // Seeded after the hub is built, so random draws made while building cannot change what the
    // page picks.
    host::Random::InitState(5);
    Post(H::ManagerAdmitsRelegationFears);
    AdvanceUntilStopped();
    ASSERT_NE(Up(), nullptr);
    ExpectShot("newspaper-manager");
}

// The face's other sources (the user, the board, a player in his club's kit) and a page that keeps
// its picture; each pair is due the same day, so its second page comes up on the other paper.
TEST_P(NewspaperPanelTest, EachPictureRuleOnEitherPaperMatchesItsStoredImage)
{
    // Pairs one headline and its argument with the name of the image it must match.
    struct PictureCase {
        const char* shot;
        H kind;
        int32_t p1;
    };
    DrawInSoftware();
    mine->_clubName = "Harbour Town";
    coach->_name = "R.Castell";
    coach->_avatarID = 123456789;
    World::CurrentUser()->_avatar = 246813579;
    rivalA->_clubName = "Quayside Albion";
    Player& sold = AddPlayer(rivalA);
    sold._playerName = "J.Marlow";
    sold._avatarID = 975318642;
    BuildHub();
    host::Random::InitState(7);
    // Each row is one day with two papers. The sold player and the rival club lend their ids, so
    // both have to exist before this table is made.
    const std::pair<PictureCase, PictureCase> days[] = {
        {{"newspaper-user", H::FansWantYouSacked, -1}, {"newspaper-board", H::NewBoard, -1}},
        {{"newspaper-player-kit", H::PlayerSold, sold._pID}, {"newspaper-unchanged", H::GoodCupResult, rivalA->_clubID}},
    };
    std::set<std::string> papersUsed;
    for (const auto& [first, second] : days) {
        // Both headlines are posted before the day advances, which makes them due together and
        // puts the second on the other paper.
        for (const PictureCase& c : {first, second}) Post(c.kind, c.p1, league->_compID);
        AdvanceUntilStopped();
        // Reset for each day, so the first paper only has to exist, while the second must also
        // differ from it.
        const Newspaper_Panel* before = nullptr;
        for (const PictureCase& c : {first, second}) {
            SCOPED_TRACE(c.shot);
            Newspaper_Panel* paper = Up();
            ASSERT_NE(paper, nullptr);
            EXPECT_NE(paper, before);
            before = paper;
            papersUsed.insert(paper->gameObject()->name());
            ExpectShot(c.shot);
            // Closing the first page brings up the second, and closing the second leaves the day
            // empty for the next pair.
            Press("Paper Close");
        }
    }
    // A set ignores repeats, so this asks only that both papers took a turn, whatever their order.
    EXPECT_EQ(papersUsed, (std::set<std::string>{"Newspaper Broadsheet", "Newspaper Tabloid"}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewspaperPanelTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
