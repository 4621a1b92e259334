/*
 * Plays the ticker-tape pop-up as a player would: messages go in through TickerTapeList, the
 * pop-up types them out, and buttons, a tap or the back key answer them. TickerTapePopUpTest
 * builds the world, two speakers and a panel group for the pop-up; the card and screenshot
 * fixtures extend it through the virtual hooks MorePanels and BeforeScreens. MessageScreensTest
 * builds the hub scene instead and looks up the screens that answers open. The static flag
 * ShownPopUps::tickerTapeShowingMsg ties queue and window together: while it is set, new messages
 * wait, so the set-up clears it only once the pop-up exists.
 */
#include "ui/HubWorld.h"
#include "support/GoldenImage.h"

#include "host/core/App.h"
#include "host/core/Input.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerAnswers.h"
#include "messages/TickerTapeList.h"
#include "model/World.h"
#include "screens/career/MyStaffDataCard.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/markets/NegotiationScreens.h"
#include "screens/messages/MessageScreens.h"
#include "screens/services/CoinScreens.h"
#include "screens/messages/TickerTapePopUp.h"
#include "ui/hub/GameHubScene.h"
#include "ui/framework/LoadingScene.h"
#include "ui/framework/StandInMessagePopUp.h"

#include <string>

namespace {

using K = TickerTapePanelType;

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// The pop-up in its group under a panel manager, over a small league, one frame a letter.
class TickerTapePopUpTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // Runs before MakeScreens and MakePopUp, so a derived fixture can still install a renderer
        // and change landscape, which MakePopUp is given below.
        BeforeScreens();
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        MakeScreens();
        TickerAnswers::HardReset();
        boss = &AddStaff(*mine, StaffType::Manager, 60);
        boss->_name = "Ian Marsh";
        coach = &AddStaff(*mine, StaffType::Coach, 55);
        coach->_name = "Ray Dunn";
        MakePopUp(landscape);
        // The world builder holds the queue for tests that read it; here the pop-up takes it.
        ShownPopUps::tickerTapeShowingMsg = false;
        // One frame lasts exactly one letter interval, so frames count letters: RunFrames(3) types
        // three.
        host::App::SetFixedDeltaTime(TickerTapePopUp::timeToNextLetter);
    }

    void TearDown() override
    {
        // The step is set by a static call and outlives the fixture, so later tests would
        // otherwise run at letter speed.
        host::App::SetFixedDeltaTime(1.0f / 60.0f);
        HubWorld::TearDown();
    }

    // The screen the pop-up is drawn on, before it is made.
    virtual void BeforeScreens() {}

    void MakePopUp(bool landscape)
    {
        popUp = TickerTapePopUp::Create(screens->gameObject(), landscape);
        PanelGroup group;
        group.m_groupID = "TickerTapePopUp";
        group.m_panels = {popUp};
        manager->m_panelGroups.push_back(group);
        // Each extra panel gets a group of its own, named after its game object, so it can open
        // apart from the pop-up's group.
        for (BasePanel* panel : MorePanels()) {
            PanelGroup own;
            own.m_groupID = panel->gameObject()->name();
            own.m_panels = {panel};
            manager->m_panelGroups.push_back(own);
        }
        host::App::RunFrames(2);
    }

    // Screens an answer opens, made beside the pop-up before the first frame binds the groups.
    virtual std::vector<BasePanel*> MorePanels() { return {}; }

    // A null back gives the message no back caption, and so no back button. With no delay and
    // nothing showing, the tests expect the message to be up as soon as this returns.
    void Queue(const Staff* speaker, K kind, const char* back = nullptr, int delay = 0)
    {
        TickerTapeList::NewMessage(speaker, kind, back ? TickerTapeList::Caption(back) : std::nullopt,
                                   std::string("ButtonOkay"), delay);
    }

    // Finds the button by its object name. A failed ASSERT leaves only this helper, not the
    // calling test, so the checks after a missing button still run.
    void Press(const std::string& button)
    {
        host::GameObject* object = host::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<host::Button>()->Press();
        Settle();
    }

    // Long enough for a window to close and the next to come in.
    static void Settle() { host::App::RunFrames(60); }

    // With no entry up this gives -1, so a comparison with a real kind fails cleanly instead of
    // reading through null.
    K ShownKind() const { return popUp->ThisEntry() ? popUp->ThisEntry()->panelType : static_cast<K>(-1); }

    Staff* boss = nullptr;
    Staff* coach = nullptr;
    TickerTapePopUp* popUp = nullptr;
    bool landscape = true;
};

TEST_F(TickerTapePopUpTest, AMessageTypesOutOneLetterAFrameAndATapCompletesIt)
{
    Queue(boss, K::TalkToManagerIntro);
    ASSERT_TRUE(popUp->IsShowingMsg());
    EXPECT_EQ(popUp->TitleTop(), "Ian Marsh");
    EXPECT_FALSE(popUp->BackShown());
    EXPECT_FALSE(popUp->QuitShown());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(popUp->ActionLabel(i).empty()) << i;
    // Letters may already be out by now, so the check counts from here: three more frames, three
    // more letters.
    const size_t start = popUp->Typing().Typed();
    host::App::RunFrames(3);
    EXPECT_EQ(popUp->Typing().Typed(), start + 3);
    // The letters still to come are already in the markup, under a colour with zero alpha, so they
    // are present but invisible.
    EXPECT_NE(popUp->MessageMarkup().find("</color><color=#00000000>"), std::string::npos);
    popUp->OnClickThrough();
    EXPECT_EQ(popUp->Typing().Typed(), popUp->Typing().Length());
    EXPECT_FALSE(popUp->Typing().Speaking());
}

TEST_F(TickerTapePopUpTest, TheBackKeyAnswersOnlyWhenThereIsABackButton)
{
    Queue(boss, K::ManagerThanks);
    ASSERT_TRUE(popUp->IsShowingMsg());
    host::Input::InjectKeyUp(host::KeyCode::Escape);
    host::App::RunFrames(2);
    EXPECT_TRUE(popUp->IsShowingMsg());
    // Closes the first message by hand, since Escape left it up, so that the next one queued gets
    // a free window.
    popUp->DismissThisPanel();
    Settle();
    Queue(boss, K::ManagerThanks, "BtnNo");
    // This second message is the proof: the title can only change from Ian Marsh to Ray Dunn if
    // Escape closed the first.
    Queue(coach, K::ManagerThanks);
    ASSERT_TRUE(popUp->BackShown());
    host::Input::InjectKeyUp(host::KeyCode::Escape);
    Settle();
    // Declined as by the back button: the window hands on to the next message in the queue.
    ASSERT_TRUE(popUp->IsShowingMsg());
    EXPECT_EQ(popUp->TitleTop(), "Ray Dunn");
}

TEST_F(TickerTapePopUpTest, TheSameSpeakerGoesOnInTheSameWindow)
{
    Queue(boss, K::TalkToManagerIntro);
    ASSERT_EQ(ShownKind(), K::TalkToManagerIntro);
    // Waiting behind: a message from someone else.
    ShownPopUps::tickerTapeShowingMsg = true;
    Queue(coach, K::ManagerThanks);
    Press("Ticker Action 2");
    // The manager's answer was queued first in line and shown in place.
    EXPECT_EQ(ShownKind(), K::TalkToManagerPerformance);
    // Press ran sixty frames, time enough for the coach's message to come in, so the unchanged
    // title shows the answer went ahead of it.
    EXPECT_EQ(popUp->TitleTop(), "Ian Marsh");
    EXPECT_EQ(popUp->ActionLabel(0), "Praise");
    // The introduction filled four labels and this kind fills fewer, so the third must be blanked
    // when the window is reused.
    EXPECT_TRUE(popUp->ActionLabel(2).empty());
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    // Praise brings the manager's reply, then the coach's message in a fresh window.
    Press("Ticker Action 0");
    EXPECT_EQ(popUp->TitleTop(), "Ian Marsh");
    Press("Ticker Action 0");
    EXPECT_EQ(ShownKind(), K::ManagerThanks);
    EXPECT_EQ(popUp->TitleTop(), "Ray Dunn");
}

TEST_F(TickerTapePopUpTest, TooFewCoinsKeepTheMessageUp)
{
    store.CurrentUser->_coins = 0;
    // Queue takes a Staff pointer; an agent is passed by number, so the list is called directly.
    TickerTapeList::NewMessage(2, K::AgentRenewal, std::nullopt, std::string("ButtonOkay"), 0);
    ASSERT_EQ(ShownKind(), K::AgentRenewal);
    Press("Ticker Action 0");
    EXPECT_TRUE(popUp->IsShowingMsg());
    // The same kind after sixty frames means the refused answer neither closed the window nor
    // moved the queue on.
    EXPECT_EQ(ShownKind(), K::AgentRenewal);
}

TEST_F(TickerTapePopUpTest, TheStadiumAnswerLeavesTheWindowToTheSceneChange)
{
    Queue(boss, K::UpgradeFacReq);
    // Set to another scene first, so that finding Stadium afterwards can only be the work of the
    // press.
    LoadingScene::s_nextScene = SceneID::Hub;
    Press("Ticker Action 0");
    EXPECT_EQ(LoadingScene::s_nextScene, SceneID::Stadium);
    EXPECT_EQ(ShownKind(), K::UpgradeFacReq);
}

TEST_F(TickerTapePopUpTest, AWindowTakenAwayMidMessageFreesTheScheduler)
{
    Queue(boss, K::ManagerThanks);
    ASSERT_TRUE(ShownPopUps::tickerTapeShowingMsg);
    host::GameObject::Destroy(popUp->gameObject());
    // One frame lets the destruction go through. The pop-up has to clear the flag as it goes, or
    // later messages would wait for a window that no longer exists.
    host::App::RunFrames(1);
    EXPECT_FALSE(ShownPopUps::tickerTapeShowingMsg);
}

class TickerCardsTest : public TickerTapePopUpTest {
protected:
    // Called from MakePopUp during SetUp, so both cards are in the manager's groups before its
    // first frames run.
    std::vector<BasePanel*> MorePanels() override
    {
        staffCard = MyStaffDataCard::Create(screens->gameObject(), true);
        playerCard = PlayerInfo_Panel::Create(screens->gameObject(), true, true);
        return {staffCard, playerCard};
    }

    MyStaffDataCard* staffCard = nullptr;
    PlayerInfo_Panel* playerCard = nullptr;
};

TEST_F(TickerCardsTest, ACardAnswerOpensTheCardOfItsSubject)
{
    Player& player = AddPlayer(mine);
    boss->SetClub(mine);
    Queue(boss, K::ManagersMoodNotHelping);
    ASSERT_EQ(ShownKind(), K::ManagersMoodNotHelping);
    popUp->OnAccept(0);
    Settle();
    EXPECT_TRUE(staffCard->IsActive());
    EXPECT_EQ(staffCard->staffMember, boss);
    EXPECT_FALSE(popUp->IsShowingMsg());
    // The card is closed and given time to go, because the next message is expected up the moment
    // it is queued.
    staffCard->Dismiss();
    Settle();

    // The manager speaks, but the last argument names the player as subject, so the answer must
    // open the player's card and not the manager's.
    TickerTapeList::NewMessage(boss, K::ManagerDontSellPlayer, std::nullopt, std::string("ButtonOkay"), 0, player._pID);
    ASSERT_EQ(ShownKind(), K::ManagerDontSellPlayer);
    popUp->OnAccept(0);
    Settle();
    EXPECT_TRUE(playerCard->IsActive());
    EXPECT_EQ(playerCard->GetPlayer(), &player);
}

class MessageScreensTest : public HubWorld {};

TEST_F(MessageScreensTest, TheHubHoldsEveryScreenAnAnswerOpensByName)
{
    MakeLeagueOfThree(host::Date(2021, 9, 1));
    // Registration comes before the build, and the panels are looked up only after a few frames of
    // the built scene.
    MessageScreens::Register();
    NegotiationScreens::Register();
    CoinScreens::Register();
    CoinScreens::RegisterPopUps();
    GameHubScene::Build(true);
    host::App::RunFrames(3);
    PanelManager* hub = PanelManager::Instance.Get();
    ASSERT_NE(hub, nullptr);
    // Checks the names held by TickerAnswers against the panels really in the hub; a panel renamed
    // on one side only fails here, with the missing name printed.
    for (auto screen : {TickerAnswers::Screen::StaffMain, TickerAnswers::Screen::TeamMain,
                        TickerAnswers::Screen::ManagerRecommendations, TickerAnswers::Screen::TransfersPlayerSearch,
                        TickerAnswers::Screen::TransfersTargets, TickerAnswers::Screen::TheBoardMain,
                        TickerAnswers::Screen::Finances, TickerAnswers::Screen::CommercialOverview,
                        TickerAnswers::Screen::HireAgentPopUp})
        EXPECT_NE(hub->GetPanelByName(TickerAnswers::ScreenName(screen)), nullptr) << TickerAnswers::ScreenName(screen);
    // The cast gives null for a missing panel as well as for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<TickerTapePopUp*>(hub->GetTickerTapePopUp()), nullptr);
    EXPECT_NE(hub->GetPurchaseCoinsPanel(), nullptr);
}

// The window drawn by the software renderer in both layouts.
class TickerTapeScreenshotTest : public TickerTapePopUpTest, public ::testing::WithParamInterface<bool> {
protected:
    void BeforeScreens() override
    {
        // The parameter means portrait: true gives landscape = false, a 540 by 960 surface and
        // file names ending in "-portrait.png".
        landscape = !GetParam();
        orientation = landscape ? "landscape" : "portrait";
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = landscape;
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        // The UI system gets a raw pointer while the fixture keeps ownership, so TearDown must
        // uninstall it before the fixture's members are destroyed.
        host::UiSystem::Install(backend.get());
    }

    void TearDown() override
    {
        // The screens go first, while the renderer is still installed; only then are it and the
        // texture caches dropped.
        TickerTapePopUpTest::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        DataManager::Landscape = true;
    }

    void Expect(const std::string& screen)
    {
        // Finishing the text first keeps the picture independent of how many letters had been
        // typed.
        popUp->OnClickThrough();
        host::App::RunFrames(30);
        golden::ExpectMatchesGolden(*backend, GoldenDir(), screen + "-" + orientation + ".png");
    }

    std::string orientation;
    std::unique_ptr<host::SoftwareRenderBackend> backend;
};

TEST_P(TickerTapeScreenshotTest, AStaffMemberWithFourAnswers)
{
    Queue(boss, K::TalkToManagerIntro);
    Expect("ticker-tape-staff");
}

TEST_P(TickerTapeScreenshotTest, AnAgent)
{
    TickerTapeList::NewMessage(1, K::AgentOffer, TickerTapeList::Caption("Decline"), std::string("Accept"), 0);
    Expect("ticker-tape-agent");
}

// The generator turns false and true into readable suffixes, as in
// Layouts/TickerTapeScreenshotTest.AnAgent/Portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, TickerTapeScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
