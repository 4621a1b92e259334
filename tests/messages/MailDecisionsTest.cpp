/*
 * Tests what a mail shows and what answering it does. Show turns a mail and its records into
 * captions, body, fills and a view, Open marks it read, and Press carries out an answer, returning
 * what the screen should do next while changing clubs, players, budgets and mailbox. Tests deliver
 * a mail through Post, call one of these and check both the returned value and the effects.
 * Mailbox, date and career are shared by the cases of a test, so loops that count mails empty the
 * queues in between. A pressed mail may be gone, so it is read afterwards only where it is known
 * to be kept.
 */
#include "messages/MailDecisions.h"

#include "markets/MarketWorld.h"
#include "markets/negotiation/AgentTerms.h"
#include "model/SponsorshipType.h"
#include "messages/MessageTexts.h"
#include "messages/Newspaper.h"
#include "model/UserMessageData.h"
#include "simulation/SponsorshipManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Button = MailDecisions::Button;
using Ending = MailDecisions::Ending;
using MailScreen = MailDecisions::MailScreen;
using View = MailDecisions::View;
using MT = Mail::MailType;

// The five numbers a mail can carry. Their meaning depends on the type, for instance fee, wage and
// kind for a bid.
struct Values {
    int32_t v1 = 0;
    int32_t v2 = 0;
    int32_t v3 = 0;
    int32_t v4 = 0;
    int32_t v5 = 0;
};

class MailDecisionsTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        // Texts come back as their keys, so the expected captions do not depend on a language.
        MessageTexts::Localise = [](const std::string& key) { return key; };
        MailDecisions::HardReset();
        bidder = clubs[1];
        // The first of the squad; SquadOf removes from the back, so he stays when it is cut down.
        player = myClub->_squad._allPlayers.front();
        StartCareer(user(), myClub);
        user()._firstName = "Ann";
        user()._lastName = "Lee";
        otherStaff = &AddStaff(*bidder, StaffType::Coach, 60);
        myStaff = &AddStaff(*myClub, StaffType::Coach, 60);
        myStaff->_currentClub = myClub;
        otherStaff->_currentClub = bidder;
    }

    void TearDown() override
    {
        // Both are global and would outlive the fixture, so they are cleared before the world
        // goes.
        MessageTexts::Localise = nullptr;
        GameController::Instance = nullptr;
        MarketWorld::TearDown();
    }

    // A delivered mail of the type about the records given.
    Mail& Post(MT type, Player* p, Staff* s, Club* c, Values v = {}, std::optional<std::string> fixed = std::nullopt, int flag = 0)
    {
        // The fixed text stands between the first and second value in this call, so the numbers
        // are not passed in one run.
        MailManager::AddMail(type, "Sender", 30, 0, flag, p, s, c, v.v1, fixed, v.v2, v.v3, v.v4, v.v5);
        // The newest mail is the one just added. The reference holds only until the mail is
        // removed, which pressing a button can do.
        return *MailManager::MailBox().back();
    }

    // Compares addresses without looking into the mail, so it can be asked about one that has been
    // removed.
    bool InMailbox(const Mail* mail) const
    {
        for (const auto& m : MailManager::MailBox())
            if (m.get() == mail) return true;
        return false;
    }

    // The user's squad cut down (or the bidder's players moved over) to n players.
    void SquadOf(int n)
    {
        auto& squad = myClub->_squad._allPlayers;
        while (static_cast<int>(squad.size()) > n) {
            Player* extra = squad.back();
            // Taken off the list first and then released, so he ends up without a club.
            squad.pop_back();
            extra->SetClub(nullptr);
        }
        while (static_cast<int>(squad.size()) < n) MakePlayer(myClub, PlayingPosition::CM, 60);
    }

    // Gives every player the same overall and has the rating worked out anew, so that tests can
    // set how far apart two clubs are.
    static void RateClub(Club& club, float overall)
    {
        for (Player* p : club._squad._allPlayers) p->_overall = overall;
        club.UpdateClubRating();
    }

    // Counts mails still waiting for a later day as well, on which the test of the improved bid
    // relies.
    static int Count(MT type) { return static_cast<int>(MailsOfType(type).size()); }

    Club* bidder = nullptr;
    Player* player = nullptr;
    Staff* otherStaff = nullptr;
    Staff* myStaff = nullptr;
};

// ---- The table.

struct Captions {
    // No value means no button on that side.
    std::optional<std::string> left;
    std::optional<std::string> right;
};

// Expected captions by type number. Type 6, for example, has only a right button. A type not
// listed here must show no button at all.
const std::map<int, Captions>& ButtonedTypes()
{
    static const std::map<int, Captions> types = {
        {6, {{}, "ViewPhysioReport"}},       {27, {"BackToInbox", "ViewProfile"}}, {28, {{}, "ViewProfile"}},
        {39, {"Decline", "ViewProfile"}},    {40, {"Decline", "ViewProfile"}},     {41, {"Decline", "ViewProfile"}},
        {42, {"Decline", "ViewProfile"}},    {47, {{}, "ViewProfile"}},            {48, {"BackToInbox", "ViewProfile"}},
        {50, {"Decline", "ViewProfile"}},    {51, {"Decline", "ViewProfile"}},     {52, {"BackToInbox", "ViewProfile"}},
        {53, {"BackToInbox", "ViewProfile"}}, {54, {"Decline", "ViewProfile"}},    {156, {"Reject", "Accept"}},
        {157, {"Reject", "Accept"}},         {158, {"Reject", "Accept"}},          {163, {"Reject", "Accept"}},
        {166, {"Discuss Loan", "Accept"}},   {171, {{}, "ViewProfile"}},           {177, {"Decline", "Accept"}},
        {179, {"BackToInbox", "ViewProfile"}}, {180, {"BackToInbox", "ViewProfile"}}, {184, {{}, "MakeNewOffer"}},
        {185, {"Reject", "Accept"}},         {189, {"BackToInbox", "ViewProfile"}}, {195, {"BackToInbox", "ViewProfile"}},
        {202, {"BackToInbox", "ViewProfile"}}, {204, {"Reject", "Accept"}},        {207, {"PullOut", "ViewProfile"}},
        {209, {"PullOut", "MakeOffer"}},     {214, {"RefusePermission", "GrantPermission"}},
        {215, {"RefusePermission", "GrantPermission"}}, {220, {"BackToInbox", "ViewProfile"}},
        {227, {"Delete", "ViewProfile"}},    {228, {"Delete", "ViewProfile"}},     {237, {"Reject", "Accept"}},
        {239, {"NegotiateOffer", "Accept"}}, {240, {"NegotiateOffer", "Accept"}},  {241, {"Reject", "Accept"}},
        {249, {"Decline", "PROCEED"}},       {251, {"Decline", "PROCEED"}},        {259, {"Decline", "FindOutMore"}},
        {260, {"Decline", "FindOutMore"}},   {261, {"Decline", "FindOutMore"}},    {262, {"Decline", "FindOutMore"}},
        {263, {"Decline", "FindOutMore"}},   {266, {{}, "ViewProfile"}},           {272, {"Delete", "EH_Fixtures"}},
        {275, {"Decline", "AGREE"}},         {279, {"Decline", "Accept"}},         {280, {"Decline", "Accept"}},
        {281, {"Decline", "Accept"}},        {284, {"Decline", "Accept"}},         {286, {"Decline", "Accept"}},
        {287, {"Decline", "ViewProfile"}},   {288, {"Decline", "FindOutMore"}},    {289, {"Decline", "ViewProfile"}},
        {290, {{}, "Club Finances"}},        {291, {"ButtonOkay", "Accept"}},      {294, {{}, "View Jobs"}},
        {297, {"Decline", "AGREE"}},         {302, {"Reject", "Accept"}},          {313, {"Decline", "AGREE"}},
        {315, {"BackToInbox", "View Squad"}}, {316, {"Decline", "Accept"}},        {335, {"BackToInbox", "View Squad"}},
        {336, {"BackToInbox", "View Squad"}}, {337, {"BackToInbox", "View Squad"}}, {339, {"ButtonOkay", "ViewOffers"}},
        {340, {{}, "ViewDetails"}},          {341, {"Reject", "Accept"}},
    };
    return types;
}

// Types expected to show just their plain body. A type in neither this set nor the table above has
// no buttons, but is not a fallback either.
std::set<int> FallbackTypes()
{
    std::set<int> types = {3, 10, 20, 23, 24, 26, 49, 55, 110, 111, 118, 119, 125, 127, 129, 151, 152, 155, 162, 164, 168,
                           172, 173, 176, 181, 182, 198, 199, 201, 205, 208, 213, 221, 224, 225, 226, 229, 235, 236, 250};
    // Both ends of a range are included: 12 to 18 adds seven types.
    for (auto [from, to] : {std::pair{12, 18}, {29, 38}, {43, 46}, {57, 60}, {68, 78}, {80, 105}, {113, 115}, {132, 140}, {142, 149}})
        for (int t = from; t <= to; ++t) types.insert(t);
    return types;
}

// Every type with all its records at hand: the buttons are those of its entry, and the types
// without an entry show their plain body with no button.
TEST_F(MailDecisionsTest, EveryTypeShowsItsCaptionsAndTheFallbackTypesNone)
{
    Fixture& fixture = AddFixture("L0", *myClub, *bidder, DateManager::gameDate.AddDays(3));
    const std::set<int> fallback = FallbackTypes();
    for (int t = 0; t <= 341; ++t) {
        SCOPED_TRACE(t);
        // The fixture's id fills the first three values, so a type that looks up a match finds it
        // in whichever of them it reads.
        Mail& mail = Post(static_cast<MT>(t), player, myStaff, bidder, {fixture._gameID, fixture._gameID, fixture._gameID, 2024, 3}, "1,2");
        const MailDecisions::Shown shown = MailDecisions::Show(mail);
        const auto buttoned = ButtonedTypes().find(t);
        if (buttoned != ButtonedTypes().end()) {
            EXPECT_EQ(shown.left, buttoned->second.left);
            EXPECT_EQ(shown.right, buttoned->second.right);
        } else {
            EXPECT_FALSE(shown.left || shown.right);
        }
        EXPECT_EQ(shown.fallback, fallback.count(t) == 1);
        if (shown.fallback) {
            // The fallback body is the type's text with nothing filled in.
            EXPECT_EQ(shown.body, Mail::GetBody(static_cast<MT>(t), std::vector<std::string>{}));
        }
        // Removed on each pass, so 342 mails do not pile up in the box.
        MailManager::DestroyMail(&mail);
    }
}

TEST_F(MailDecisionsTest, BodyTextsAndViewsFollowTheTable)
{
    struct Case {
        MT type;
        View view;
        std::vector<std::string> fills;
    };
    player->_potential = 79.5f;
    // The expected fills follow from the values set in the loop. A weekly sponsor amount of 1
    // shows as 52 a year, and a term of 0 as \"0\"; naming rights ending in 2024 show the season
    // 2023/2024.
    const std::vector<Case> cases = {
        {MT::TransferOfferReceived1, View::PlayerCard, {bidder->_clubName, Utils::GetFormattedCurrency(static_cast<int64_t>(AgentTerms::RoundTransferFee(TransferMarket::GetTransferNegotiationPayement(156, 1234567, 1))))}},
        {MT::StaffApproachRequest, View::StaffCard, {myStaff->_name, Utils::GetFormattedCurrency(int64_t(1234567))}},
        {MT::PotentialReport, View::PlayerCard, {player->_playerName, "PlayerWillDevelopIntoPlayerCapableHighestLevel"}},
        {MT::SponsorOfferYesOrNo, View::Sponsor, {Utils::GetFormattedCurrency(int64_t(52)), "0"}},
        {MT::NamingRightsOffer, View::Sponsor, {Utils::GetFormattedCurrency(int64_t(1234567)), "2023/2024", SponsorshipManager::GetSponsorName(1234567)}},
        {MT::CampaignReport, View::Text, {"", "2,024"}},
        {MT::MultipleStaffJobApply, View::StaffList, {Utils::GetRoleString(StaffType::Coach)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // 327 has campaign 5 (none) and 2,024 units; 286 ends in 2024.
        Values v{1234567, 1, 1, 0, 0};
        // Campaign 5 does not exist, so its name is empty, while the 2,024 units still appear,
        // with a thousands separator.
        if (c.type == MT::CampaignReport) v = {5, 2024};
        if (c.type == MT::NamingRightsOffer) v = {1234567, 1234567, 2024};
        Mail& mail = Post(c.type, player, myStaff, bidder, v);
        const MailDecisions::Shown shown = MailDecisions::Show(mail);
        EXPECT_EQ(shown.view, c.view);
        EXPECT_EQ(shown.fills, c.fills);
    }
}

// A sponsor's offer beside what the user's own board expects a year of that kind, whichever club
// the mail names.
TEST_F(MailDecisionsTest, ASponsorOfferShowsTheUsersBoardsYearlyExpectation)
{
    // The board's figure is weekly and the mail shows a year of 52 weeks. It is taken for kind 1,
    // the first value of the mails below.
    const int64_t expected = static_cast<int64_t>(static_cast<double>(myClub->GetFinanceController().GetBoardExpectations(1)) * 52.0);
    // With an expectation of 0 the last check would hold for the wrong club too.
    ASSERT_GT(expected, 0);
    for (MT type : {MT::SponsorOfferGood, MT::SponsorOfferNotGood}) {
        // The mail names the bidder on purpose, to show that his board is not the one asked.
        Mail& mail = Post(type, nullptr, nullptr, bidder, {1, 1234567, 1000, 3});
        const MailDecisions::Shown shown = MailDecisions::Show(mail);
        ASSERT_EQ(shown.fills.size(), 4u) << static_cast<int>(type);
        // The third value is the weekly offer: 1,000 times 52 gives 52,000.
        EXPECT_EQ(shown.fills[1], Utils::GetFormattedCurrency(int64_t(52000)));
        EXPECT_EQ(shown.fills[3], Utils::GetFormattedCurrency(expected));
    }
}

// The potential bands: above 79 the highest, exactly 79 the next, 49 and below the last.
TEST_F(MailDecisionsTest, PotentialReportBands)
{
    for (const auto& [potential, key] : {std::pair{79.5f, "PlayerWillDevelopIntoPlayerCapableHighestLevel"},
                                         {79.0f, "PlayerWillDevelopIntoGoodPlayer"},
                                         {49.0f, "PlayerWillStruggle"}}) {
        player->_potential = potential;
        Mail& mail = Post(MT::PotentialReport, player, nullptr, nullptr);
        EXPECT_EQ(MailDecisions::Show(mail).fills.at(1), key) << potential;
    }
}

// The mark tells what a mail still needs: 0 waits for a decision, -1 is still to be read, -2 is
// done. Opening turns -1 into -2 and leaves a decision at 0. A scout's recommendation needs two
// openings, going from 0 to -1 and then to -2, though it counts as read after the first.
TEST_F(MailDecisionsTest, OpeningReadsTheMailAndTheScoutReportKeepsItsMark)
{
    Mail& toRead = Post(MT::PlayerUnwell, player, nullptr, nullptr, {}, std::nullopt, -1);
    Mail& decision = Post(MT::TransferOfferReceived1, player, nullptr, bidder, {}, std::nullopt, 0);
    Mail& scout = Post(MT::ScoutPlayerRecommend, player, nullptr, nullptr, {}, std::nullopt, 0);
    for (Mail* m : {&toRead, &decision, &scout}) MailDecisions::Open(*m);
    EXPECT_EQ(toRead._requiresAction, -2);
    EXPECT_EQ(decision._requiresAction, 0);
    EXPECT_EQ(scout._requiresAction, -1);
    EXPECT_TRUE(scout.GetRead());
    MailDecisions::Open(scout);
    EXPECT_EQ(scout._requiresAction, -2);
}

// Records that are gone: the plain body and no button, never a card of nothing.
TEST_F(MailDecisionsTest, MissingRecordsGiveTheFallback)
{
    EXPECT_TRUE(MailDecisions::Show(Post(MT::TransferAgreePayement, nullptr, nullptr, bidder)).fallback);
    EXPECT_TRUE(MailDecisions::Show(Post(MT::ContractOfferInviteBetterOffer, nullptr, nullptr, bidder)).fallback);
    // The second value names a match that does not exist, so the draw has nothing to show.
    EXPECT_TRUE(MailDecisions::Show(Post(MT::CupDraw, nullptr, nullptr, bidder, {1, 999})).fallback);
    EXPECT_TRUE(MailDecisions::Show(Post(MT::LoanPlayerAgreed, nullptr, nullptr, bidder)).fallback);
    // The player is there this time; it is the user's own club that is gone.
    World::SetMyClub(nullptr);
    EXPECT_TRUE(MailDecisions::Show(Post(MT::ManagerSigningReq1stString, player, nullptr, nullptr)).fallback);
    // A suspension whose player is gone shows the letter with an empty body.
    const MailDecisions::Shown suspended = MailDecisions::Show(Post(MT::PlayerSuspended, nullptr, nullptr, nullptr));
    EXPECT_FALSE(suspended.fallback);
    EXPECT_EQ(suspended.body, "");
}

TEST_F(MailDecisionsTest, OddValuesGiveTheOtherText)
{
    // Tournament 9999 is unknown: the two texts taken from it are empty, but the mail is still
    // built.
    const MailDecisions::Shown unknownTournament = MailDecisions::Show(Post(MT::SquadAnnounced, nullptr, nullptr, nullptr, {9999, 7}));
    EXPECT_EQ(unknownTournament.fills.at(0), "");
    EXPECT_EQ(unknownTournament.fills.at(2), "");
    const MailDecisions::Shown months = MailDecisions::Show(Post(MT::ManagerAgreeLoan, player, nullptr, bidder, {100, 2}));
    DateManager::SetDate(host::Date(2021, 11, 10));
    // The shown number of months changes with today's date. It is 3 in November and 0 in February,
    // which fits a count up to February across the turn of the year.
    EXPECT_EQ(MailDecisions::Show(Post(MT::ManagerAgreeLoan, player, nullptr, bidder, {100, 2})).fills.at(2), "3");
    DateManager::SetDate(host::Date(2021, 2, 10));
    EXPECT_EQ(MailDecisions::Show(Post(MT::ManagerAgreeLoan, player, nullptr, bidder, {100, 2})).fills.at(2), "0");
    EXPECT_EQ(months.view, View::PlayerAndClub);
}

// An empty or unreadable piece of a list keeps its place as an item without value, so the others
// do not move up.
TEST_F(MailDecisionsTest, ListItemsKeepTheirPlacesAndRoleTextsComeInPositionOrder)
{
    const std::vector<std::optional<int32_t>> items = MailDecisions::ListItems("12,,x,40");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], 12);
    EXPECT_FALSE(items[1] || items[2]);
    EXPECT_EQ(items[3], 40);
    // Too large for 32 bits, whose highest value is 2,147,483,647, so it counts as unreadable and
    // does not wrap around.
    EXPECT_FALSE(MailDecisions::ListItems("99999999999")[0]);

    Player& cf = MakePlayer(bidder, PlayingPosition::CF, 60);
    Player& gk = MakePlayer(bidder, PlayingPosition::GK, 60);
    Player& gk2 = MakePlayer(bidder, PlayingPosition::GK, 60);
    const std::string list = std::to_string(cf._pID) + "," + std::to_string(gk._pID) + ",bad," + std::to_string(gk2._pID);
    // The striker comes first in the list, but roles follow position order. The two keepers give
    // one entry, and the bad piece is skipped.
    EXPECT_EQ(MailDecisions::GetRoleStringFromPlayerList(list),
              Player::GetExactRoleString(PlayingPosition::GK) + ", " + Player::GetExactRoleString(PlayingPosition::CF));
    EXPECT_EQ(MailDecisions::GetRoleStringFromPlayerList(",x,"), "");
}

// ---- Answers shared by several groups.

TEST_F(MailDecisionsTest, AnsweringMarksTheMailAndEndsAsItsReactionSays)
{
    struct Case {
        MT type;
        Button button;
        Ending ending;
        MailScreen opens;
        bool kept;
    };
    const std::vector<Case> cases = {
        {MT::ContractOfferInterested, Button::Right, Ending::Stay, MailScreen::PlayerCard, true},
        {MT::ContractOfferInterested, Button::Left, Ending::RemoveAndBackToInbox, MailScreen::None, false},
        {MT::ScoutYouthPlayerRecommend2, Button::Left, Ending::BackToInbox, MailScreen::None, true},
        {MT::ManagerNoPlayerDealRequest_EmailB, Button::Left, Ending::RemoveAndBackToInbox, MailScreen::None, false},
        {MT::PlayerWantsToEndCareerWithClub, Button::Left, Ending::InboxOnly, MailScreen::None, true},
        {MT::EndOfYearFinance, Button::Right, Ending::Stay, MailScreen::FinancialBreakdown, true},
        {MT::LoanOffers, Button::Right, Ending::Stay, MailScreen::LoanOffers, true},
        {MT::TransferTargets, Button::Right, Ending::Stay, MailScreen::SquadList, true},
        {MT::WageBudgetIncreaseRequest, Button::Left, Ending::BackToInbox, MailScreen::None, true},
        {MT::U23GameThisWeekToManager, Button::Right, Ending::RemoveAndGoBack, MailScreen::None, false},
        {MT::JobEmail1, Button::Right, Ending::Stay, MailScreen::Interview, true},
        {MT::JobEmail1, Button::Left, Ending::RemoveAndBackToInbox, MailScreen::None, false},
        {MT::AgentJobFind, Button::Right, Ending::Stay, MailScreen::JobsAgentMode, true},
        {MT::MonthlyAwards, Button::Right, Ending::Stay, MailScreen::MonthlyAwards, true},
        {MT::PlayerReturnsTraining, Button::Right, Ending::Stay, MailScreen::StaffCard, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The fixed text matters for the under-23 mail, which shows its buttons only when it
        // carries a list of names.
        Mail& mail = Post(c.type, player, myStaff, bidder, {}, "x", 0);
        const MailDecisions::Outcome out = MailDecisions::Press(mail, c.button);
        EXPECT_EQ(out.ending, c.ending);
        EXPECT_EQ(out.opens, c.opens);
        EXPECT_EQ(InMailbox(&mail), c.kept);
        if (c.kept) {
            // Read only for a kept mail, because a removed one no longer exists.
            EXPECT_EQ(mail._requiresAction, -2);
        }
    }
}

TEST_F(MailDecisionsTest, NewOfferLeavesTheRemovalToThePopUpAndNothingWithoutAPlayer)
{
    Mail& none = Post(MT::ManagerHappyPlayerSigned, nullptr, nullptr, nullptr, {5000}, std::nullopt, 0);
    // The id is cleared as well as the pointer, so the mail leads to no player by either way.
    none._playerID = -1;
    const MailDecisions::Outcome nothing = MailDecisions::Press(none, Button::Right);
    EXPECT_EQ(nothing.opens, MailScreen::None);
    EXPECT_TRUE(InMailbox(&none));
    // Nothing opens, yet the press still counts as an answer and marks the mail done.
    EXPECT_EQ(none._requiresAction, -2);

    Mail& offer = Post(MT::YourTransferOfferRejected2, player, nullptr, nullptr, {7000, 9000});
    const MailDecisions::Outcome out = MailDecisions::Press(offer, Button::Right);
    EXPECT_EQ(out.opens, MailScreen::OfferPopUp);
    // The pop-up starts from the first value, 7,000, and not from the second, 9,000.
    EXPECT_EQ(out.value, 7000);
    // The mail is still in the box at this point; the outcome only tells the screen to remove it
    // once the pop-up is open.
    EXPECT_TRUE(out.removeWhenOpened);
    EXPECT_TRUE(InMailbox(&offer));
}

// Without a list of names this mail shows no buttons, so pressing one must neither approve the
// players nor remove the mail.
TEST_F(MailDecisionsTest, AButtonTheMailDoesNotShowDoesNothing)
{
    Mail& mail = Post(MT::U23GameThisWeekToManager, nullptr, nullptr, bidder);
    DataManager::Instance->UserMsgData()->FirstTeamPlayersApprovedForNextU23Match = false;
    MailDecisions::Press(mail, Button::Right);
    EXPECT_FALSE(DataManager::Instance->UserMsgData()->FirstTeamPlayersApprovedForNextU23Match);
    EXPECT_TRUE(InMailbox(&mail));
}

// ---- Transfer and loan answers.

TEST_F(MailDecisionsTest, AcceptingABidNeedsNineteenPlayers)
{
    for (const auto& [size, sold] : {std::pair{18, false}, {19, true}}) {
        SCOPED_TRACE(size);
        SquadOf(size);
        Player* sale = myClub->_squad._allPlayers.front();
        // A middling morale and an offered wage of 5,000 against his 1,000 keep the player himself
        // from standing in the way.
        sale->_morale = 50;
        sale->_wage(1000);
        Mail& mail = Post(MT::TransferOfferReceived1, sale, nullptr, bidder, {2000000, 5000, 0});
        EXPECT_EQ(MailDecisions::Press(mail, Button::Right).ending, Ending::RemoveAndGoBack);
        EXPECT_EQ(sale->GetClub() == bidder, sold);
        EXPECT_EQ(Count(MT::TransferBlocked), sold ? 0 : 1);
        EXPECT_EQ(Count(MT::TransferCompleted), sold ? 1 : 0);
        EmptyMessageQueues();
    }
}

TEST_F(MailDecisionsTest, AWageDemandAboveTheOfferAsksForAPayment)
{
    SquadOf(19);
    player->_morale = 85;
    player->_wage(20000);
    // The second value is the wage offered, 1,000 against the 20,000 he earns, so he stays until
    // the payment is settled.
    Mail& mail = Post(MT::TransferOfferReceived1, player, nullptr, bidder, {2000000, 1000, 0});
    MailDecisions::Press(mail, Button::Right);
    EXPECT_EQ(player->GetClub(), myClub);
    ASSERT_EQ(Count(MT::TransferAgreePayement), 1);
    const Mail* payment = MailsOfType(MT::TransferAgreePayement).front();
    // The amount asked is derived from the fee and rounded as fees are; it travels in the fifth
    // value of the new mail.
    EXPECT_EQ(payment->_value5, AgentTerms::RoundTransferFee(TransferMarket::GetTransferNegotiationPayement(156, 2000000, 0)));
}

TEST_F(MailDecisionsTest, SellingAFirstChoiceCheaplyUpsetsTheManager)
{
    SquadOf(19);
    player->_squadStatus = SquadStatus::FirstString;
    player->_morale = 50;
    player->_wage(1000);
    // The fee is exactly his valuation, which for a first-string player still counts as cheap. The
    // sale goes through all the same, and the manager complains on the ticker.
    Mail& mail = Post(MT::TransferOfferReceived1, player, nullptr, bidder, {player->GetGenericPlayerValuation(), 5000, 0});
    MailDecisions::Press(mail, Button::Right);
    EXPECT_EQ(player->GetClub(), bidder);
    EXPECT_EQ(TickerMessagesOfKind(TickerTapePanelType::ManagerUnhappyWithSale).size(), 1u);
}

// The bid lives for days; a player who has left since is not sold again.
TEST_F(MailDecisionsTest, ABidForAPlayerWhoHasLeftSellsNothing)
{
    SquadOf(19);
    Club& third = *clubs[2];
    // He joins the third club before the bid is posted, so the mail names a player the user no
    // longer owns.
    third._squadController->Hire(player, 1000, 0, 2, -1);
    // A bid that escaped the clean-up of his move.
    Mail& mail = Post(MT::TransferOfferReceived1, player, nullptr, bidder, {2000000, 50000, 0});
    MailDecisions::Press(mail, Button::Right);
    EXPECT_EQ(player->GetClub(), &third);
    EXPECT_EQ(Count(MT::TransferCompleted), 0);
    // The bid is spent although nothing was sold, so it cannot be answered again.
    EXPECT_FALSE(InMailbox(&mail));
}

TEST_F(MailDecisionsTest, RejectingTheFirstBidInAnOpenWindowBringsTheImprovedOne)
{
    DateManager::SetDate(host::Date(2021, 8, 10));
    ASSERT_TRUE(GameController::IsTransferWindowOpen());
    // The third value, 1, is the kind of bid that may be followed by a better one.
    Mail& mail = Post(MT::TransferOfferReceived1, player, nullptr, bidder, {2000000, 5000, 1});
    EXPECT_EQ(MailDecisions::Press(mail, Button::Left).ending, Ending::RemoveAndBackToInbox);
    ASSERT_EQ(Count(MT::TransferOfferReceived2), 1);
    // The improved bid is already counted by type, but waits among the pending mails until its day
    // comes.
    EXPECT_EQ(MailManager::PendingMail().size(), 1u) << "it comes a day later";
}

// The same kind of bid is rejected with the window closed, so no better one follows. The bidder is
// rated 69 against the user's 60 and the player's morale is only 40, so he wants the move, and the
// refusal costs him 20 points.
TEST_F(MailDecisionsTest, RejectingInAClosedWindowBringsNoImprovedBidAndAnUrgingPlayerSulks)
{
    DateManager::SetDate(host::Date(2021, 10, 10));
    ASSERT_FALSE(GameController::IsTransferWindowOpen());
    RateClub(*myClub, 60);
    RateClub(*bidder, 69);
    player->_morale = 40;
    Mail& mail = Post(MT::TransferOfferReceived1, player, nullptr, bidder, {2000000, 5000, 1});
    MailDecisions::Press(mail, Button::Left);
    EXPECT_EQ(Count(MT::TransferOfferReceived2), 0);
    EXPECT_EQ(player->_morale, 20);
}

// The first bid of kind 1 brings a second, but the second does not bring a third, even with the
// window open.
TEST_F(MailDecisionsTest, ASecondBidOfKindOneGoesStraightToTheFinalHandling)
{
    DateManager::SetDate(host::Date(2021, 8, 10));
    Mail& mail = Post(MT::TransferOfferReceived2, player, nullptr, bidder, {2000000, 5000, 1});
    MailDecisions::Press(mail, Button::Left);
    EXPECT_EQ(Count(MT::TransferOfferReceived3), 0);
}

TEST_F(MailDecisionsTest, AcceptingALoanEnquiryClearsEveryEnquiryAndSharesTheWageInWholePercent)
{
    SquadOf(25);
    player->_squadStatus = SquadStatus::Reserves;
    player->_wage(3000);
    // A rival enquiry for the same player. Accepting the other one must clear this away too, or he
    // could be lent twice.
    Post(MT::LoanEnquiryPlayer, player, nullptr, clubs[2], {0, 1000});
    Mail& mail = Post(MT::LoanEnquiryPlayer, player, nullptr, bidder, {0, 1000});
    const MailDecisions::Outcome out = MailDecisions::Press(mail, Button::Right);
    EXPECT_TRUE(out.removed);
    EXPECT_EQ(Count(MT::LoanEnquiryPlayer), 0);
    ASSERT_EQ(Count(MT::LoanPlayerAgreed), 1);
    // The borrower pays 1,000 of a wage of 3,000, which is 33.3 per cent and is stored as 33.
    EXPECT_EQ(MailsOfType(MT::LoanPlayerAgreed).front()->_value1, 33);
}

TEST_F(MailDecisionsTest, ALoanOfAPlayerWithoutWageSharesNothing)
{
    SquadOf(25);
    player->_squadStatus = SquadStatus::Reserves;
    // The share is a part of the wage, so a wage of 0 must give 0 and not a division by zero.
    player->_wage(0);
    Mail& mail = Post(MT::LoanEnquiryPlayer, player, nullptr, bidder, {0, 1000});
    MailDecisions::Press(mail, Button::Right);
    ASSERT_EQ(Count(MT::LoanPlayerAgreed), 1);
    EXPECT_EQ(MailsOfType(MT::LoanPlayerAgreed).front()->_value1, 0);
}

TEST_F(MailDecisionsTest, ALoanToBuyWithoutAClubShowsTheOutOfContractBody)
{
    // Without a club there is nobody to buy him from, so the mail borrows the body of another type
    // and drops its buttons.
    Player& free = MakePlayer(nullptr, PlayingPosition::CM, 60);
    const MailDecisions::Shown shown = MailDecisions::Show(Post(MT::LoanToBuy, &free, nullptr, nullptr));
    EXPECT_EQ(shown.body, Mail::GetBody(MT::LoanToBuyOutOfContract, std::vector<std::string>{}));
    EXPECT_FALSE(shown.left || shown.right);
}

TEST_F(MailDecisionsTest, AcceptingAnImprovedBidReadsTheMailBeforeRemovingIt)
{
    Player& target = *bidder->_squad._allPlayers.front();
    Mail& mail = Post(MT::YourTransferOfferRejected3, &target, nullptr, nullptr, {100000, 150000});
    const MailDecisions::Outcome out = MailDecisions::Press(mail, Button::Right);
    // The answer removes the mail itself and reports so. The ending is then a plain going back,
    // which keeps the screen from removing it a second time.
    EXPECT_TRUE(out.removed);
    EXPECT_EQ(out.ending, Ending::GoBack);
    EXPECT_EQ(Count(MT::YourTransferOfferRejected3), 0);
}

// ---- Contract answers.

TEST_F(MailDecisionsTest, RejectingADemandOfAnUnhappyBenchPlayerMakesHimAskToLeave)
{
    // The club has played 10 matches. With 4 of them the player asks to leave and with 5 he does
    // not, which fits a limit of half the matches.
    myClub->_seasonStats.played = 10;
    for (const auto& [played, asks] : {std::pair{4, true}, {5, false}}) {
        EmptyMessageQueues();
        player->_morale = 40;
        player->GetSeasonStats()._matchesPlayed = static_cast<uint8_t>(played);
        Mail& mail = Post(MT::PlayerInDemandWantsNewDeal, player, nullptr, nullptr, {9000, 3});
        MailDecisions::Press(mail, Button::Left);
        EXPECT_EQ(TickerMessagesOfKind(TickerTapePanelType::PlayerTransferRequest).size(), asks ? 1u : 0u) << played;
    }
}

TEST_F(MailDecisionsTest, ACareerEndingDealPaysTheBetterOfAQuarterMoreAndTheAgentForFiveYears)
{
    player->_wage(10000);
    int32_t agentDemand = 0;
    int32_t minWage = 0;
    // Fills the two variables passed in. It has to run before the press, since the new deal
    // changes the wage the demand may be based on.
    player->GetNewMinimumAndAgentDemands(myClub, agentDemand, minWage);
    // A quarter more than 10,000 is 12,500; the player gets that or the agent's demand plus a
    // tenth, whichever is higher.
    const double offered = std::max(12500.0, std::floor(agentDemand * 1.1));
    const host::Date before = player->GetContractExpiry();
    Mail& mail = Post(MT::PlayerWantsToEndCareerWithClub, player, nullptr, nullptr);
    MailDecisions::Press(mail, Button::Right);
    EXPECT_EQ(player->_wage(), static_cast<int32_t>(Utils::RoundToSignificantFigure(offered)));
    // The five years are added to the old end of the contract, not to today.
    EXPECT_EQ(player->GetContractExpiry().Year(), before.Year() + 5);
}

// The user's club is rated 70 and the coach's morale is 40. If the bidder is rated 66 he resigns
// and joins at once; at 64 the gap is too wide and he only announces that he will leave.
TEST_F(MailDecisionsTest, DecliningAStaffDealDependsOnTheClubs)
{
    for (const auto& [rating, resigns] : {std::pair{66.0f, true}, {64.0f, false}}) {
        EmptyMessageQueues();
        // A new coach for each case, because the one before may have changed clubs.
        Staff& coach = AddStaff(*myClub, StaffType::Coach, 60);
        coach._currentClub = myClub;
        coach._morale = 40;
        RateClub(*myClub, 70);
        RateClub(*bidder, rating);
        Mail& mail = Post(MT::StaffWantsBetterDeal, nullptr, &coach, bidder, {10000, 2000, 2500, 1});
        MailDecisions::Press(mail, Button::Left);
        EXPECT_EQ(Count(MT::StaffApproachStaffResigns), resigns ? 1 : 0) << rating;
        EXPECT_EQ(Count(MT::StaffApproachStaffWillLeave), resigns ? 0 : 1) << rating;
        EXPECT_EQ(coach.GetClub() == bidder, resigns) << rating;
    }
}

// A morale of 55 falls by 25 to 30, while one of 35 is left as it is.
TEST_F(MailDecisionsTest, RejectingAnImprovedContractDropsAHappyPlayersMorale)
{
    for (const auto& [morale, after] : {std::pair{55.0f, 30.0f}, {35.0f, 35.0f}}) {
        player->_morale = morale;
        Mail& mail = Post(MT::PlayerWantsImprovedContract, player, nullptr, myClub, {9000, 3});
        MailDecisions::Press(mail, Button::Left);
        EXPECT_EQ(player->_morale, after) << morale;
        // The recorded change is checked only where morale moved; the second case would still see
        // the figure from the first.
        if (morale == 55.0f) {
            EXPECT_EQ(player->_moraleChange, -25.0f);
        }
    }
}

// ---- Staff answers.

TEST_F(MailDecisionsTest, GrantingPermissionLetsHimGoWhenTheWageMeetsHisDemand)
{
    for (const auto& [offered, joins] : {std::pair{1500, true}, {1300, false}}) {
        EmptyMessageQueues();
        Staff& coach = AddStaff(*myClub, StaffType::Coach, 40);
        coach._currentClub = myClub;
        coach._wage(2000);
        coach._morale = 70;
        // His minimum wage is met by both offers, so the refusal at 1,300 must come from a demand
        // that is higher, and that 1,500 satisfies.
        ASSERT_LE(coach.GetMinimumWage(), 1300);
        Mail& mail = Post(MT::StaffApproachRequest, nullptr, &coach, bidder, {10000, offered});
        MailDecisions::Press(mail, Button::Right);
        EXPECT_EQ(coach.GetClub() == bidder, joins) << offered;
        EXPECT_EQ(Count(joins ? MT::StaffApproachSuccess : MT::StaffApproachFailed), 1) << offered;
    }
}

TEST_F(MailDecisionsTest, RefusingTheStaffMembersOwnRequest)
{
    // Below 30 he resigns and joins at once; at 30 he asks for 20 to 60 per cent more.
    Staff& low = AddStaff(*myClub, StaffType::Coach, 60);
    low._currentClub = myClub;
    low._morale = 29;
    MailDecisions::Press(Post(MT::StaffApproachStaffRequest, nullptr, &low, bidder, {1000, 3000}), Button::Left);
    EXPECT_EQ(low.GetClub(), bidder);
    EXPECT_EQ(Count(MT::StaffResignsJoinsClub), 1);

    Staff& calm = AddStaff(*myClub, StaffType::Coach, 60);
    calm._currentClub = myClub;
    calm._morale = 30;
    calm._wage(10000);
    MailDecisions::Press(Post(MT::StaffApproachStaffRequest, nullptr, &calm, bidder, {1000, 3000}), Button::Left);
    ASSERT_EQ(Count(MT::StaffWantsBetterDeal), 1);
    const int32_t asked = MailsOfType(MT::StaffWantsBetterDeal).front()->_value3;
    // Chance picks the rise, so only the range is checked: 20 to 60 per cent on 10,000 gives
    // 12,000 to 16,000.
    EXPECT_GE(asked, 12000);
    EXPECT_LE(asked, 16000);
}

// ---- Club, finance and sponsor answers.

TEST_F(MailDecisionsTest, AcceptingASponsorAboveTheExpectationPleasesTheBoard)
{
    const int32_t expected = myClub->GetFinanceController().GetBoardSponsorshipExpectations(0, false);
    // An offer equal to the expectation does not please the board; one more a week does. The deal
    // is agreed in both cases.
    for (const auto& [weekly, liked] : {std::pair{expected, 0}, {expected + 1, 1}}) {
        EmptyMessageQueues();
        Mail& mail = Post(MT::SponsorOfferYesOrNo, nullptr, nullptr, myClub, {0, 3, weekly, 2, 1});
        MailDecisions::Press(mail, Button::Right);
        EXPECT_EQ(Count(MT::SponsorshipDealAgreed), 1);
        EXPECT_EQ(Count(MT::BoardLikesSponsorDeal), liked) << weekly;
    }
}

TEST_F(MailDecisionsTest, DecliningAdvertisingBelowAFifthOfTheBaseAsksForMore)
{
    const int64_t base = myClub->GetFinanceController().GetBaseSponsorshipAmount(static_cast<int>(SponsorshipType::max), false);
    // Just under a twentieth of the base: for a base of 100,000 this would be 4,900.
    const int32_t low = static_cast<int32_t>(base * 0.05) - 100;
    Mail& mail = Post(MT::AdvertisingOffer, nullptr, myStaff, myClub, {3, low});
    MailDecisions::Press(mail, Button::Left);
    ASSERT_EQ(Count(MT::AdvertisingOfferIncrease), 1);
    // The advertiser comes back with 5 per cent more, cut to a whole number in the same way as
    // here.
    EXPECT_EQ(MailsOfType(MT::AdvertisingOfferIncrease).front()->_value2, static_cast<int32_t>(low * 1.05));

    EmptyMessageQueues();
    // An offer of the full base is not raised when declined; the advertiser simply loses interest.
    Mail& enough = Post(MT::AdvertisingOffer, nullptr, myStaff, myClub, {3, static_cast<int32_t>(base)});
    MailDecisions::Press(enough, Button::Left);
    EXPECT_EQ(Count(MT::AdvertisingOfferNotInterested), 1);
}

TEST_F(MailDecisionsTest, WageBudgetRequestRaisesTheBudget)
{
    FinanceController& finance = myClub->GetFinanceController();
    const int64_t before = finance.GetTotalWageBudget();
    Mail& mail = Post(MT::WageBudgetIncreaseRequest, nullptr, nullptr, myClub, {100, 200, 0});
    MailDecisions::Press(mail, Button::Right);
    // Only a rise is required, so the test does not fix how the mail's values turn into the new
    // budget.
    EXPECT_GT(finance.GetTotalWageBudget(), before);
    EXPECT_FALSE(InMailbox(&mail));
}

// ---- Career answers.

TEST_F(MailDecisionsTest, JobOffersStartTheirInterviewKind)
{
    for (const auto& [type, v1, kind] : {std::tuple{MT::JobEmail3, 1, 3}, {MT::JobEmail3, 0, 4}, {MT::AgentJobOffer, 0, 4},
                                         {MT::JobEmail5, 0, 6}}) {
        Mail& mail = Post(type, nullptr, nullptr, bidder, {v1, 3});
        const MailDecisions::Outcome out = MailDecisions::Press(mail, Button::Right);
        EXPECT_EQ(out.interviewType, kind);
        EXPECT_EQ(out.term, 3);
        EXPECT_EQ(out.club, bidder);
    }
    Mail& declined = Post(MT::JobEmail1, nullptr, nullptr, bidder);
    MailDecisions::Press(declined, Button::Left);
    const auto& pending = DataManager::Instance->UserMsgData()->newspaperData;
    // Exactly one headline is waiting, so the four accepted offers above added none. The container
    // itself may not exist yet, hence the check before its size.
    ASSERT_TRUE(pending && pending->size() == 1u);
    EXPECT_EQ(pending->front().PendingNewsPaperHeadline, static_cast<int32_t>(NewsPaperHeadline::YouJobReject));
}

TEST_F(MailDecisionsTest, CupTelevisionGameNamesThePlayoffs)
{
    Fixture& fixture = AddFixture("L0", *myClub, *bidder, DateManager::gameDate.AddDays(3));
    // The name shown comes from the type of the match, although the fixture belongs to a league.
    fixture._fixtureType = FixtureType::Playoffs;
    const MailDecisions::Shown shown = MailDecisions::Show(Post(MT::CupGameAutoTV, nullptr, nullptr, nullptr, {fixture._gameID}));
    EXPECT_EQ(shown.fills.at(1), "Playoffs");
}

// The buttons depend on the list of names: without it there is nothing to approve. With one, the
// right button sets the approval in the user's message data.
TEST_F(MailDecisionsTest, FirstTeamApprovalWithoutAListHasNoButtons)
{
    const MailDecisions::Shown shown = MailDecisions::Show(Post(MT::U23GameThisWeekToManager, nullptr, nullptr, bidder));
    EXPECT_FALSE(shown.left || shown.right);
    Mail& listed = Post(MT::U23GameThisWeekToManager, nullptr, nullptr, bidder, {}, "A, B");
    MailDecisions::Press(listed, Button::Right);
    EXPECT_TRUE(DataManager::Instance->UserMsgData()->FirstTeamPlayersApprovedForNextU23Match);
}

} // namespace
