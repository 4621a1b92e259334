/*
 * Checks the header, body, sender line and face that a mail works out from its type and from the
 * player, staff member, club, value and text it carries. The fixture swaps the localiser for one
 * that returns the key itself, so the expected strings spell out the chosen key and the names
 * joined to it. Some tests install a localiser that adds numbered places, to show what is filled
 * in. Most checks are tables of cases run in a loop against one shared world, and the user's role,
 * agent and club are set on that world before the mail is asked.
 */
#include "MessagesWorld.h"

#include "competitions/FixtureGenerator.h"
#include "host/core/Log.h"
#include "messages/MessageTexts.h"
#include "model/Utils.h"
#include "services/Avatar.h"

namespace {

using MT = Mail::MailType;

// The texts are their keys, so a header or body shows which term it chose and what filled it.
class MailTextsTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        // The base world has to exist before clubs, players and staff are added to it. Records are
        // numbered in order of creation, which is where names such as "Club 1" and "Staff 1" in
        // the expected strings come from.
        MessagesWorld::SetUp();
        MessageTexts::Localise = [](const std::string& key) { return key; };
        club = &AddClub();
        World::SetMyClub(club);
        player = &AddPlayer(club);
        // The club starts with an assistant manager and no other staff. The caretaker case and the
        // board faces below depend on that, so another member added here would change their
        // results.
        staff = &AddStaff(*club, StaffType::AssistantManager);
        user()._firstName = "Alex";
        user()._lastName = "Reed";
    }
    void TearDown() override
    {
        // The hook is static, so a lambda left in place would go on answering for tests of other
        // classes.
        MessageTexts::Localise = nullptr;
        MessagesWorld::TearDown();
    }

    std::string Header(MT type, Player* p, Staff* s, Club* c, int32_t value1 = 0, std::optional<std::string> text = {})
    {
        Mail mail(type, "x", 7, -2, 0, p, s, c, value1, std::move(text));
        return mail.GetHeader();
    }

    Club* club = nullptr;
    Player* player = nullptr;
    Staff* staff = nullptr;
};

TEST_F(MailTextsTest, HeadersByTypeAndWhatTheMailNames)
{
    struct Case {
        MT type;
        bool withPlayer, withStaff, withClub;
        int32_t value1;
        std::optional<std::string> text;
        std::string expected;
    };
    // A header that needs a record comes back empty when the record is missing: the loan header
    // needs both player and club. PlayerWantsDeal names the player when there is one and falls
    // back to the staff member. For CampaignReport value1 picks the campaign, and an unknown
    // number such as 7 leaves the part after the dash empty. PlayerInjured1 has no header even
    // with all records given.
    const Case cases[] = {
        {MT::PlayerSuspended, true, false, false, 0, {}, "EH_Player 1Suspended"},
        {MT::PlayerSuspended, false, true, true, 0, {}, ""},
        {MT::ManagerStaffRecommend, false, true, false, 0, {}, "EH_RecommendedAssistant Manager"},
        {MT::PlayerWantsDeal, false, true, false, 0, {}, "EH_Staff 1ContractRequest"},
        {MT::PlayerWantsDeal, true, true, false, 0, {}, "EH_Player 1ContractRequest"},
        {MT::LoanPlayerAgreed, true, false, true, 0, {}, "EH_Player 1LoantoClub 1finalised"},
        {MT::LoanPlayerAgreed, true, false, false, 0, {}, ""},
        {MT::YouthPlayerReleased, false, false, false, 0, std::string("Sam Hill"), "EH_YouthPlayer-Sam Hill"},
        {MT::YouthPlayerReleased, false, false, false, 0, {}, ""},
        {MT::BoardAcceptsResignation, false, false, false, 0, {}, "EH_ContractTermination-Alex Reed"},
        {MT::PlayeDoesntWantDeal, true, false, false, 0, {}, "EH_Player 1ContractExpiring"},
        {MT::TransferAgreePayement, true, false, false, 0, {}, "RE Player 1"},
        {MT::CampaignReport, false, false, false, 1, {}, "RE - CommunityCampaign"},
        {MT::CampaignReport, false, false, false, 7, {}, "RE - "},
        {MT::SeasonTicketSales, false, false, false, 0, {}, "EH_SeasonTicketSales"},
        {MT::PlayerInjured1, true, true, true, 0, {}, ""},
        {MT::WeeklyFinance, false, false, false, 0, {}, "EH_Finances"},
    };
    for (const Case& c : cases) {
        // The rows have no names, so the type's number is what identifies a failing one.
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Header(c.type, c.withPlayer ? player : nullptr, c.withStaff ? staff : nullptr,
                         c.withClub ? club : nullptr, c.value1, c.text),
                  c.expected);
    }
}

TEST_F(MailTextsTest, TournamentHeadersNameTheYearOfTheFinalsOfTheSeasonPlayed)
{
    // The tournament headers share the key EH_QTeams. Its places are given in reverse order here,
    // so "WorldCup 2031" shows that the year is fill 0 and the tournament's name fill 1.
    MessageTexts::Localise = [](const std::string& key) { return key == "EH_QTeams" ? "{1} {0}" : key; };
    // The season's calendar, not the game date, decides the year: the finals follow the season's end.
    DateManager::SetDate(host::Date(2030, 9, 1));
    FixtureGenerator::SetSeason(2030);
    EXPECT_EQ(Header(MT::WorldCup, nullptr, nullptr, nullptr), "WorldCup 2031");
    EXPECT_EQ(Header(MT::CopaAmerica, nullptr, nullptr, nullptr), "CopaAmerica 2031");
    // The game date stays in September 2030 while the season moves back to 2024. A header of 2025
    // can therefore come from the season plus one, but not from the date.
    FixtureGenerator::SetSeason(2024);
    EXPECT_EQ(Header(MT::EuropeanChampionships, nullptr, nullptr, nullptr), "EuroChamps 2025");
}

TEST_F(MailTextsTest, BodiesByTypeWithTheirExceptions)
{
    using Texts = std::optional<std::vector<std::string>>;
    struct Case {
        MT type;
        bool managerRole;
        Texts texts;
        std::string expected;
    };
    MessageTexts::Localise = [](const std::string& key) { return key + "({0})"; };
    // With no texts at all, some types fill in the sample word Variable1 and others leave the raw
    // {0}. The manager role turns ManagerSigningReq1stString into its NEW key. The transfer window
    // mail drops the text it is given and shows the closing date, and ManagerOfTheMonth returns
    // its text as the whole body without a key.
    const Case cases[] = {
        {MT::PlayerReturnsTraining, false, {}, "E_PlayerReturnsTraining(Variable1)"},
        {MT::YouthPlayerPromoted, false, Texts({"Sam"}), "E_YouthPlayerPromoted(Sam)"},
        {MT::ScoutYouthPlayerRecommend2, false, {}, "E_ScoutYouthPlayerRecommend2({0})"},
        {MT::PlayerInjured1, false, {}, ""},
        {MT::ManagerSigningReq1stString, true, {}, "E_ManagerSigningReq1stStringNEW(Variable1)"},
        {MT::ManagerSigningReq1stStringUpgrade, false, {}, "E_ManagerSigningReq1stStringUpgrade(Variable1)"},
        {MT::ManagerSigningReqReserve, false, {}, "E_ManagerSigningReqReserve(Variable1)"},
        {MT::TransferWindowOpenSummer, false, Texts({"ignored"}), "E_TransferWindowOpenSummer(Monday, August 31, 2020)"},
        {MT::ManagerOfTheMonth, false, Texts({"X"}), "X"},
        {MT::Friendlies, false, Texts({"F"}), "EH_Friendlies(F)"},
        {MT::PlayersReturn, false, {}, "E_PlayersReturn({0})"},
        {MT::EndOfYearFinance, false, {}, "E_Endofyearfinance({0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The role stays on the user between rows, so each row has to set it, including those that
        // want it off.
        user().PlayingInManagerRole = c.managerRole;
        EXPECT_EQ(Mail::GetBody(c.type, c.texts), c.expected);
    }
}

// A mail missing the record its texts come from shows its wording with the places left empty,
// not the raw places nor a formatting error.
TEST_F(MailTextsTest, ABodyShownWithoutItsTextsLeavesItsPlacesEmpty)
{
    MessageTexts::Localise = [](const std::string& key) { return key + "({0}, {1})"; };
    // The count is compared with its earlier value, so errors logged before this point do not
    // matter.
    const int errors = host::Log::Count(host::Log::Level::Error);
    // An empty list is not the same as no list: with no list the body would show sample words or
    // raw places, while here both places become empty strings.
    EXPECT_EQ(Mail::GetBody(MT::AdvertisingOffer, std::vector<std::string>{}), "E_AdvertisingOffer(, )");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors);
}

TEST_F(MailTextsTest, TheSenderLineOfAClubsManager)
{
    EXPECT_EQ(Mail::GetManagerAtClubAddressLine(nullptr), "");
    EXPECT_EQ(Mail::GetManagerAtClubAddressLine(club), "Caretaker - Club 1");
    AddStaff(*club, StaffType::Manager);
    // The assistant manager from SetUp was the first staff member created, so the new manager is
    // "Staff 2".
    EXPECT_EQ(Mail::GetManagerAtClubAddressLine(club), "Staff 2 - Club 1");
}

TEST_F(MailTextsTest, FacesComeFromTheRoleThatSpeaks)
{
    Staff& scout = AddStaff(*club, StaffType::Scout);
    Staff& manager = AddStaff(*club, StaffType::Manager);
    scout._avatarID = 55;
    manager._avatarID = 66;
    // One mail is asked twice with the role changed in between, so the face must be worked out at
    // each call and not fixed when the mail is built. The manager speaks at first, and the scout
    // once the user is the manager.
    Mail request(MT::ManagerSigningReq1stString, "x", 7);
    EXPECT_EQ(request.GetAvatar(), 66);
    user().PlayingInManagerRole = true;
    EXPECT_EQ(request.GetAvatar(), 55);
    // An under-23 mail without an under-23 manager has the face 0, not none.
    EXPECT_EQ(Mail(MT::U23ManagerSigningReq, "x", 7).GetAvatar(), 0);
}

TEST_F(MailTextsTest, FacesOfOtherClubsAgentsBoardsAndFinance)
{
    Club& other = AddClub();
    Club& noCommercial = AddClub();
    Staff& theirCommercial = AddStaff(other, StaffType::CommercialManager);
    Staff& theirManager = AddStaff(other, StaffType::Manager);
    Staff& ourScout = AddStaff(*club, StaffType::Scout);
    Staff& approached = AddStaff(other, StaffType::Coach);
    Staff& applicant = AddStaff(noCommercial, StaffType::Coach);
    Player& clubless = AddPlayer(nullptr);
    theirCommercial._avatarID = 61;
    theirManager._avatarID = 62;
    ourScout._avatarID = 63;
    // The two players get different play styles because that number selects the agent: 2 and 3
    // return in the expected GetAgentAvatar calls. The bung offer ignores it and uses agent 0.
    player->_preferredPlaystyle = 2;
    clubless._preferredPlaystyle = 3;
    user().currentAgent = 1;
    const int32_t ourBoard = Avatar::GetSeedForBoard(club);
    struct Case {
        MT type;
        Player* player;
        Staff* staff;
        Club* mailClub;
        int32_t value1;
        int32_t expected;
        // Null means that the mail keeps the sender it was posted with.
        const char* sender;
    };
    // A face of -1 means that nobody can be shown, as when the player or club the type depends on
    // is missing. StaffApproachRequest looks at the mail's club alone, so a staff member without a
    // club gives -1. AgentPlayerOffers takes its agent from value1 or the user, both of which
    // differ from the players' agents.
    const Case cases[] = {
        // The approached staff member's own club answers, not the club the mail names; its board
        // while it has no commercial manager, our board for a staff member without a club.
        {MT::StaffOfferAccepted, nullptr, &approached, club, 0, 61, nullptr},
        {MT::StaffOfferAccepted, nullptr, &applicant, club, 0, Avatar::GetSeedForBoard(&noCommercial), nullptr},
        {MT::StaffOfferAccepted, nullptr, nullptr, &other, 0, ourBoard, nullptr},
        {MT::StaffApproachRequest, nullptr, nullptr, &other, 0, 61, nullptr},
        {MT::StaffApproachRequest, nullptr, nullptr, &noCommercial, 0, Avatar::GetSeedForBoard(&noCommercial), nullptr},
        {MT::StaffApproachRequest, nullptr, &approached, nullptr, 0, -1, nullptr},
        {MT::ScoutReportComp, player, nullptr, nullptr, 0, 63, nullptr},
        {MT::ScoutReportComp, nullptr, nullptr, nullptr, 0, -1, nullptr},
        {MT::LoanToBuy, player, nullptr, &other, 0, 62, nullptr},
        // A player without a club writes through his agent.
        {MT::LoanToBuy, &clubless, nullptr, &other, 0, Utils::GetAgentAvatar(3, false), Utils::GetAgentName(3, false)},
        {MT::LoanToBuy, nullptr, nullptr, &other, 0, -1, nullptr},
        {MT::AgentPlayerOffer, player, nullptr, nullptr, 0, Utils::GetAgentAvatar(2, false), nullptr},
        {MT::AgentPlayerOffer, nullptr, &approached, nullptr, 0, Utils::GetAgentAvatar(approached, false), nullptr},
        {MT::AgentPlayerOffer, nullptr, nullptr, nullptr, 0, -1, nullptr},
        {MT::AgentPlayerOfferBung, player, nullptr, nullptr, 0, Utils::GetAgentAvatar(0, true), nullptr},
        {MT::AgentPlayerOfferBung, nullptr, nullptr, nullptr, 0, -1, nullptr},
        {MT::AgentPlayerOffers, nullptr, nullptr, club, 0, Utils::GetAgentAvatar(1), nullptr},
        {MT::AgentplayersUnhappy, nullptr, nullptr, club, -1, -1, nullptr},
        {MT::JobEmail1, nullptr, nullptr, &other, 0, Avatar::GetSeedForBoard(&other), nullptr},
        {MT::WeeklyFinance, nullptr, nullptr, nullptr, 0, Avatar::GetSeedForFinance(club), nullptr},
        {MT::EndOfYearFinance, nullptr, nullptr, nullptr, 0, Avatar::GetSeedForFinance(club), nullptr},
        {MT::PlayerSuspended, nullptr, nullptr, nullptr, 0, ourBoard, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Mail mail(c.type, "Posted sender", 7, -2, 0, c.player, c.staff, c.mailClub, c.value1);
        EXPECT_EQ(mail.GetAvatar(), c.expected);
        // The sender is read after the face was asked for; by then the clubless player's mail must
        // carry his agent's name.
        EXPECT_EQ(mail._sender, c.sender ? c.sender : "Posted sender");
    }
}

// Without a club the board's place is taken by a face drawn once for the mail.
TEST_F(MailTextsTest, WithoutAClubABoardMailKeepsTheFaceItDrew)
{
    World::SetMyClub(nullptr);
    Mail mail(MT::PlayerSuspended, "x", 7);
    const int32_t face = mail.GetAvatar();
    EXPECT_NE(face, -1);
    // A face drawn anew at each call would be likely to differ within five more reads.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mail.GetAvatar(), face);
}

} // namespace
