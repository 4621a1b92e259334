#include "PanelFixture.h"
#include "host/core/SceneManager.h"
#include "model/SceneID.h"
#include "TestScreens.h"

#include "model/Club.h"
#include "model/DataManager.h"
#include "model/Mailbox.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "support/WorldBuilder.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/framework/StandInWarningPopUp.h"
#include "ui/hub/GameHubScene.h"

#include <functional>

class DoorsTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        Mailbox::Set(nullptr);
        Mailbox::Get().ClearRecorded();
        ui::AwardsScreen::ClearAwardsPending();
    }
    void TearDown() override
    {
        Mailbox::Get().ClearRecorded();
        ui::AwardsScreen::ClearAwardsPending();
        ui::PanelRequestServer::Uninstall();
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        PanelFixture::TearDown();
    }
    const Mailbox& Queues() { return Mailbox::Get(); }

    Club club;
    Player player;
    Staff staff;
};

TEST_F(DoorsTest, MessagesPassOnUnchangedAndInOrder)
{
    AddPanel<KindPanel<ui::ScreenKind::PhoneCallPopUp>>("Phone");
    Bind();
    manager->ShowWarning("T1", "M1", 7, true, false);
    manager->ShowWarning("T2", "M2", -1, false, true, &player);
    manager->ShowWarning("T3", "M3", 9, false, false, &staff);
    manager->ShowTickerTapeMessage(&staff, 31, "Back", "Go", -1, 1, 2, 3, true);
    manager->ShowTickerTapeMessage(&player, 91, "", "Okay", 2, -1, -1, -1, false);
    manager->ShowTickerTapeMessage(&club, 324, "No", "Yes", 0, 5, -1, -1, false);
    manager->ShowTickerTapeMessage(int32_t{42}, 97, "B", "A", 1, 4, 5, 6, true);
    manager->StartPhoneCall(3);
    manager->StartPhoneCall(1, &staff, &player, 6, 1000, 100, 3000);
    manager->StartPhoneCall(2, 12, 1, 5000, 3, 2);

    const auto& warnings = Queues().RecordedWarnings();
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].title, "T1");
    EXPECT_EQ(warnings[0].message, "M1");
    EXPECT_EQ(warnings[0].avatar, 7);
    EXPECT_TRUE(warnings[0].isPlayer);
    EXPECT_FALSE(warnings[0].offerTierUpgrade);
    EXPECT_EQ(warnings[0].player, nullptr);
    EXPECT_TRUE(warnings[1].offerTierUpgrade);
    EXPECT_EQ(warnings[1].player, &player);
    EXPECT_EQ(warnings[1].staff, nullptr);
    EXPECT_EQ(warnings[2].staff, &staff);
    EXPECT_EQ(warnings[2].player, nullptr);

    struct TickerCase {
        Staff* staff;
        Player* player;
        Club* club;
        int32_t agent, panelType;
        const char *back, *advance;
        int32_t delay, p1, p2, p3;
        bool quit;
    };
    const TickerCase expected[] = {
        {&staff, nullptr, nullptr, -1, 31, "Back", "Go", -1, 1, 2, 3, true},
        {nullptr, &player, nullptr, -1, 91, "", "Okay", 2, -1, -1, -1, false},
        {nullptr, nullptr, &club, -1, 324, "No", "Yes", 0, 5, -1, -1, false},
        {nullptr, nullptr, nullptr, 42, 97, "B", "A", 1, 4, 5, 6, true},
    };
    const auto& ticker = Queues().RecordedTickerTape();
    ASSERT_EQ(ticker.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TickerCase& e = expected[i];
        const TickerTapeMessage& m = ticker[i];
        EXPECT_EQ(m.staff, e.staff);
        EXPECT_EQ(m.player, e.player);
        EXPECT_EQ(m.club, e.club);
        EXPECT_EQ(m.agent, e.agent);
        EXPECT_EQ(m.panelType, e.panelType);
        EXPECT_EQ(m.backBtnText, e.back);
        EXPECT_EQ(m.advanceBtnText, e.advance);
        EXPECT_EQ((std::array{m.delay, m.param1, m.param2, m.param3}), (std::array{e.delay, e.p1, e.p2, e.p3}));
        EXPECT_EQ(m.showInstQuit, e.quit);
    }

    const auto& calls = Queues().RecordedCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].form, PhoneCallStart::Form::OwnClub);
    EXPECT_EQ(calls[0].callType, 3);
    EXPECT_EQ(calls[1].form, PhoneCallStart::Form::StaffCaller);
    EXPECT_EQ(calls[1].staffCaller, &staff);
    EXPECT_EQ(calls[1].playerArg, &player);
    EXPECT_EQ((std::array{calls[1].arg1, calls[1].arg2, calls[1].arg3, calls[1].arg4}), (std::array{6, 1000, 100, 3000}));
    EXPECT_EQ(calls[2].form, PhoneCallStart::Form::Caller);
    EXPECT_EQ(calls[2].callerArg, 12);
    EXPECT_EQ((std::array{calls[2].arg1, calls[2].arg2, calls[2].arg3, calls[2].arg4}), (std::array{1, 5000, 3, 2}));
}

TEST_F(DoorsTest, TickerTapeWithoutSubjectIsDroppedAndCallsWithoutThePopUpVanishQuietly)
{
    Bind();
    const int errors = Errors();
    EXPECT_NO_THROW(manager->ShowTickerTapeMessage(static_cast<Staff*>(nullptr), 31, "", "", 0, -1, -1, -1, false));
    EXPECT_EQ(LastError(), "Null staff member passed through to tickertape: 31");
    manager->ShowTickerTapeMessage(static_cast<Player*>(nullptr), 91, "", "", 0, -1, -1, -1, false);
    EXPECT_EQ(LastError(), "Null player passed through to tickertape: 91");
    manager->ShowTickerTapeMessage(static_cast<Club*>(nullptr), 324, "", "", 0, -1, -1, -1, false);
    EXPECT_EQ(LastError(), "Null club passed through to tickertape: 324");
    EXPECT_TRUE(Queues().RecordedTickerTape().empty());

    manager->StartPhoneCall(3);
    manager->StartPhoneCall(2, 12, 1, 5000, 3, 2);
    EXPECT_TRUE(Queues().RecordedCalls().empty());
    EXPECT_EQ(Errors(), errors + 3) << "a dropped call is not logged";
}

TEST_F(DoorsTest, OpenersWithoutTheirScreenLogTheirText)
{
    Bind();
    struct Case {
        std::function<void(PanelManager&)> open;
        const char* error;
    };
    Club* c = &club;
    const Case cases[] = {
        {[c](PanelManager& m) { m.ShowTextEntryPopUp(c, true); }, "TextEntry popup does not exist"},
        {[this](PanelManager& m) { m.ShowTextEntryPopUp(&player); }, "TextEntry popup does not exist"},
        {[this](PanelManager& m) { m.ShowTextEntryPopUp(&staff); }, "TextEntry popup does not exist"},
        {[](PanelManager& m) { m.ShowTextEntryPopUp(int32_t{4}); }, "TextEntry popup does not exist"},
        {[](PanelManager& m) { m.ShowTextEntryPopUp(true); }, "TextEntry popup does not exist"},
        {[this](PanelManager& m) { m.ShowAvatarEditorPopUp(&player); }, "Avatar editor popup does not exist"},
        {[this](PanelManager& m) { m.ShowAvatarEditorPopUp(&staff); }, "Avatar editor popup does not exist"},
        {[](PanelManager& m) { m.ShowAvatarEditorPopUp(); }, "Avatar editor popup does not exist"},
        {[](PanelManager& m) { m.ShowSimpleQuestionPopUp(0); }, "Simple Question popup does not exist"},
        {[](PanelManager& m) { m.ShowJobScreenPanel(); }, "Job screen panel does not exist"},
        {[](PanelManager& m) { m.ShowAwardsPanel(true); }, "Awards panel does not exist"},
        {[c](PanelManager& m) { m.ShowClubOverviewPanel(c); }, "Club Overview panel does not exist"},
        {[c](PanelManager& m) { m.ShowKitEditor(c); }, "Kit editor popup does not exist"},
        {[c](PanelManager& m) { m.ShowStaffEditorPanel(c); }, "Staff editor panel does not exist"},
        {[](PanelManager& m) { m.ShowAdvancingPopUp(); }, "Advancing popup does not exist"},
        {[](PanelManager& m) { m.HideAdvancingPopUp(); }, "Advancing popup does not exist"},
        {[](PanelManager& m) { m.ShowFixtures(); }, "Fixtures does not exist"},
        {[](PanelManager& m) { m.ShowBuyCoinsPanel(true); }, "Purchase Coins Panel does not exist"},
        {[](PanelManager& m) { m.ShowEarnCoinsPanel(); }, "Earn Coins Panel does not exist"},
        {[](PanelManager&) { PanelManager::ShowImportingMessage(); }, "Notification Pop Up does not exist"},
    };
    for (const Case& c : cases) {
        const int before = Errors();
        EXPECT_NO_THROW(c.open(*manager)) << c.error;
        EXPECT_EQ(Errors(), before + 1) << c.error;
        EXPECT_EQ(LastError(), c.error);
    }
}

TEST_F(DoorsTest, OpenersHandTheirSubjectAndBringTheScreenIn)
{
    auto* text = AddPanel<TextEntryProbe>("Text Entry");
    auto* avatar = AddPanel<AvatarEditorProbe>("Avatar");
    auto* question = AddPanel<QuestionProbe>("Question");
    auto* kit = AddPanel<KitEditorProbe>("Kit");
    auto* coins = AddPanel<CoinsProbe>("Coins");
    auto* plain = AddPanel<OverviewProbe>("Overview");
    auto* board = AddPanel<OverviewProbe>("Board Overview");
    auto* fixtures = AddPanel<KindPanel<ui::ScreenKind::FixturesResultsPanel>>("Fixtures");
    auto* advancing = AddPanel<KindPanel<ui::ScreenKind::AdvancingPopUp>>("Advancing");
    PanelGroup& popUps = AddGroup("MainPopUp", {text, avatar, question, kit, coins});
    PanelGroup& screens = AddGroup("Screens", {plain, board, fixtures});
    PanelGroup& advance = AddGroup("AdvancePopUp", {advancing});
    Bind();

    manager->ShowTextEntryPopUp(&club, false);
    EXPECT_EQ(text->given, "ground name");
    EXPECT_EQ(popUps.ActivePanel(), text);
    manager->ShowTextEntryPopUp(int32_t{12});
    EXPECT_EQ(text->given, "competition 12");

    manager->ShowAvatarEditorPopUp(&player);
    manager->ShowAvatarEditorPopUp();
    EXPECT_EQ(avatar->editing, "user");
    EXPECT_EQ(popUps.ActivePanel(), avatar);

    manager->ShowSimpleQuestionPopUp(0);
    EXPECT_EQ(question->question, 0);
    manager->ShowKitEditor(&club);
    EXPECT_EQ(kit->club, &club);
    manager->ShowBuyCoinsPanel(true);
    EXPECT_EQ(coins->shown, 1);
    EXPECT_TRUE(coins->notEnough);
    EXPECT_EQ(popUps.ActivePanel(), coins);

    manager->ShowClubOverviewPanel(&club);
    EXPECT_EQ(board->club, &club) << "the overview named for the board";
    EXPECT_EQ(plain->club, nullptr);
    EXPECT_EQ(screens.ActivePanel(), board);

    manager->ShowFixtures();
    manager->ShowFixtures();
    EXPECT_EQ(screens.ActivePanel(), fixtures);
    EXPECT_EQ(screens.HistorySize(), 1u) << "the second call finds the screen shown already";

    auto* processing = AddPanel<KindPanel<ui::ScreenKind::ProcessingPanel>>("Processing");
    AddGroup("Processing", {processing});
    processing->SetParentGroup(&manager->m_panelGroups.back(), 0);
    manager->ShowProcessingPanel();
    EXPECT_FALSE(processing->IsActive()) << "the processing panel is configured, never searched for";
    manager->SetScreen(ui::ScreenKind::ProcessingPanel, processing);
    manager->ShowProcessingPanel();
    EXPECT_TRUE(processing->IsActive());

    manager->ShowAdvancingPopUp();
    EXPECT_EQ(advance.ActivePanel(), advancing);
    manager->HideAdvancingPopUp();
    EXPECT_EQ(advance.ActivePanel(), nullptr);
}

TEST_F(DoorsTest, StaffEditorIsSearchedOnEveryCallAndTheOverviewKeptForTheScene)
{
    auto* board = AddPanel<OverviewProbe>("Board");
    AddGroup("Screens", {board});
    Bind();
    manager->ShowStaffEditorPanel(&club);
    EXPECT_EQ(LastError(), "Staff editor panel does not exist");
    manager->ShowClubOverviewPanel(&club);

    auto* editor = AddPanel<StaffProbe>("Staff EDITOR");
    auto* laterBoard = AddPanel<OverviewProbe>("Board Later");
    AddGroup("Editors", {editor, laterBoard});
    host::App::Step();  // binds nothing new; the manager binds once
    manager->GetPanelGroup("Editors")->m_panels[0]->SetParentGroup(manager->GetPanelGroup("Editors"), 0);
    manager->ShowStaffEditorPanel(&club);
    EXPECT_EQ(editor->club, &club);
    manager->ShowClubOverviewPanel(nullptr);
    EXPECT_EQ(board->club, nullptr) << "the first overview found is kept";
    EXPECT_EQ(laterBoard->club, nullptr);
}

TEST_F(DoorsTest, AwardsStartAtOnceOrStayPendingAlsoWithoutTheirScreen)
{
    Bind();
    manager->ShowAwardsPanel(false);
    EXPECT_TRUE(ui::AwardsScreen::AwardsPending()) << "no awards screen in this scene: kept for the next";
    ui::AwardsScreen::ClearAwardsPending();

    auto* awards = AddPanel<AwardsProbe>("Awards");
    manager->ShowAwardsPanel(true);
    EXPECT_EQ(awards->started, 1);
    EXPECT_FALSE(ui::AwardsScreen::AwardsPending());
    manager->ShowAwardsPanel(false);
    EXPECT_EQ(awards->started, 1);
    EXPECT_TRUE(ui::AwardsScreen::AwardsPending());
}

TEST_F(DoorsTest, TwoWarningsInOneFrameAreShownInTheOrderPosted)
{
    auto* popUp = ui::StandInWarningPopUp::Create(root, true);
    AddGroup("WarningPopUp", {popUp});
    Bind();
    auto* controller = host::GameObject::Create("Game Manager")->AddComponent<GameController>();
    controller->Initialise();
    controller->_advancing = true;
    manager->ShowWarning("SaveFailedTitle", "disk full", -1, false, false);
    manager->ShowWarning("DayAdvanceFailedTitle", "DayAdvanceFailed", -1, false, false);

    EXPECT_TRUE(controller->_haltAdvancement) << "a shown warning stops the day";
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
    EXPECT_EQ(popUp->ShownMessage(), "disk full");
    EXPECT_EQ(popUp->Waiting(), 1u);
    EXPECT_TRUE(manager->IsPopUpActive());
    popUp->Dismiss();
    EXPECT_EQ(popUp->ShownTitle(), "DayAdvanceFailedTitle");
    EXPECT_TRUE(popUp->IsActive());
    popUp->Dismiss();
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_EQ(Queues().RecordedWarnings().size(), 2u);
    host::Object::DestroyImmediate(controller->gameObject());
}

TEST_F(DoorsTest, InstalledMessagesWithoutAWarningQueueLeaveTheWarningsToTheStandIn)
{
    // The mail and ticker tape installed, the warnings not yet.
    Mailbox messages;
    Mailbox::Set(&messages);
    auto* popUp = ui::StandInWarningPopUp::Create(root, true);
    AddGroup("WarningPopUp", {popUp});
    Bind();
    manager->ShowWarning("SaveFailedTitle", "disk full", -1, false, false);
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
    Mailbox::Set(nullptr);
}

TEST_F(DoorsTest, NotifiedSaveWithoutTheNoticePopUpIsWrittenOverFrames)
{
    Bind();
    auto* store = host::GameObject::Create("DataManager")->AddComponent<DataManager>();
    store->CurrentUser = std::make_unique<TRVUser>();
    PrefKeys::ForceLoss.Set(1);
    Mailbox::Get().NotificationPopUpSetLossForced(true);
    const int lastSave = PrefKeys::LastSave.Get();
    PanelManager::DoNotifiedSave();
    EXPECT_TRUE(PanelManager::NotifiedSavePending()) << "the day waits for the save";
    EXPECT_EQ(PrefKeys::LastSave.Get(), lastSave) << "no slot is current before it is complete";
    PanelManager::DoNotifiedSave(); // asked again meanwhile: still one save
    ASSERT_TRUE(host::App::RunUntil([] { return !PanelManager::NotifiedSavePending(); }, 100));
    EXPECT_EQ(DataManager::NewestGeneration(), 1);
    Mailbox::Get().NotificationPopUpSetLossForced(false);
    EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
    EXPECT_NE(PrefKeys::LastSave.Get(), lastSave) << "a slot was written";
    EXPECT_FALSE(PanelManager::NotifiedSavePending());

    auto* notice = AddPanel<NoticeProbe>("Notice");
    PanelManager::DoNotifiedSave();
    EXPECT_EQ(notice->last, "save");
    EXPECT_TRUE(PanelManager::NotifiedSavePending());
    PanelManager::ShowExportingMessage();
    EXPECT_EQ(notice->last, "exporting");
}

TEST_F(DoorsTest, RequestsReachTheScenesManagerOrAreRecordedWithoutOne)
{
    ui::PanelRequestServer::Install();
    AddPanel<KindPanel<ui::ScreenKind::PhoneCallPopUp>>("Phone");
    Bind();
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", "disk full"});
    ScreenRequest::PhoneCall sponsor;
    sponsor.callType = 2;
    sponsor.callerArg = 5;
    sponsor.arg2 = 9000;
    ScreenRequests::Post(sponsor);
    ScreenRequests::Post(ScreenRequest::Orientation{false});

    ASSERT_EQ(Queues().RecordedWarnings().size(), 1u);
    EXPECT_EQ(Queues().RecordedWarnings()[0].title, "SaveFailedTitle");
    ASSERT_EQ(Queues().RecordedCalls().size(), 1u);
    EXPECT_EQ(Queues().RecordedCalls()[0].form, PhoneCallStart::Form::Caller);
    EXPECT_EQ(Queues().RecordedCalls()[0].arg2, 9000);
    EXPECT_EQ(ScreenRequests::RecordedOf<ScreenRequest::Orientation>().size(), 1u) << "no panel's request";
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::Warning>().empty());

    host::Object::DestroyImmediate(root);
    ScreenRequests::Post(ScreenRequest::Warning{"Later", "text"});
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Awards, false});
    EXPECT_EQ(ScreenRequests::RecordedOf<ScreenRequest::Warning>().size(), 1u);
    EXPECT_TRUE(ui::AwardsScreen::AwardsPending());
}

TEST_F(DoorsTest, WarningsOfADayReachThePlayerInTheHub)
{
    ui::PanelRequestServer::Install();
    GameHubScene::Register();
    host::SceneManager::LoadScene(SceneName(SceneID::Hub, true));
    host::App::RunFrames(2);
    ASSERT_NE(PanelManager::Instance.Get(), nullptr);
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", "disk full"});
    ScreenRequests::Post(ScreenRequest::Warning{"DayAdvanceFailedTitle", "DayAdvanceFailed"});
    auto* popUp = dynamic_cast<ui::StandInWarningPopUp*>(PanelManager::Instance->GetWarningPopUp());
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
    EXPECT_TRUE(PanelManager::Instance->IsPopUpActive());
    popUp->Dismiss();
    EXPECT_EQ(popUp->ShownTitle(), "DayAdvanceFailedTitle");
}

TEST_F(DoorsTest, RequestsOfNoPanelGoToTheServerInstalledBefore)
{
    struct Earlier : ScreenRequestServer {
        int served = 0;
        void Serve(const ScreenRequestVariant&) override { ++served; }
        bool CalendarStripActive() override { return true; }
    } earlier;
    ScreenRequests::SetServer(&earlier);
    ui::PanelRequestServer::Install();
    ui::PanelRequestServer::Install();  // again: the earlier server is still the one behind
    Bind();
    ScreenRequests::Post(ScreenRequest::LoadScene{SceneID::Hub});
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", "disk full"});
    EXPECT_EQ(earlier.served, 1);
    EXPECT_TRUE(ScreenRequests::CalendarStripActive());
    EXPECT_FALSE(ScreenRequests::NotifiedSavePending());
    AddPanel<NoticeProbe>("Notice");
    ScreenRequests::Post(ScreenRequest::NotifiedSave{});
    EXPECT_TRUE(ScreenRequests::NotifiedSavePending()) << "the day waits for the notice to save";
    ui::PanelRequestServer::Uninstall();
    EXPECT_EQ(ScreenRequests::Server(), &earlier);
    ScreenRequests::SetServer(nullptr);
}
