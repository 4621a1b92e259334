/*
 * Checks how a mail record names the people it is about: ids kept with the mail, and links to the
 * live records found through them. A staff member whose own id is -1 is stored under a negative
 * code made from his club and role, so the mail can follow the post when its holder changes.
 * GetStaff reads that code without altering it, while RevertCaretakerID replaces it with the id of
 * the present holder. The last test covers the ticker message a signing request may leave when it
 * is destroyed.
 */
#include "MessagesWorld.h"

#include <stdexcept>

namespace {

using MT = Mail::MailType;

TEST(MailCaretakerCode, EncodesAndDecodesEveryRoleAndClub)
{
    struct Case {
        int32_t club, role, code;
    };
    // The code is -(1000 + club * 10 + role): club 12 and role 3 give -(1000 + 120 + 3) = -1123.
    // The role takes the last digit, so it has to stay within 0 to 9.
    const Case cases[] = {{12, 3, -1123}, {0, 5, -1005}, {40, 0, -1400}, {5000, 9, -51009}, {1, 7, -1017}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Mail::CaretakerCode(c.club, c.role), c.code);
        EXPECT_EQ(Mail::CaretakerRole(c.code), c.role);
        EXPECT_EQ(Mail::CaretakerClub(c.code), c.club);
        EXPECT_TRUE(Mail::IsCaretakerCode(c.code));
    }
}

class MailRecordTest : public MessagesWorld {};

TEST_F(MailRecordTest, StoresACaretakerByClubAndRoleAndAPoolCaretakerByHisLastClub)
{
    Club& club = AddClub();
    Staff& caretaker = AddStaff(club, StaffType::Physiotherapist, -1);
    Mail mail(MT::ManagerRequestPlayerRehab, "x", 7, -2, 0, nullptr, &caretaker);
    EXPECT_EQ(mail._staffID, Mail::CaretakerCode(club._clubID, 3));

    caretaker._clubID = Mail::kPoolClubID;
    // For a member of the pool the code takes _lastClub: -(1000 + 40 * 10 + 3) = -1403.
    caretaker._lastClub = 40;
    Mail pooled(MT::ManagerRequestPlayerRehab, "x", 7, -2, 0, nullptr, &caretaker);
    EXPECT_EQ(pooled._staffID, -1403);
}

TEST_F(MailRecordTest, ReadingACaretakerMailChangesNothingSavedAndTheSaveStoresHisSuccessor)
{
    Club& club = AddClub();
    Staff& caretaker = AddStaff(club, StaffType::Scout, -1);
    Mail mail(MT::ScoutRequestInfo, "x", 7, -2, 0, nullptr, &caretaker);
    const int32_t code = mail._staffID;

    Staff& successor = AddStaff(club, StaffType::Scout, 812);
    // A mail read again from its ids follows the post to its holder, but keeps its code.
    Mail fresh;
    fresh._staffID = code;
    EXPECT_EQ(fresh.GetStaff(), &successor);
    EXPECT_EQ(fresh._staffID, code);

    fresh.RevertCaretakerID();
    EXPECT_EQ(fresh._staffID, 812);
    EXPECT_EQ(fresh.GetStaff(), &successor);
}

TEST_F(MailRecordTest, ACaretakersMailFollowsThePostOnceHeIsReplaced)
{
    Club& club = AddClub();
    Staff& caretaker = AddStaff(club, StaffType::Coach, -1);
    Mail mail(MT::ScoutRequestInfo, "x", 7, -2, 0, nullptr, &caretaker);
    EXPECT_EQ(mail.GetStaff(), &caretaker);
    // A hire ends the caretaker: the mail must not hold on to him.
    Staff& successor = AddStaff(club, StaffType::Coach, 813);
    EXPECT_EQ(mail.GetStaff(), &successor);
}

TEST_F(MailRecordTest, APoolCodeDecodesOnlyToAMemberOfThePool)
{
    Club& club = AddClub();
    AddStaff(club, StaffType::Coach);
    Mail mail;
    mail._staffID = Mail::CaretakerCode(Mail::kPoolClubID, static_cast<int32_t>(StaffType::Coach));
    // The coach just added works for a club, so the pool code must not settle for him although his
    // role fits.
    EXPECT_EQ(mail.GetStaff(), nullptr);

    Staff& pooled = AddStaff(club, StaffType::Coach);
    pooled._clubID = Mail::kPoolClubID;
    Mail again;
    again._staffID = mail._staffID;
    EXPECT_EQ(again.GetStaff(), &pooled);
}

TEST_F(MailRecordTest, ACaretakerOfAVanishedClubCannotBeReverted)
{
    Mail mail;
    // No club 77 exists here, so the code -1772 leads nowhere. Reading gives null, but reverting
    // throws, as there is no holder whose id could be stored.
    mail._staffID = Mail::CaretakerCode(77, 2);
    EXPECT_EQ(mail.GetStaff(), nullptr);
    EXPECT_THROW(mail.RevertCaretakerID(), std::runtime_error);
}

TEST_F(MailRecordTest, LinksAreRebuiltFromIdsAndAFailedSearchIsTriedAgain)
{
    Mail mail;
    mail._playerID = 1;
    mail._staffID = -2;
    mail._clubID = -1;
    // This lookup comes before the player exists. Its null must not be remembered, or the mail
    // could not find him two lines later.
    EXPECT_EQ(mail.GetPlayer(), nullptr);
    Player& player = AddPlayer(nullptr);
    EXPECT_EQ(mail.GetPlayer(), &player);
    EXPECT_EQ(mail.GetStaff(), nullptr);
    EXPECT_EQ(mail.GetClub(), nullptr);
}

TEST_F(MailRecordTest, AnUnsignedRequestedPlayerMayBringTheManagersDisappointment)
{
    Club& mine = AddClub();
    Club& other = AddClub();
    AddStaff(mine, StaffType::Manager);
    World::SetMyClub(&mine);
    Player& target = AddPlayer(&other);
    // Held back in the queue so that each one can be looked at.
    HoldTickerMessages();
    const int draws = 400;
    for (int i = 0; i < draws; ++i) Mail(MT::ManagerSigningReqReserve, "x", 7, -2, 0, &target).OnDestroy();
    // 59 of 100 draws, and every one is the disappointment about that player.
    const int queued = static_cast<int>(TickerTapeList::Messages().size());
    // The expected count is 236, and the bounds 180 and 292 lie 56 to either side. That is more
    // than five standard deviations, so an unlucky run hardly ever fails the test.
    EXPECT_GT(queued, draws * 45 / 100);
    EXPECT_LT(queued, draws * 73 / 100);
    for (const auto& entry : TickerTapeList::Messages()) {
        EXPECT_EQ(entry->panelType, TickerTapePanelType::ManagerDisapointedNoSigning);
        EXPECT_EQ(entry->param1, target._pID);
    }

    TickerTapeList::ClearAllMessages();
    user().PlayingInManagerRole = true;
    // Two cases must stay silent: a user in the manager role, and a target who already plays for
    // the user's club. Fifty tries of each rule out luck.
    for (int i = 0; i < 50; ++i) Mail(MT::ManagerSigningReq1stString, "x", 7, -2, 0, &target).OnDestroy();
    target.SetClub(&mine);
    user().PlayingInManagerRole = false;
    for (int i = 0; i < 50; ++i) Mail(MT::ManagerSigningReq1stString, "x", 7, -2, 0, &target).OnDestroy();
    EXPECT_TRUE(TickerTapeList::Messages().empty());
}

} // namespace
