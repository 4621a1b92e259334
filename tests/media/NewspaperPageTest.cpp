/*
 * Checks a newspaper page from its data to its consequences: the headline, sub-heading, quote and
 * picture chosen for a headline kind, and the morale or confidence changes made when the page is
 * dismissed. Most tests build a page directly through `Page` with a fixed random number, so the
 * wording is predictable. The last ones go through the pending queue instead, where headlines that
 * no paper shows are read and applied at once. The world's names are numbered by order of
 * creation, and the expected texts depend on that order.
 */
#include "messages/MessagesWorld.h"

#include "match/MatchTestSupport.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "media/NewspaperPage.h"
#include "model/UserMoraleData.h"
#include "model/Utils.h"
#include "simulation/MoraleManager.h"
#include "services/Avatar.h"


namespace {

using H = NewsPaperHeadline;

std::string Term(const char* key) { return host::Localisation::Get(key); }

template <typename... Args>
std::optional<std::string> Filled(const char* key, const Args&... args)
{
    return Utils::StringFormat(Term(key), args...);
}

// The user's club "Club 1" managed by "Staff 1"; "Club 2" with its manager "Staff 2", a player
// "Player 1" and a staff member "Staff 3" of its own.
class NewspaperPageTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        myClub = &AddClub();
        // The three staff must be created in this order: the expected texts call this one "Staff
        // 1", the rival's manager "Staff 2" and the coach "Staff 3".
        myManager = &AddStaff(*myClub, StaffType::Manager);
        other = &AddClub();
        otherManager = &AddStaff(*other, StaffType::Manager);
        player = &AddPlayer(other);
        staff = &AddStaff(*other, StaffType::Coach);
        World::SetMyClub(myClub);
        user()._firstName = "Ann";
        user()._lastName = "Lee";
        user()._avatar = 777;
    }
    void TearDown() override
    {
        // The random script is static, so one left in place would feed its draws to whichever test
        // runs next.
        host::Random::SetScript(nullptr);
        MessagesWorld::TearDown();
    }

    // The text comes before the second and third numbers here but after them in the page's data,
    // so calls that need no text can stop early. -1 stands for a number not given.
    static NewspaperPage Page(H kind, int32_t p1 = -1, const std::string& text = {}, int32_t p2 = -1, int32_t p3 = -1,
                              int32_t rnd = 0)
    {
        return NewspaperPage({static_cast<int32_t>(kind), p1, p2, p3, text, 0}, rnd);
    }

    Club* myClub = nullptr;
    Staff* myManager = nullptr;
    Club* other = nullptr;
    Staff* otherManager = nullptr;
    Player* player = nullptr;
    Staff* staff = nullptr;
};

struct TextCase {
    const char* name;
    H kind;
    std::optional<std::string> headline, sub, quote;
};

TEST_F(NewspaperPageTest, EachKindTakesItsTermsAndFillsThemInOrder)
{
    const int32_t pID = player->_pID, sID = staff->_staffID, kID = other->_clubID;
    // No manager of the world is rated near a club of 80: nobody is rumoured for its post.
    other->_clubRating = 80;
    struct Case {
        TextCase expected;
        int32_t p1, p2;
    };
    // Each row gives the three expected texts, then the first two numbers of the headline. What
    // the first number means depends on the kind: a staff member, a club or a player, so a wrong
    // sort of ID would be looked up in the wrong place. Some kinds borrow terms from another:
    // `TopTierManagerSacked` takes its quote from `Managersacked1` and, with nobody rumoured, has
    // no sub-heading. The ID -5 finds no player, which leaves a headline that needs no name and
    // drops the other two texts.
    const std::vector<Case> cases = {
        {{"staff", H::Managersacked1, Filled("NewsHeadlineManagersacked1"), Filled("NewsSubTextManagersacked1", "Staff 3"),
          Filled("NewsQuoteManagersacked1", "Club 1")},
         sID, -1},
        {{"club", H::ExceptionalResult, Filled("NewsHeadlineExceptionalResult", "Club 1"),
          Filled("NewsSubTextExceptionalResult", "Club 1", "Club 2"), Filled("NewsQuoteExceptionalResult", "Staff 1")},
         kID, -1},
        {{"player sold", H::PlayerSold, Filled("NewsHeadlinePlayerSold"),
          Filled("NewsSubTextPlayerSold", "Club 1", "Player 1", "Club 2"), Filled("NewsQuotePlayerSold", "Player 1")},
         pID, -1},
        {{"capitals", H::ManagerResigns, Filled("NewsHeadlineManagerResigns", "Staff 3", "Club 1"),
          Filled("NewsSubTextManagerResigns", "CLUB 1", "STAFF 3"), Filled("NewsQuoteManagerResigns", "Staff 3", "Club 1")},
         sID, -1},
        {{"rumour", H::PlayerRumour, Filled("NewsHeadlinePlayerRumour", "Club 1", "Player 1"),
          Filled("NewsSubTextPlayerRumour", "Club 2", "Player 1"), Filled("NewsQuotePlayerRumour", "Club 2", "Player 1")},
         pID, myClub->_clubID},
        {{"user", H::ContractExpired, Filled("NewsHeadlineContractExpired", "Club 2", "Lee"),
          Filled("NewsSubTextContractExpired", "Club 2", "A.Lee"), Filled("NewsQuoteContractExpired", "A.Lee", "Club 2")},
         kID, -1},
        {{"staff sign", H::StaffSign, Filled("NewsHeadlineStaffSign", "Club 2"),
          Filled("NewsSubTextStaffSign", "Staff 3", StaffController::GetStaffRoleString(2), "Club 2"),
          Filled("NewsQuoteStaffSign", "Staff 3", "Staff 2")},
         sID, -1},
        {{"nobody rumoured", H::TopTierManagerSacked, Filled("NewsHeadlineOtherManagerSacked", "Club 2", "Staff 3"),
          std::nullopt, Filled("NewsQuoteManagersacked1", "Club 2")},
         sID, kID},
        {{"released player", H::NewSigningFans1, Filled("NewsHeadlineNewSigningFans1"), std::nullopt, std::nullopt},
         -5, -1},
        {{"headline needs the manager", H::HasManagerLostDressingRoom,
          Filled("NewsHeadlineManagerLostDressingRoom", "Club 1"), Filled("NewsSubTextManagerLostDressingRoom", "Club 1"),
          Filled("NewsQuoteManagerLostDressingRoom", "Club 1")},
         -1, -1},
    };
    for (const Case& c : cases) {
        NewspaperPage page = Page(c.expected.kind, c.p1, {}, c.p2);
        EXPECT_EQ(page.GetHeadlineText(), c.expected.headline) << c.expected.name;
        EXPECT_EQ(page.GetSubHeadingText(), c.expected.sub) << c.expected.name;
        EXPECT_EQ(page.GetQuoteText(), c.expected.quote) << c.expected.name;
    }
}

TEST_F(NewspaperPageTest, WithoutAClubOrAValidKindEveryTextIsNone)
{
    // Zero, a number past the kinds and a negative one must all give no text and leave the picture
    // alone, even though the user has a club at this point.
    for (int32_t kind : {0, 100, -3}) {
        NewspaperPage page({kind, -1, -1, -1, "", 0}, 0);
        EXPECT_EQ(page.GetHeadlineText(), std::nullopt) << kind;
        EXPECT_EQ(page.GetSubHeadingText(), std::nullopt) << kind;
        EXPECT_FALSE(page.GetPicture().changed) << kind;
    }
    // The log counts for the whole run, so the test compares with a reading taken just before
    // `Fill`. An unusable kind adds exactly one warning and counts as one empty paper.
    const int warnings = host::Log::Count(host::Log::Level::Warning);
    NewspaperPage bad = NewspaperPage::Fill({100, -1, -1, -1, "", 0});
    EXPECT_EQ(bad.PrintedHeadline(), "");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), warnings + 1);
    EXPECT_EQ(MessageCounts::newspapersEmpty, 1);
    // Removing the club comes last because the checks above are about the kind alone. `FansUnrest`
    // is a valid kind, so the missing club is what empties its headline.
    World::SetMyClub(nullptr);
    EXPECT_EQ(Page(H::FansUnrest).GetHeadlineText(), std::nullopt);
}

TEST_F(NewspaperPageTest, ScoreHeadlineWinnerByGoalsThenPenaltiesAwayWhenLevel)
{
    Player& hero = AddPlayer(myClub);
    struct Case {
        int hs, as, hp, ap;
        const char* winner;
        const char* loser;
    };
    // Goals decide first, then penalties: 1 - 1 with 3 - 5 on penalties goes to the away side.
    // Level on both, as in the last row, the away side is also taken as the winner. The headline
    // keeps home before away whoever won; the sub-heading is what swaps the names.
    for (const Case& c : {Case{2, 1, 0, 0, "Club 1", "Club 2"}, Case{1, 1, 4, 3, "Club 1", "Club 2"},
                          Case{1, 1, 3, 5, "Club 2", "Club 1"}, Case{0, 0, 0, 0, "Club 2", "Club 1"}}) {
        Fixture& fixture = AddPlayedFixture("ENG1", *myClub, *other, DateManager::gameDate, c.hs, c.as);
        fixture._homePenalties = static_cast<uint8_t>(c.hp);
        fixture._awayPenalties = static_cast<uint8_t>(c.ap);
        // The random number 150 falls in the middle band, whose wording names the player passed as
        // the second number.
        NewspaperPage page = Page(H::NewsHeadlineScoreWin, fixture._gameID, {}, hero._pID, -1, 150);
        EXPECT_EQ(page.GetHeadlineText(), Filled("NewsHeadlineScore", "Club 1", c.hs, "Club 2", c.as));
        EXPECT_EQ(page.GetSubHeadingText(), Filled("NewsSubTextWin2", hero._playerName, c.winner, c.loser));
    }
}

TEST_F(NewspaperPageTest, ThreeVariantsSplitTheRandomNumberAt100And200)
{
    Player& worst = AddPlayer(myClub);
    Fixture& fixture = AddPlayedFixture("ENG1", *myClub, *other, DateManager::gameDate, 0, 2);
    struct Case {
        int rnd;
        std::optional<std::string> sub, quote;
        int32_t face;
    };
    worst._avatarID = 55;
    myManager->_avatarID = 66;
    // The rows sit on the edges of the bands: 99 is still the first, 100 starts the second and 200
    // the third. The quote and the face go together: where the player is quoted his face, 55, is
    // shown, and otherwise the manager's, 66.
    for (const Case& c : {Case{99, Filled("NewsSubTextLose1", "Club 1", "Club 2"), Filled("NewsQuoteLose1", "Staff 1"), 66},
                          Case{100, Filled("NewsSubTextLose2", worst._playerName, "Club 2"),
                               Filled("NewsQuoteLose2", worst._playerName, "Club 1"), 55},
                          Case{200, Filled("NewsSubTextLose3", "Club 1", "Club 2"), Filled("NewsQuoteLose3", "Staff 1"), 66}}) {
        NewspaperPage page = Page(H::NewsHeadlineScoreLose, fixture._gameID, {}, worst._pID, -1, c.rnd);
        EXPECT_EQ(page.GetSubHeadingText(), c.sub) << c.rnd;
        EXPECT_EQ(page.GetQuoteText(), c.quote) << c.rnd;
        EXPECT_EQ(page.GetPicture().seed, c.face) << c.rnd;
    }
}

TEST_F(NewspaperPageTest, TournamentScoreIsAWinByAtMostThreeGoals)
{
    struct Case {
        std::vector<double> draws;
        const char* score;
    };
    const int32_t england = static_cast<int32_t>(Country::England);
    const int32_t france = static_cast<int32_t>(Country::France);
    // The first draw is the winner's goals. For one or two goals the loser has none; at three a
    // second draw gives the loser's, so {3, 1} reads "3 - 1". The other numbers are the winning
    // and losing countries, in that order.
    for (const Case& c : {Case{{1}, "1 - 0"}, Case{{2}, "2 - 0"}, Case{{3, 0}, "3 - 0"}, Case{{3, 1}, "3 - 1"}}) {
        ScriptedRandom draws;
        for (double value : c.draws) draws.Push({value});
        NewspaperPage page = Page(H::TournamentWin, player->_pID, "World Cup", england, france);
        EXPECT_EQ(page.GetSubHeadingText(),
                  Filled("NewsSubTextTournamentWin", Utils::GetCountryString(Country::England), "World Cup", c.score,
                         Utils::GetCountryString(Country::France)));
    }
    // A country number that names no country drops the whole sub-heading rather than printing a
    // gap.
    EXPECT_EQ(Page(H::TournamentWin, player->_pID, "World Cup", -7, france).GetSubHeadingText(), std::nullopt);
}

TEST_F(NewspaperPageTest, RenewalValueIsYearsOfWagesRounded)
{
    staff->_wage(10000);
    // The second number is the years: 10000 a week x 52 x 3 = 1560000, which is rounded before it
    // is formatted. The expected value takes the same two steps, so a change to either helper
    // moves both sides together.
    NewspaperPage page = Page(H::MajorRenewalStaff, staff->_staffID, {}, 3);
    const std::string value = Utils::GetFormattedCurrency(static_cast<int64_t>(Utils::RoundToSignificantFigure(1560000.0)));
    EXPECT_EQ(page.GetSubHeadingText(), Filled("NewsSubMajorRenewal", "STAFF 3", "3", value));
    // Without a club the sub-heading needs him at one.
    staff->_currentClub = nullptr;
    EXPECT_EQ(Page(H::MajorRenewalStaff, staff->_staffID, {}, 3).GetSubHeadingText(), std::nullopt);
}

TEST_F(NewspaperPageTest, PictureByKind)
{
    player->_avatarID = 11;
    staff->_avatarID = 22;
    otherManager->_avatarID = 33;
    myManager->_avatarID = 44;
    struct Case {
        H kind;
        int32_t p1;
        bool changed;
        int32_t seed;
        bool kit;
    };
    const int32_t board = Avatar::GetSeedForBoard(myClub);
    // The face belongs to whoever the story is about: the user, the player, the board, the staff
    // member or the manager of the club concerned. The player's picture alone brings a kit.
    // `GoodCupResult` leaves the picture as it was, so its seed of 0 is a filler that is not
    // compared.
    for (const Case& c : {Case{H::YouAppointed, -1, true, 777, false}, Case{H::PlayerSold, player->_pID, true, 11, true},
                          Case{H::NewBoard, -1, true, board, false}, Case{H::StaffSign, staff->_staffID, true, 22, false},
                          Case{H::TeamwinsLeague, other->_clubID, true, 33, false},
                          Case{H::GoodCupResult, other->_clubID, false, 0, false},
                          Case{H::FansUnrest, -1, true, 44, false}}) {
        const NewspaperPage::Picture picture = Page(c.kind, c.p1).GetPicture();
        EXPECT_EQ(picture.changed, c.changed) << static_cast<int>(c.kind);
        if (c.changed) {
            EXPECT_EQ(picture.seed, c.seed) << static_cast<int>(c.kind);
        }
        EXPECT_EQ(picture.kit != nullptr, c.kit) << static_cast<int>(c.kind);
    }
    // A released player's face stays as it was.
    player->SetClub(nullptr);
    EXPECT_FALSE(Page(H::NewSigningFans1, player->_pID).GetPicture().changed);
}

TEST_F(NewspaperPageTest, NewManagerFollowUpByRatingGap)
{
    struct Case {
        int clubRating;
        int managerRating;
        bool followUp;
    };
    // At a club rated 70 a manager of 74, 4 above, brings the follow-up and one of 73 does not. At
    // 86 a gap of 2 brings none, and at 80 a gap of 7 does.
    for (const Case& c : {Case{70, 74, true}, Case{70, 73, false}, Case{86, 88, false}, Case{80, 87, true}}) {
        // Without this a follow-up from an earlier row would still be pending and be counted
        // again.
        user().userMessageData.newspaperData.reset();
        myClub->_clubRating = c.clubRating;
        myManager->_rating = static_cast<int8_t>(c.managerRating);
        Page(H::NewManagerAppointment1).OnDismissHeadline();
        const std::vector<NewspaperData> pending = PendingHeadlines();
        ASSERT_EQ(pending.size(), c.followUp ? 1u : 0u) << c.managerRating;
        if (c.followUp) {
            EXPECT_EQ(pending[0].PendingNewsPaperHeadline, static_cast<int32_t>(H::Squadnotgoodenough));
            EXPECT_EQ(pending[0].PendingNewsDayIdx, 2);
        }
    }
    // The ratings of the last row, 80 and 87, are still in place and would bring the follow-up, so
    // the role alone accounts for the empty queue.
    user().PlayingInManagerRole = true;
    user().userMessageData.newspaperData.reset();
    Page(H::NewManagerAppointment1).OnDismissHeadline();
    EXPECT_TRUE(PendingHeadlines().empty());
}

TEST_F(NewspaperPageTest, LackOfEffortLowersOnlyThePlayersBelowFifty)
{
    Player& weak = AddPlayer(myClub);
    Player& firm = AddPlayer(myClub);
    myClub->_squad._allPlayers = {&weak, &firm};
    // The limit is strict: 49.9 is below fifty and loses morale, exactly 50 does not. Both start
    // from the same morale, so personality is the sole difference.
    weak._personality = 49.9f;
    firm._personality = 50.0f;
    weak._morale = firm._morale = 60.0f;
    Page(H::SlamsHisPlayersForLackOfEffort).OnDismissHeadline();
    EXPECT_LT(weak._morale, 60.0f);
    EXPECT_FLOAT_EQ(firm._morale, 60.0f);
}

TEST_F(NewspaperPageTest, FansTurnOnAReleasedPlayerStillCostsTheManager)
{
    player->SetClub(nullptr);
    player->_morale = 60.0f;
    // The confidence is moved before it is read, so the fall is measured from a known reading. The
    // effect has two halves, and the missing club must cancel just the player's.
    MoraleManager::UpdateFansConfidenceInManager(50.0f);
    const float before = user().userMoraleData.FansConfidenceInManager();
    Page(H::FansTurnOn, player->_pID).OnDismissHeadline();
    EXPECT_FLOAT_EQ(player->_morale, 60.0f);
    EXPECT_LT(user().userMoraleData.FansConfidenceInManager(), before);
}

TEST_F(NewspaperPageTest, AHeadlineServedByNoPaperIsReadAndItsEffectApplied)
{
    user().userMoraleData.AdjustBoardConfidenceInYou(50.0f);
    const float before = user().userMoraleData.BoardConfidenceInYou();
    // The first headline lowers the board's confidence and the second sets the relegation flag.
    // Both effects are checked below, which shows that the two were read in the order they were
    // queued.
    Newspaper::SetPendingNewspaper(H::FansWantYouSacked, -1, std::nullopt, -1, -1, 0);
    Newspaper::SetPendingNewspaper(H::ManagerAdmitsRelegationFears, -1, std::nullopt, -1, -1, 0);
    Newspaper::SetPendingNewspaper(H::FansUnrest, -1, std::nullopt, -1, -1, 0);
    TickerTapeList::ShowNextMessage();
    // Two a day: the third waits for the next day.
    EXPECT_EQ(MessageCounts::newspapersFilled, 2);
    ASSERT_EQ(PendingHeadlines().size(), 1u);
    EXPECT_LT(user().userMoraleData.BoardConfidenceInYou(), before);
    EXPECT_TRUE(user().userMessageData.RelegationFearsAdmitted);
    NextDay();
    TickerTapeList::ShowNextMessage();
    EXPECT_TRUE(PendingHeadlines().empty());
    EXPECT_EQ(MessageCounts::newspapersEmpty, 0);
}

} // namespace

namespace {

// A paper put down when no other paper comes in must not leave the scheduler waiting for one.
TEST_F(NewspaperPageTest, APaperPutDownWithNoOtherPaperLeavesTheSchedulerFree)
{
    Newspaper::SetPendingNewspaper(H::FansUnrest, -1, std::nullopt, -1, -1, 0);
    // The flag is raised by hand to stand for a paper on screen. Putting it down goes on to the
    // pending headline; as no paper takes that one, the flag must end up lowered.
    Newspaper::showingHeadline = true;
    Newspaper::PaperPutDown();
    EXPECT_FALSE(Newspaper::showingHeadline);
    EXPECT_TRUE(PendingHeadlines().empty()) << "the chained headline was served by no paper and read at once";
    // The second time the queue is empty, so the flag has to be cleared without any headline to
    // chain to.
    Newspaper::showingHeadline = true;
    Newspaper::PaperPutDown();
    EXPECT_FALSE(Newspaper::showingHeadline);
}

} // namespace
