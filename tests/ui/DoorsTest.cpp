/*
 * Drives the doors of PanelManager, its openers, warnings, ticker tape, phone calls and saves, and
 * checks where each request ends up: on a panel, in a queue, in the error log or in the record of
 * ScreenRequests. Requests arrive either by a direct call on the manager or by
 * ScreenRequests::Post, which an installed PanelRequestServer passes on to the manager of the
 * scene. A test normally adds its panels and groups first, then calls Bind, then acts. The queues,
 * the pop-up flags and the request server are static and outlive a test, so the fixture resets
 * them on both sides.
 */
#include "PanelFixture.h"
#include "host/core/SceneManager.h"
#include "model/SceneID.h"
#include "TestScreens.h"

#include "model/Club.h"
#include "model/DataManager.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "support/WorldBuilder.h"
#include "ui/framework/PanelRequestServer.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "ui/framework/WarningPopUpList.h"
#include "ui/framework/WarningsPopUp.h"
#include "ui/hub/GameHubScene.h"

#include <functional>

// Club, player and staff are members so that they outlive the queued messages pointing at them;
// TearDown empties the queues before they go.
class DoorsTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        ResetMessages();
    }
    void TearDown() override
    {
        ResetMessages();
        // Uninstall puts back the server that was set before it, so clearing the server has to
        // come afterwards. The base fixture is taken down last, once no message or server is left.
        ui::PanelRequestServer::Uninstall();
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
        PanelFixture::TearDown();
    }
    // The queue empty, and a ticker-tape pop-up up, so that what is queued stays to be read.
    static void ResetMessages()
    {
        TickerTapeList::HardReset();
        ShownPopUps::HardReset();
        // Raised after both resets, so that neither can undo it. With a ticker-tape message marked
        // as showing, new entries stay in the list where the tests can read them.
        ShownPopUps::tickerTapeShowingMsg = true;
    }

    // Gives the notice a group of its own. Call it before Bind, like the other panels that make up
    // the scene.
    ui::StandInMessagePopUp* AddNotice()
    {
        auto* notice = ui::StandInMessagePopUp::Create(root, true);
        AddGroup("MessagePopUp", {notice});
        return notice;
    }

    static const ScreenRequest::PhoneCall& CallOn(const ui::StandInMessagePopUp& notice)
    {
        // The notice must be showing something, and that must be a phone call: std::get throws if
        // the variant holds another kind of request.
        return std::get<ScreenRequest::PhoneCall>(*notice.Shown());
    }

    Club club;
    Player player;
    Staff staff;
};

TEST_F(DoorsTest, MessagesPassOnUnchangedAndInOrder)
{
    auto* notice = AddNotice();
    Bind();
    // Different ids for each subject, so that one landing in the wrong field shows up in the
    // comparisons below.
    player._pID = 5;
    staff._staffID = 6;
    club._clubID = 7;
    // After title and message come the avatar seed, the isPlayer flag, the tier-upgrade flag and
    // an optional subject. The three calls vary the flags and the subject so that mixed-up
    // arguments are noticed.
    manager->ShowWarning("T1", "M1", 7, true, false);
    manager->ShowWarning("T2", "M2", -1, false, true, &player);
    manager->ShowWarning("T3", "M3", 9, false, false, &staff);
    manager->ShowTickerTapeMessage(&staff, 31, "Back", "Go", -1, 1, 2, 3, true);
    manager->ShowTickerTapeMessage(&player, 91, "", "Okay", 2, -1, -1, -1, false);
    manager->ShowTickerTapeMessage(&club, 324, "No", "Yes", 0, 5, -1, -1, false);
    // A plain number instead of a pointer picks the overload for an agent, and the value comes
    // back in the entry's agent field.
    manager->ShowTickerTapeMessage(int32_t{42}, 97, "B", "A", 1, 4, 5, 6, true);
    manager->StartPhoneCall(3);
    // The three forms of a call: a type alone, a type with staff, player and four numbers, and a
    // type with a caller number and four numbers.
    manager->StartPhoneCall(1, &staff, &player, 6, 1000, 100, 3000);
    manager->StartPhoneCall(2, 12, 1, 5000, 3, 2);

    // No warning pop-up in this scene: the warnings wait in their queue for a scene with one.
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::Warning>().empty());
    const auto& warnings = WarningPopUpList::Warnings();
    // Fatal, because the lines below index the warnings.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0].titleText, "T1");
    EXPECT_EQ(warnings[0].messageText, "M1");
    EXPECT_EQ(warnings[0].avatarSeed, 7);
    EXPECT_TRUE(warnings[0].isPlayer);
    EXPECT_FALSE(warnings[0].willOfferTierUpgrade);
    EXPECT_EQ(warnings[0].player, nullptr);
    EXPECT_TRUE(warnings[1].willOfferTierUpgrade);
    EXPECT_EQ(warnings[1].player, &player);
    EXPECT_EQ(warnings[1].staff, nullptr);
    EXPECT_EQ(warnings[2].staff, &staff);
    EXPECT_EQ(warnings[2].player, nullptr);

    // Each row names exactly one subject and leaves the other three ids at -1. The button texts
    // are optional because an entry can hold none, as the second row expects for its back button.
    struct TickerCase {
        int32_t staffID, playerID, clubID, agent, panelType;
        std::optional<std::string> back, advance;
        int32_t delay, p1, p2, p3;
        bool quit;
    };
    // The -1 delay goes to the front; the rest follow in order.
    const TickerCase expected[] = {
        {6, -1, -1, -1, 31, "Back", "Go", -1, 1, 2, 3, true},
        {-1, 5, -1, -1, 91, std::nullopt, "Okay", 2, -1, -1, -1, false},
        {-1, -1, 7, -1, 324, "No", "Yes", 0, 5, -1, -1, false},
        {-1, -1, -1, 42, 97, "B", "A", 1, 4, 5, 6, true},
    };
    const auto& ticker = TickerTapeList::Messages();
    ASSERT_EQ(ticker.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TickerCase& e = expected[i];
        const TickerTapeEntry& m = *ticker[i];
        // Comparing arrays prints all four ids when one differs. The extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ((std::array{m.staffID, m.playerID, m.clubID, m.agent}),
                  (std::array{e.staffID, e.playerID, e.clubID, e.agent}));
        EXPECT_EQ(static_cast<int32_t>(m.panelType), e.panelType);
        EXPECT_EQ(m.backBtnText, e.back);
        EXPECT_EQ(m.advanceBtnText, e.advance);
        EXPECT_EQ((std::array{m.delay, m.param1, m.param2, m.param3}), (std::array{e.delay, e.p1, e.p2, e.p3}));
        EXPECT_EQ(m.showInstQuit, e.quit);
    }
    // The entry records ids, but the subject it hands back is the very object that was passed in.
    EXPECT_EQ(ticker[0]->CachedStaff(), &staff);
    EXPECT_EQ(ticker[2]->CachedClub(), &club);

    // The calls, one notice at a time.
    ASSERT_TRUE(notice->Shown());
    // Three calls were started: one is on screen and two wait behind it.
    EXPECT_EQ(notice->Waiting(), 2u);
    EXPECT_EQ(CallOn(*notice).callType, 3);
    // A call started with its type alone leaves caller and argument at -1.
    EXPECT_EQ(CallOn(*notice).staffCallerID, -1);
    EXPECT_EQ(CallOn(*notice).callerArg, -1);
    notice->Dismiss();
    EXPECT_EQ(CallOn(*notice).callType, 1);
    EXPECT_EQ(CallOn(*notice).staffCallerID, 6);
    EXPECT_EQ(CallOn(*notice).playerID, 5);
    const ScreenRequest::PhoneCall loan = CallOn(*notice);
    // The leading 6 is the first number passed to the call; that the staff id is 6 as well plays
    // no part here.
    EXPECT_EQ((std::array{loan.arg1, loan.arg2, loan.arg3, loan.arg4}), (std::array{6, 1000, 100, 3000}));
    notice->Dismiss();
    const ScreenRequest::PhoneCall sponsor = CallOn(*notice);
    // The 12 goes to callerArg, and the remaining numbers fill arg1 to arg4 in the order given.
    EXPECT_EQ(sponsor.callerArg, 12);
    EXPECT_EQ((std::array{sponsor.arg1, sponsor.arg2, sponsor.arg3, sponsor.arg4}), (std::array{1, 5000, 3, 2}));
    // The flag still stands with the last call on screen and falls only when that one is dismissed
    // with nothing waiting.
    EXPECT_TRUE(ShownPopUps::inPhoneCall);
    notice->Dismiss();
    EXPECT_FALSE(notice->Shown());
    EXPECT_FALSE(ShownPopUps::inPhoneCall);
}

TEST_F(DoorsTest, TickerTapeWithoutSubjectIsDroppedAndCallsWithoutThePopUpVanishQuietly)
{
    Bind();
    // Counted after Bind, so errors logged while binding do not enter the sum at the end.
    const int errors = Errors();
    // The cast picks the overload, since a bare nullptr would fit the staff, player and club
    // versions alike. The number in the logged text is the panel type that was passed.
    EXPECT_NO_THROW(manager->ShowTickerTapeMessage(static_cast<Staff*>(nullptr), 31, "", "", 0, -1, -1, -1, false));
    EXPECT_EQ(LastError(), "Null staff member passed through to tickertape: 31");
    manager->ShowTickerTapeMessage(static_cast<Player*>(nullptr), 91, "", "", 0, -1, -1, -1, false);
    EXPECT_EQ(LastError(), "Null player passed through to tickertape: 91");
    manager->ShowTickerTapeMessage(static_cast<Club*>(nullptr), 324, "", "", 0, -1, -1, -1, false);
    EXPECT_EQ(LastError(), "Null club passed through to tickertape: 324");
    EXPECT_TRUE(TickerTapeList::Messages().empty());

    manager->StartPhoneCall(3);
    manager->StartPhoneCall(2, 12, 1, 5000, 3, 2);
    EXPECT_TRUE(ScreenRequests::Recorded().empty());
    EXPECT_FALSE(ShownPopUps::inPhoneCall);
    // The three errors are those of the ticker tape above; the two phone calls without a notice
    // add none.
    EXPECT_EQ(Errors(), errors + 3) << "a dropped call is not logged";
}

TEST_F(DoorsTest, OpenersWithoutTheirScreenLogTheirText)
{
    Bind();
    // Holds each opener as a function of the manager, so that overloads with different arguments
    // can share one table.
    struct Case {
        std::function<void(PanelManager&)> open;
        const char* error;
    };
    Club* c = &club;
    const Case cases[] = {
        {[c](PanelManager& m) { m.ShowTextEntryPopUp(c, true); }, "TextEntry popup does not exist"},
        {[this](PanelManager& m) { m.ShowTextEntryPopUp(&player); }, "TextEntry popup does not exist"},
        {[this](PanelManager& m) { m.ShowTextEntryPopUp(&staff); }, "TextEntry popup does not exist"},
        {[](PanelManager& m) { m.ShowTextEntryPopUp(std::string("E_1")); }, "TextEntry popup does not exist"},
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
        // The count is needed beside the text: neighbouring cases expect the same message, so
        // LastError alone could still be showing the previous one. Each opener must log exactly
        // once.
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
    // Added before the board's overview on purpose: taking the first match would pick this one, so
    // its club staying null shows that the name decides.
    auto* plain = AddPanel<OverviewProbe>("Overview");
    auto* board = AddPanel<OverviewProbe>("Board Overview");
    auto* fixtures = AddPanel<KindPanel<ui::ScreenKind::FixturesResultsPanel>>("Fixtures");
    auto* advancing = AddPanel<KindPanel<ui::ScreenKind::AdvancingPopUp>>("Advancing");
    PanelGroup& popUps = AddGroup("MainPopUp", {text, avatar, question, kit, coins});
    PanelGroup& screens = AddGroup("Screens", {plain, board, fixtures});
    PanelGroup& advance = AddGroup("AdvancePopUp", {advancing});
    Bind();

    // False asks for the ground name; the string overload further down asks for a competition's
    // name and reuses the same panel.
    manager->ShowTextEntryPopUp(&club, false);
    EXPECT_EQ(text->given, "ground name");
    EXPECT_EQ(popUps.ActivePanel(), text);
    manager->ShowTextEntryPopUp(std::string("UEFA_1"));
    EXPECT_EQ(text->given, "competition UEFA_1");

    // Two openers in a row on one panel: the later subject replaces the earlier, so the editor
    // ends on the user and not on the player.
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
    // Going from the board to the fixtures leaves one step of history. If the second call opened
    // the screen again there would be a second entry.
    EXPECT_EQ(screens.HistorySize(), 1u) << "the second call finds the screen shown already";

    auto* processing = AddPanel<KindPanel<ui::ScreenKind::ProcessingPanel>>("Processing");
    AddGroup("Processing", {processing});
    // Bind has already run, so the panel is attached to its new group by hand.
    processing->SetParentGroup(&manager->m_panelGroups.back(), 0);
    manager->ShowProcessingPanel();
    EXPECT_FALSE(processing->IsActive()) << "the processing panel is configured, never searched for";
    // From here the manager knows the panel, and the same call that had no effect on it before now
    // activates it.
    manager->SetScreen(ui::ScreenKind::ProcessingPanel, processing);
    manager->ShowProcessingPanel();
    EXPECT_TRUE(processing->IsActive());

    manager->ShowAdvancingPopUp();
    EXPECT_EQ(advance.ActivePanel(), advancing);
    manager->HideAdvancingPopUp();
    // Hiding leaves the group with no active panel at all.
    EXPECT_EQ(advance.ActivePanel(), nullptr);
}

TEST_F(DoorsTest, StaffEditorIsSearchedOnEveryCallAndTheOverviewKeptForTheScene)
{
    auto* board = AddPanel<OverviewProbe>("Board");
    AddGroup("Screens", {board});
    Bind();
    // There is no editor yet, so this search fails and logs. The failure must not be remembered,
    // or the later call could not find the editor.
    manager->ShowStaffEditorPanel(&club);
    EXPECT_EQ(LastError(), "Staff editor panel does not exist");
    manager->ShowClubOverviewPanel(&club);

    auto* editor = AddPanel<StaffProbe>("Staff EDITOR");
    auto* laterBoard = AddPanel<OverviewProbe>("Board Later");
    AddGroup("Editors", {editor, laterBoard});
    host::App::Step();  // binds nothing new; the manager binds once
    // The group was added after binding, so the editor gets its parent by hand before it is
    // opened.
    manager->GetPanelGroup("Editors")->m_panels[0]->SetParentGroup(manager->GetPanelGroup("Editors"), 0);
    manager->ShowStaffEditorPanel(&club);
    EXPECT_EQ(editor->club, &club);
    // The null is the marker here: the first board was given the club above, so finding null on it
    // shows that this call reached it even though a second overview now exists.
    manager->ShowClubOverviewPanel(nullptr);
    EXPECT_EQ(board->club, nullptr) << "the first overview found is kept";
    EXPECT_EQ(laterBoard->club, nullptr);
}

TEST_F(DoorsTest, AwardsStartAtOnceOrStayPendingAlsoWithoutTheirScreen)
{
    Bind();
    manager->ShowAwardsPanel(false);
    EXPECT_TRUE(ShownPopUps::awardsPending) << "no awards screen in this scene: kept for the next";
    // Cleared by hand, so that the next call has to raise the flag itself. Without an awards
    // screen both values of the argument end in a pending award.
    ShownPopUps::awardsPending = false;
    manager->ShowAwardsPanel(true);
    EXPECT_TRUE(ShownPopUps::awardsPending) << "nor a notice to show them";
    ShownPopUps::awardsPending = false;

    // Added after Bind and put in no group, yet found on the next call, so the earlier misses were
    // not kept.
    auto* awards = AddPanel<AwardsProbe>("Awards");
    manager->ShowAwardsPanel(true);
    EXPECT_EQ(awards->started, 1);
    EXPECT_FALSE(ShownPopUps::awardsPending);
    // False defers the awards even with the screen at hand: the start count stays at 1 and the
    // flag goes up.
    manager->ShowAwardsPanel(false);
    EXPECT_EQ(awards->started, 1);
    EXPECT_TRUE(ShownPopUps::awardsPending);
}

TEST_F(DoorsTest, TwoWarningsInOneFrameAreShownInTheOrderPosted)
{
    auto* popUp = WarningsPopUp::Create(root, true);
    AddGroup("WarningPopUp", {popUp});
    Bind();
    auto* controller = host::GameObject::Create("Game Manager")->AddComponent<GameController>();
    controller->Initialise();
    // Puts the controller in the middle of advancing, so that there is a day for the warning to
    // halt.
    controller->_advancing = true;
    manager->ShowWarning("SaveFailedTitle", "disk full", -1, false, false);
    manager->ShowWarning("DayAdvanceFailedTitle", "DayAdvanceFailed", -1, false, false);

    EXPECT_TRUE(controller->_haltAdvancement) << "a shown warning stops the day";
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
    EXPECT_EQ(popUp->ShownMessage(), "disk full");
    // Two were posted and the first is on screen, which leaves only the second in the queue.
    EXPECT_EQ(WarningPopUpList::Warnings().size(), 1u);
    EXPECT_TRUE(manager->IsPopUpActive());
    // Dismissing shows the next warning within the same call and the pop-up stays active; it
    // closes only once the queue is empty.
    popUp->OnDismiss();
    EXPECT_EQ(popUp->ShownTitle(), "DayAdvanceFailedTitle");
    EXPECT_TRUE(popUp->IsActive());
    popUp->OnDismiss();
    EXPECT_FALSE(popUp->IsActive());
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::Warning>().empty()) << "shown, not kept";
    // The controller stands on an object the test made for itself, so the test removes it too.
    host::Object::DestroyImmediate(controller->gameObject());
}

TEST_F(DoorsTest, InstalledMessagesWithoutAWarningQueueLeaveTheWarningsToTheStandIn)
{
    // The mail and ticker tape installed, the warnings not yet.
    auto* popUp = WarningsPopUp::Create(root, true);
    AddGroup("WarningPopUp", {popUp});
    Bind();
    manager->ShowWarning("SaveFailedTitle", "disk full", -1, false, false);
    // The title is there as soon as ShowWarning returns: no frame is run, and this test creates no
    // GameController.
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
}

TEST_F(DoorsTest, NotifiedSaveWithoutTheNoticePopUpIsWrittenOverFrames)
{
    Bind();
    auto* store = host::GameObject::Create("DataManager")->AddComponent<DataManager>();
    // Gives the store a current user for the save to write.
    store->CurrentUser = std::make_unique<TRVUser>();
    // Raised so that the finished save has something to bring back to 0, which is checked once the
    // save is over.
    PrefKeys::ForceLoss.Set(1);
    ShownPopUps::s_lossForced = true;
    // Read before the save, as the value that must hold while the save is running and differ once
    // it is done.
    const int lastSave = PrefKeys::LastSave.Get();
    PanelManager::DoNotifiedSave();
    EXPECT_TRUE(PanelManager::NotifiedSavePending()) << "the day waits for the save";
    EXPECT_EQ(PrefKeys::LastSave.Get(), lastSave) << "no slot is current before it is complete";
    PanelManager::DoNotifiedSave(); // asked again meanwhile: still one save
    // The save needs frames to finish, and the limit makes one that never ends fail here instead
    // of hanging the test.
    ASSERT_TRUE(host::App::RunUntil([] { return !PanelManager::NotifiedSavePending(); }, 100));
    // DoNotifiedSave was called twice, but the generation is 1: the second request joined the save
    // already running.
    EXPECT_EQ(DataManager::NewestGeneration(), 1);
    ShownPopUps::s_lossForced = false;
    EXPECT_EQ(PrefKeys::ForceLoss.Get(), 0);
    EXPECT_NE(PrefKeys::LastSave.Get(), lastSave) << "a slot was written";
    EXPECT_FALSE(PanelManager::NotifiedSavePending());

    // With a notice in the scene the save is handed to it instead. The probe only notes what it
    // was told and saves nothing, so the save stays pending, and a later message can still take
    // the notice over.
    auto* notice = AddPanel<NoticeProbe>("Notice");
    PanelManager::DoNotifiedSave();
    EXPECT_EQ(notice->last, "save");
    EXPECT_TRUE(PanelManager::NotifiedSavePending());
    PanelManager::ShowExportingMessage();
    EXPECT_EQ(notice->last, "exporting");
}

TEST_F(DoorsTest, RequestsReachTheScenesManagerOrAreRecordedWithoutOne)
{
    // From here requests go through ScreenRequests::Post, and the installed server finds the
    // manager for them.
    ui::PanelRequestServer::Install();
    auto* notice = AddNotice();
    Bind();
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", "disk full"});
    ScreenRequest::PhoneCall sponsor;
    sponsor.callType = 2;
    sponsor.callerArg = 5;
    sponsor.arg2 = 9000;
    ScreenRequests::Post(sponsor);
    // Orientation concerns no panel, and no earlier server stands behind this one, so the request
    // is recorded instead of served.
    ScreenRequests::Post(ScreenRequest::Orientation{false});

    // The scene has no warning pop-up: the warning waits in its queue.
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::Warning>().empty());
    ASSERT_EQ(WarningPopUpList::Warnings().size(), 1u);
    EXPECT_EQ(WarningPopUpList::Warnings()[0].titleText, "SaveFailedTitle");
    ASSERT_TRUE(notice->Shown());
    EXPECT_EQ(CallOn(*notice).callerArg, 5);
    EXPECT_EQ(CallOn(*notice).arg2, 9000);
    EXPECT_EQ(ScreenRequests::RecordedOf<ScreenRequest::Orientation>().size(), 1u) << "no panel's request";
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::PhoneCall>().empty());

    // The manager goes with the scene root, so the posts below find nobody to serve them. The
    // notice was still showing a call, and its end has to clear the flag as well.
    host::Object::DestroyImmediate(root);
    EXPECT_FALSE(ShownPopUps::inPhoneCall) << "the notice went with its scene";
    ScreenRequests::Post(ScreenRequest::Warning{"Later", "text"});
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Awards, false});
    // With no scene at all the channel keeps it.
    EXPECT_EQ(ScreenRequests::RecordedOf<ScreenRequest::Warning>().size(), 1u);
    // Awards leave their mark in a flag and not only in the record, so they can be shown once a
    // scene has a screen for them.
    EXPECT_TRUE(ShownPopUps::awardsPending);
}

TEST_F(DoorsTest, WarningsOfADayReachThePlayerInTheHub)
{
    ui::PanelRequestServer::Install();
    // This test uses the real hub instead of panels built by hand. The scene has to be registered
    // before it can be loaded by name.
    GameHubScene::Register();
    host::SceneManager::LoadScene(SceneName(SceneID::Hub, true));
    // Loading is given two frames before the scene's manager is looked up.
    host::App::RunFrames(2);
    ASSERT_NE(PanelManager::Instance.Get(), nullptr);
    ScreenRequests::Post(ScreenRequest::Warning{"SaveFailedTitle", "disk full"});
    ScreenRequests::Post(ScreenRequest::Warning{"DayAdvanceFailedTitle", "DayAdvanceFailed"});
    // The cast also checks the kind: it gives null if the hub's warning pop-up were of another
    // class, and the next line then stops the test.
    auto* popUp = dynamic_cast<WarningsPopUp*>(PanelManager::Instance->GetWarningPopUp());
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->ShownTitle(), "SaveFailedTitle");
    EXPECT_TRUE(PanelManager::Instance->IsPopUpActive());
    popUp->OnDismiss();
    EXPECT_EQ(popUp->ShownTitle(), "DayAdvanceFailedTitle");
}

TEST_F(DoorsTest, RequestsOfNoPanelGoToTheServerInstalledBefore)
{
    // Counts what reaches it and answers true for the calendar strip, so that an answer coming
    // from this server can be recognised.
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
    // Two requests were posted and one arrived: loading a scene is passed on to the earlier
    // server, while the warning stays with the panels.
    EXPECT_EQ(earlier.served, 1);
    // Questions travel the same way as requests: this true comes from the earlier server, whereas
    // a pending save is answered from the panels' side.
    EXPECT_TRUE(ScreenRequests::CalendarStripActive());
    EXPECT_FALSE(ScreenRequests::NotifiedSavePending());
    AddPanel<NoticeProbe>("Notice");
    ScreenRequests::Post(ScreenRequest::NotifiedSave{});
    EXPECT_TRUE(ScreenRequests::NotifiedSavePending()) << "the day waits for the notice to save";
    ui::PanelRequestServer::Uninstall();
    // Also shows that the second Install did not take the panel server itself for the earlier one.
    EXPECT_EQ(ScreenRequests::Server(), &earlier);
    // `earlier` is local to this test, so the channel has to let go of it before it goes out of
    // scope; TearDown would come too late.
    ScreenRequests::SetServer(nullptr);
}
