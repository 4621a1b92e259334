/*
 * Posts mails into MailManager, opens them in the inbox and the mail display, and checks what the
 * user would see and what a press changes in the world. A test fills the mailbox first, then
 * brings a panel in and runs frames, and only then reads its state. The panels share one
 * navigation group, so opening one takes the place of another. The mailbox, the transfer market,
 * the user's club and the layout flag are all global, so the set-up puts them in a known state
 * before anything is posted. The greeting test needs no world and stands outside the fixture.
 */
#include "ui/HubWorld.h"
#include "support/GoldenImage.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailDecisions.h"
#include "messages/MailManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "host/ui/ScrollRect.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "screens/career/StaffSearchDataCard.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "ui/framework/ManagedScrollList.h"

#include <string>

namespace {

// Taken from __FILE__, so the golden folder is the one beside this source.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

using MT = Mail::MailType;

} // namespace

// The inbox and the mail display of a fixed small world and date, in both layouts.
class MailScreensTest : public HubWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // The parameter means portrait: false runs the landscape layout and true the portrait one.
        landscape = !GetParam();
        orientation = landscape ? "landscape" : "portrait";
        if (!landscape) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        DataManager::Landscape = landscape;
        // The target has the shape of the layout under test and is installed before any panel is
        // created. UiSystem gets a raw pointer while the fixture keeps ownership, so the backend
        // must stay alive until TearDown has uninstalled it.
        backend = std::make_unique<host::SoftwareRenderBackend>(landscape ? 960 : 540, landscape ? 540 : 960);
        host::UiSystem::Install(backend.get());
        // A fixed date, like the fixed names below, keeps the golden images the same from run to
        // run.
        MakeLeagueOfThree(host::Date(2021, 7, 12));
        World::SetMyClub(mine);
        // Bids and mails live in static state, so whatever an earlier test left there has to go
        // before this one posts its own.
        TransferMarket::HardReset();
        EmptyMessageQueues();
        mine->_clubName = "Harbour Town";
        rivalA->_clubName = "Millbrook Rovers";
        // Only the user's club and the first rival get finances and a squad. The player list test
        // reads index 11 of the rival's squad, so AddSquad has to supply at least twelve players.
        for (Club* club : {mine, rivalA}) {
            club->GetFinanceController().Initialise(club);
            AddSquad(store.world, *club, 60);
        }
        user()._firstName = "Ann";
        user()._lastName = "Lee";
        coach = &AddStaff(*mine, StaffType::Coach, 60);
        coach->_name = "Ray Dunn";
        coach->SetClub(mine);
        coach->_wage(2000);
        ourPlayer = mine->_squad._allPlayers[4];
        ourPlayer->_playerName = "Joe Hart";
        theirPlayer = rivalA->_squad._allPlayers[3];
        theirPlayer->_playerName = "Tom Keld";
        MakeScreens();
        inbox = MailBox_Panel::Create(screens->gameObject(), landscape);
        inbox->gameObject()->SetName("Inbox");
        display = MailDisplay_Panel::Create(screens->gameObject(), landscape);
        staffCard = StaffSearchDataCard::Create(screens->gameObject(), landscape);
        playerInfo = PlayerInfo_Panel::Create(screens->gameObject(), landscape, false);
        // One shared group makes these screens replace each other. The tests depend on it when
        // they expect the display to be hidden once the inbox has come in.
        PanelGroup group;
        group.m_groupID = "MainNav";
        group.m_panels = {inbox, display, staffCard, playerInfo};
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
    }

    // The world and its panels go first, while the backend is still installed. The texture and art
    // caches are static and would outlive the test, and the layout flag returns to true because a
    // portrait run would otherwise leave it false.
    void TearDown() override
    {
        HubWorld::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
        DataManager::Landscape = true;
    }

    // Adds one mail and returns it from the back of the pending list when there is a delay, else
    // from the back of the mailbox, so it relies on AddMail appending. The sender carries the
    // mailbox size before the post: the first mail comes from "Sender 0". The mail belongs to the
    // manager, so the reference must not be used after the mail is removed.
    Mail& Post(MT type, Player* p, Staff* s, Club* c, int32_t v1 = 0, std::optional<std::string> fixed = std::nullopt,
               int32_t v2 = 0, int32_t v3 = 0, int flag = 0, int delay = 0)
    {
        MailManager::AddMail(type, "Sender " + std::to_string(MailManager::MailBox().size()), 30, delay, flag, p, s, c, v1, fixed, v2, v3);
        return delay > 0 ? *MailManager::PendingMail().back() : *MailManager::MailBox().back();
    }

    // The mail is set before the panel comes in, and thirty frames then let the opening finish
    // before a test reads the parts.
    void ShowMail(Mail& mail)
    {
        display->SetMail(&mail);
        display->BringIn();
        host::App::RunFrames(30);
    }

    void BringInInbox()
    {
        inbox->BringIn();
        host::App::RunFrames(30);
    }

    // Each layout has its own image, for example inbox-500-portrait.png.
    void Expect(const std::string& name) { golden::ExpectMatchesGolden(*backend, GoldenDir(), name + "-" + orientation + ".png"); }

    // A part counts as shown only when its parents are active too. A name that finds nothing also
    // gives false, so the names must match the panel's own exactly.
    bool Shown(const char* part) const
    {
        const host::GameObject* object = display->Parts().Find(part);
        return object && object->activeInHierarchy();
    }
    // The part must exist and carry a Text, since the result is used without a check.
    std::string TextOf(const char* part) const { return display->Parts().Get<host::Text>(part)->text(); }

    bool landscape = true;
    std::string orientation;
    std::unique_ptr<host::SoftwareRenderBackend> backend;
    // The world owns the panels, the coach and the players. These pointers are only valid between
    // SetUp and TearDown.
    MailBox_Panel* inbox = nullptr;
    MailDisplay_Panel* display = nullptr;
    StaffSearchDataCard* staffCard = nullptr;
    PlayerInfo_Panel* playerInfo = nullptr;
    Staff* coach = nullptr;
    Player* ourPlayer = nullptr;
    Player* theirPlayer = nullptr;
};

// ---- The inbox.

TEST_P(MailScreensTest, InboxListsNewestFirstWithoutFutureMails)
{
    // The mails differ only in date and in the order of posting. The older one is set back a day,
    // the next two share today's date, so the one posted later must come first, and the last lies
    // two days ahead and must be missing. The dates are changed before the inbox opens and gathers
    // its list.
    Mail& older = Post(MT::PlayerUnwell, ourPlayer, nullptr, nullptr, 0, "flu", 0, 0, -1);
    older._appearDate = DateManager::gameDate.AddDays(-1);
    Mail& first = Post(MT::PlayerUnwell, ourPlayer, nullptr, nullptr, 0, "flu", 0, 0, -1);
    Mail& second = Post(MT::PlayerUnwell, ourPlayer, nullptr, nullptr, 0, "flu", 0, 0, -1);
    Mail& future = Post(MT::PlayerUnwell, ourPlayer, nullptr, nullptr, 0, "flu", 0, 0, -1);
    future._appearDate = DateManager::gameDate.AddDays(2);
    BringInInbox();
    EXPECT_EQ(inbox->Listed(), (std::vector<Mail*>{&second, &first, &older}));
}

TEST_P(MailScreensTest, ReadMarksShowAfterTheMailWasOpened)
{
    Mail& mail = Post(MT::PlayerUnwell, ourPlayer, nullptr, nullptr, 0, "flu", 0, 0, -1);
    BringInInbox();
    const host::GameObject* row = inbox->List()->Row(0)->gameObject();
    EXPECT_TRUE(row->GetComponent<EmailEntry>()->_actionNeededIcon->activeSelf());
    ShowMail(mail);
    // The mail was posted with a flag of -1. Showing it leaves -2 here, and the icon in its row
    // goes out with that change.
    EXPECT_EQ(mail._requiresAction, -2);
    BringInInbox();
    // The row is fetched again, so the check does not depend on the list keeping the same object
    // for this mail.
    EXPECT_FALSE(inbox->List()->Row(0)->GetComponent<EmailEntry>()->_actionNeededIcon->activeSelf());
    EXPECT_TRUE(mail.GetRead());
}

TEST_P(MailScreensTest, HandedAMailTheInboxOpensIt)
{
    Mail& mail = Post(MT::TransferOfferReceived1, ourPlayer, nullptr, rivalA, 500000, std::nullopt, 3000, 1);
    // Only the id is handed over, before the inbox comes in. The display is never touched by the
    // test, so its being open is the inbox's own doing.
    inbox->SetMailOnLoad(mail._mailID);
    BringInInbox();
    EXPECT_TRUE(display->IsActive());
    EXPECT_EQ(display->GetMail(), &mail);
}

// The inbox pools its rows: five hundred mails never make five hundred rows.
TEST_P(MailScreensTest, FiveHundredMailsScrollThroughAPoolOfRows)
{
    // Odd and even mails have different types, so the reused rows have to switch between the two.
    // Listed counts mails, all 500 of them, while Count below gives the row objects.
    for (int i = 0; i < 500; ++i) Post(i % 2 ? MT::PlayerUnwell : MT::TransferOfferReceived1, ourPlayer, nullptr, rivalA, 1000 * i, "flu");
    BringInInbox();
    EXPECT_EQ(inbox->Listed().size(), 500u);
    EXPECT_LT(inbox->List()->Count(), 20);
    Expect("inbox-500");
}

TEST_P(MailScreensTest, EmptyInboxSaysSo)
{
    BringInInbox();
    EXPECT_TRUE(inbox->Listed().empty());
    EXPECT_TRUE(inbox->Parts().Find("Inbox Empty")->activeSelf());
    Expect("inbox-empty");
}

// A mail removed while the display held it: the inbox selects nothing and the display lets go.
TEST_P(MailScreensTest, TheDisplayNeverHoldsARemovedMail)
{
    Mail& mail = Post(MT::TransferOfferReceived1, ourPlayer, nullptr, rivalA, 500000, std::nullopt, 3000, 1);
    ShowMail(mail);
    // The display points at the mail being removed, so its pointer must be null before OnAccept
    // runs.
    MailManager::ClearMail(true);
    EXPECT_EQ(display->GetMail(), nullptr);
    // Accepting without a mail must do nothing: the offer is not carried out, and the player is
    // still at the user's club below.
    display->OnAccept();
    BringInInbox();
    EXPECT_TRUE(inbox->Listed().empty());
    EXPECT_EQ(ourPlayer->GetClub(), mine);
}

// ---- The mail display.

TEST_P(MailScreensTest, TheLetterFrameAndButtons)
{
    // The opening uses the first name alone while the To line has both names. This mail shows
    // neither button.
    Mail& info = Post(MT::UpgradeSeatingConfirmed, nullptr, nullptr, nullptr, 500, std::nullopt, 0, 3, -1);
    ShowMail(info);
    EXPECT_EQ(TextOf("Mail Recipient"), host::Localisation::Get("Dear") + " Ann");
    EXPECT_EQ(TextOf("Mail To"), "Ann Lee");
    EXPECT_FALSE(Shown("Mail Left") || Shown("Mail Right"));

    // One caption: the right button alone, which answers.
    Mail& scout = Post(MT::ScoutPlayerRecommend, theirPlayer, nullptr, nullptr);
    ShowMail(scout);
    EXPECT_FALSE(Shown("Mail Left"));
    EXPECT_TRUE(Shown("Mail Right"));

    // Setting no mail hides the letter but keeps the last mail, whereas removal from the mailbox
    // makes GetMail return null.
    display->SetMail(nullptr);
    EXPECT_FALSE(Shown("Mail Letter"));
    EXPECT_EQ(display->GetMail(), &scout);
}

// The opening takes the first name as typed, the last name when there is no first name, and greets
// the quick start's "New Manager" by his post rather than as "New".
TEST(MailGreetingTest, FirstNameOrAStandIn)
{
    struct Case {
        const char* first;
        const char* last;
        // Null stands for the bare opening, with neither a name nor a space after it.
        const char* greeted;
    };
    // "New" with "Lee" shows that the exception needs both names: a user whose first name is New
    // is still greeted by it.
    const Case cases[] = {
        {"Ann", "Lee", "Ann"},           {"Mary Ann", "van Dijk", "Mary Ann"}, {"", "Lee", "Lee"},
        {"Ann", "", "Ann"},              {"New", "Manager", "Manager"},       {"New", "Lee", "New"},
        {"", "", nullptr},
    };
    const std::string dear = host::Localisation::Get("Dear");
    for (const Case& c : cases) {
        TRVUser user;
        user._firstName = c.first;
        user._lastName = c.last;
        EXPECT_EQ(MailDisplay_Panel::Greeting(&user), c.greeted ? dear + " " + c.greeted : dear) << c.first << "/" << c.last;
    }
    // No user at all gets the same bare opening as a user with two empty names.
    EXPECT_EQ(MailDisplay_Panel::Greeting(nullptr), dear);
}

// The inbox fills the display before bringing it in: the captions must be the new mail's, not
// those of the mail shown last.
TEST_P(MailScreensTest, AMailSetWhileTheDisplayIsHiddenGetsItsOwnCaptions)
{
    ShowMail(Post(MT::ScoutPlayerRecommend, theirPlayer, nullptr, nullptr));
    BringInInbox();
    // The test means nothing unless the display is really hidden at the moment the next mail is
    // set.
    ASSERT_FALSE(display->gameObject()->activeInHierarchy());
    display->SetMail(&Post(MT::WageBudgetIncreaseRequest, nullptr, nullptr, mine, 100, std::nullopt, 200, 0));
    display->BringIn();
    host::App::RunFrames(30);
    // The caption is a Text below the button, so it is searched for among the children and not by
    // a part name of its own.
    auto caption = [this](const char* button) { return display->Parts().Find(button)->GetComponentInChildren<host::Text>()->text(); };
    EXPECT_EQ(caption("Mail Left"), host::Localisation::Get("Decline"));
    EXPECT_EQ(caption("Mail Right"), host::Localisation::Get("PROCEED"));
}

TEST_P(MailScreensTest, PullingOutOfAContractTalkClearsTheBidAndGoesBackToTheInbox)
{
    // The bid must be open beforehand, or its absence at the end would prove nothing.
    TransferMarket::PlayerTransferBidMade(*theirPlayer, 900000, true, true);
    PlayerBidState state = PlayerBidState::none;
    ASSERT_TRUE(TransferMarket::IsPlayerBidOpen(*theirPlayer, state));
    BringInInbox();
    Mail& mail = Post(MT::ContractOfferInterested, theirPlayer, nullptr, rivalA);
    ShowMail(mail);
    // Going back from this type of mail pulls out of the talks. It also empties the mailbox, so
    // the mail reference must not be read after this call.
    display->OnBack();
    host::App::RunFrames(30);
    EXPECT_FALSE(TransferMarket::IsPlayerBidOpen(*theirPlayer, state));
    EXPECT_TRUE(MailManager::MailBox().empty());
    EXPECT_TRUE(inbox->IsActive());
    EXPECT_EQ(display->GetMail(), nullptr);
}

TEST_P(MailScreensTest, ComparisonShowsTheCardAndTheBestFiveAndShrinks)
{
    // Everyone is set to 40, then indexes 1 to 7 get 50 to 56. The best five are therefore 56 down
    // to 52, and 51, 50 and the forties must not appear.
    std::vector<Player*>& squad = mine->_squad._allPlayers;
    for (Player* p : squad) p->_overall = 40.0f;
    for (size_t i = 0; i < 7; ++i) squad[i + 1]->_overall = 50.0f + static_cast<float>(i);
    theirPlayer->_position = PlayingPosition::CM;
    ShowMail(Post(MT::ManagerSigningReq1stString, theirPlayer, nullptr, nullptr));
    EXPECT_TRUE(Shown("Mail Card")) << "the player's card beside his rivals in the squad";
    EXPECT_EQ(TextOf("Card Name"), theirPlayer->_playerName);
    const std::vector<std::string> rows = display->RowTexts();
    ASSERT_EQ(rows.size(), 5u) << "the best five";
    EXPECT_NE(rows[0].find("56"), std::string::npos);
    EXPECT_NE(rows[4].find("52"), std::string::npos);

    // Only indexes 0 to 2 keep their positions, which leaves two rivals to compare. The list must
    // shrink to two rows and keep none of the five shown before.
    for (size_t i = 3; i < squad.size(); ++i) squad[i]->_position = PlayingPosition::CB;
    ShowMail(Post(MT::ManagerSigningReq1stString, theirPlayer, nullptr, nullptr));
    EXPECT_EQ(display->RowTexts().size(), 2u);
    EXPECT_FALSE(host::GameObject::Find("Mail List Row 0")) << "the comparison's rows open nothing";
}

TEST_P(MailScreensTest, StaffListRowsKeepTheirPlacesAndOpenTheCard)
{
    Staff& first = AddStaff(*rivalA, StaffType::Coach, 50);
    Staff& last = AddStaff(*rivalA, StaffType::Coach, 55);
    first._name = "Al Bee";
    last._name = "Cy Dee";
    // Two real ids with an empty entry and an unreadable one between them, in the form "7,,x,8".
    // The entries that name nobody keep an empty row, so the last applicant sits in row 3 and not
    // in row 1.
    const std::string list = std::to_string(first._staffID) + ",,x," + std::to_string(last._staffID);
    ShowMail(Post(MT::MultipleStaffJobApply, nullptr, coach, nullptr, 0, list));
    const std::vector<std::string> rows = display->RowTexts();
    ASSERT_EQ(rows.size(), 4u);
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // row begins with the name.
    EXPECT_EQ(rows[0].rfind(first._name, 0), 0u);
    EXPECT_TRUE(rows[1].empty() && rows[2].empty());
    EXPECT_EQ(rows[3].rfind(last._name, 0), 0u);
    // The step from row 0 to row 1 measures one row. Row 3 must lie three such steps from row 0,
    // which shows that the empty rows take up their full height.
    const float gap = host::RectTransform::Of(host::GameObject::Find("Mail List Row 0"))->WorldRect().y -
                      host::RectTransform::Of(host::GameObject::Find("Mail List Row 1"))->WorldRect().y;
    EXPECT_NEAR(host::RectTransform::Of(host::GameObject::Find("Mail List Row 0"))->WorldRect().y -
                    host::RectTransform::Of(host::GameObject::Find("Mail List Row 3"))->WorldRect().y,
                3 * gap, 1.0f);

    host::GameObject::Find("Mail List Row 3")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_TRUE(staffCard->IsActive());
    EXPECT_EQ(staffCard->staffMember, &last);
}

// Every listed player of another club gets a row, however many, and his row opens his screen.
TEST_P(MailScreensTest, PlayerListRowsListEveryoneAndOpenThePlayer)
{
    // Our own player comes first and twelve of the rival's follow, thirteen entries in all. His
    // row stays empty, so the rival's player at index 11 is found in row 12.
    std::string list = std::to_string(ourPlayer->_pID);
    for (size_t i = 0; i < 12; ++i) list += "," + std::to_string(rivalA->_squad._allPlayers[i]->_pID);
    for (MT type : {MT::TransferTargets, MT::AgentPlayerOffers, MT::AgentplayersExpiring, MT::AgentplayersUnhappy}) {
        SCOPED_TRACE(static_cast<int>(type));
        ShowMail(Post(type, nullptr, nullptr, rivalA, 0, list));
        const std::vector<std::string> rows = display->RowTexts();
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_TRUE(rows[0].empty()) << "our own player is left out";
        EXPECT_EQ(rows[12].rfind(rivalA->_squad._allPlayers[11]->_playerName, 0), 0u);
    }
    // Row 12 is the last one, so the list is scrolled to its end and given a few frames before the
    // row is pressed. The display still shows the mail of the loop's last type.
    display->Parts().Find("Mail Body List")->GetComponent<host::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    host::App::RunFrames(5);
    host::GameObject::Find("Mail List Row 12")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(30);
    EXPECT_TRUE(playerInfo->IsActive());
    EXPECT_EQ(playerInfo->GetPlayer(), rivalA->_squad._allPlayers[11]);
}

TEST_P(MailScreensTest, ALoanedPlayersCardNamesHisClub)
{
    theirPlayer->_transferState = Player::kOnLoan;
    ShowMail(Post(MT::LoanPlayerAgreed, theirPlayer, nullptr, rivalA, 10));
    EXPECT_EQ(TextOf("Card Line 1"), Utils::StringFormat(host::Localisation::Get("OnLoanTo"), rivalA->_clubName));
}

// The listed types, each as the user first meets it.
TEST_P(MailScreensTest, MailDisplayGoldens)
{
    Staff& applicant = AddStaff(*rivalA, StaffType::Coach, 66);
    applicant._name = "Lou Vance";
    const std::string players = std::to_string(theirPlayer->_pID) + "," + std::to_string(rivalA->_squad._allPlayers[0]->_pID);
    struct Case {
        MT type;
        std::function<Mail&()> post;
    };
    // Each mail is posted only when the loop reaches it. The lambdas must name Mail& as their
    // return type, because a deduced one would be a copy and not the mail in the mailbox. They
    // capture locals by reference, so they may only run inside this test.
    const std::vector<Case> cases = {
        {MT::TransferOfferReceived1, [&]() -> Mail& { return Post(MT::TransferOfferReceived1, ourPlayer, nullptr, rivalA, 750000, std::nullopt, 4000, 1); }},
        {MT::ManagerSigningReq1stString, [&]() -> Mail& { return Post(MT::ManagerSigningReq1stString, theirPlayer, nullptr, nullptr); }},
        {MT::StaffApproachRequest, [&]() -> Mail& { return Post(MT::StaffApproachRequest, nullptr, coach, rivalA, 20000, std::nullopt, 2500); }},
        {MT::LoanEnquiryPlayer, [&]() -> Mail& { return Post(MT::LoanEnquiryPlayer, ourPlayer, nullptr, rivalA, 0, std::nullopt, 1500); }},
        {MT::MultipleStaffJobApply, [&]() -> Mail& { return Post(MT::MultipleStaffJobApply, nullptr, coach, nullptr, 0, std::to_string(applicant._staffID)); }},
        {MT::TransferTargets, [&]() -> Mail& { return Post(MT::TransferTargets, nullptr, nullptr, rivalA, 0, players); }},
        {MT::SponsorRenewal, [&]() -> Mail& { return Post(MT::SponsorRenewal, nullptr, nullptr, mine, 0, std::nullopt, 5000, 2); }},
        {MT::SpecialistRehab, [&]() -> Mail& { return Post(MT::SpecialistRehab, nullptr, nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Mail& mail = c.post();
        ShowMail(mail);
        // The image is named after the number of the mail type, so renumbering MailType would look
        // for other files.
        Expect("mail-display-" + std::to_string(static_cast<int>(c.type)));
    }
}

// The suffixes must agree with SetUp, where a true parameter turns landscape off.
INSTANTIATE_TEST_SUITE_P(Orientations, MailScreensTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
