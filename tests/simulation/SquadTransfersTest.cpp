#include "SimulationWorld.h"

#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/FormationManager.h"
#include "model/NewsPaperHeadline.h"
#include "model/PlayerSearchRequest.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A club of the 4-4-2 (GK, CB, CB, FB, FB, CM, CM, WM, WM, CF, CF), its manager and its players.
class SquadTransfersTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate(host::Date(2021, 7, 15));
        club = &AddClub(Country::England, 1, 70);
        manager = &AddStaff(*club, StaffType::Manager, 60);
        manager->_preferredFormation = FormationID::_442;
    }

    static PlayingPosition SlotPosition(int slot) { return FormationManager::GetRoleForPos(FormationID::_442, slot); }

    Player& Make(Club* at, PlayingPosition position, float overall, int age = 26)
    {
        Player& player = AddPlayer(at);
        const host::Date today = DateManager::gameDate;
        player._playerName = "P" + std::to_string(player._pID);
        player._position = position;
        player._overall = player._potential = overall;
        player._dateOfBirth = host::Date(today.Year() - age, 1, 1).ToString();
        player._fitness = 100.0f;
        player.SetContract(today, host::Date(today.Year() + 1, 6, 30));
        return player;
    }

    // One player of each slot's position for each of the given places (first string, reserves).
    void FillPlaces(int places, float overall, int fromSlot = 0, int toSlot = MatchSquad::SlotCount)
    {
        for (int place = 0; place < places; ++place)
            for (int slot = fromSlot; slot < toSlot; ++slot) Make(club, SlotPosition(slot), overall);
    }

    void MakeUsersClub(Club& users)
    {
        SetMyClub(users);
        World::SetMyClub(&users);
    }

    int Listed() const
    {
        return static_cast<int>(std::count_if(club->_squad._allPlayers.begin(), club->_squad._allPlayers.end(),
                                              [](const Player* p) { return p->IsTransferListed(); }));
    }

    template <typename T>
    std::vector<T> Served() const
    {
        return ui.ServedOf<T>();
    }
    int Headlines(NewsPaperHeadline kind) const
    {
        const auto all = PendingHeadlineRecords();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [kind](const PendingHeadline& h) {
            return h.headline == static_cast<int32_t>(kind);
        }));
    }
    int Tickers(TickerTapePanelType kind) const
    {
        const auto all = QueuedTickers();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [kind](const QueuedTicker& t) {
            return t.panelType == static_cast<int32_t>(kind);
        }));
    }

    SquadController& squad() { return *club->_squadController; }

    // The searches filed with the market, position by position.
    static std::vector<PlayerSearchRequestPtr> Filed()
    {
        std::vector<PlayerSearchRequestPtr> filed;
        for (const auto& [position, requests] : TransferMarket::s_searchRequests)
            filed.insert(filed.end(), requests.begin(), requests.end());
        return filed;
    }
    Club* club = nullptr;
    Staff* manager = nullptr;
};

TEST_F(SquadTransfersTest, TheTargetRatingMeetsTheClubAndItsManagerHalfWay)
{
    struct Case {
        int clubRating, managerRating;
        bool booster;
        int expected;
    };
    for (const Case c : {Case{70, 60, false, 71}, Case{80, 90, false, 91}, Case{80, 90, true, 106},
                         Case{80, 50, false, 77}, Case{80, 50, true, 77}}) {
        club->_clubRating = c.clubRating;
        manager->_rating = static_cast<int8_t>(c.managerRating);
        EXPECT_EQ(squad().GetTargetTransferRating(c.booster), c.expected)
            << c.clubRating << "/" << c.managerRating << (c.booster ? " with booster" : "");
    }
}

// On a search day the user's club plans only in the last days of July and August (and of December);
// a window's opening always plans.
TEST_F(SquadTransfersTest, TheUsersClubPlansOnlyOnItsGateDays)
{
    MakeUsersClub(*club);
    Player& player = Make(club, PlayingPosition::GK, 70);
    struct Case {
        host::Date date;
        int searchDay;
        bool plans;
    };
    for (const Case c : {Case{{2021, 7, 26}, 1, false}, Case{{2021, 7, 27}, 1, true}, Case{{2021, 8, 31}, 1, true},
                         Case{{2021, 8, 26}, 1, false}, Case{{2022, 1, 30}, 1, false}, Case{{2022, 1, 1}, 0, true},
                         Case{{2021, 12, 28}, 1, true}, Case{{2021, 7, 1}, 0, true}}) {
        DateManager::SetDate(c.date);
        player._squadStatus = SquadStatus::None;
        squad().TransferWindowUpdate(c.searchDay);
        EXPECT_EQ(player._squadStatus == SquadStatus::FirstString, c.plans) << c.date.ToString() << " day " << c.searchDay;
    }
}

// A July search-day run at the user's club only warns; the opening run lists, unless the user is
// the manager.
TEST_F(SquadTransfersTest, TheUsersClubListsItsWeakSurplusOnlyWhenTheUserIsNotTheManager)
{
    MakeUsersClub(*club);
    FillPlaces(2, 80);
    for (int i = 0; i < 4; ++i) Make(club, PlayingPosition::CAM, 50, 30).SetContract(DateManager::gameDate, {2024, 6, 30});
    struct Case {
        bool managerRole;
        host::Date date;
        int searchDay;
        int listed;
        int tickers;
    };
    for (const Case c : {Case{false, {2021, 7, 28}, 1, 0, 4}, Case{false, {2021, 7, 1}, 0, 4, 4},
                         Case{true, {2021, 7, 1}, 0, 0, 0}}) {
        ui.served.clear();
        EmptyMessageQueues();
        squad().ResetTransferStates();
        user().PlayingInManagerRole = c.managerRole;
        DateManager::SetDate(c.date);
        squad().TransferWindowUpdate(c.searchDay);
        EXPECT_EQ(Listed(), c.listed) << c.date.ToString() << (c.managerRole ? " as manager" : "");
        EXPECT_EQ(Tickers(TickerTapePanelType::ManagerPlayerNotInPlans), c.tickers) << c.date.ToString();
        EXPECT_EQ(squad().CanTransferListPlayer(club->_squad._allPlayers.back()), !c.managerRole);
    }
}

// Nine places of eleven filled and nine more players: the two empty places make 20, so two weak
// surplus players go, the best of them first.
TEST_F(SquadTransfersTest, AClubOfEighteenWithTwoEmptyPlacesSellsWeakSurplusDownToEighteen)
{
    club->_clubRating = 68;
    FillPlaces(1, 80, 0, 9);
    std::vector<Player*> keepers;
    for (int i = 0; i < 9; ++i) keepers.push_back(&Make(club, PlayingPosition::GK, 50.0f + static_cast<float>(i), 30));
    ASSERT_EQ(squad().GetPlayerCount(), 18);
    squad().TransferWindowUpdate(0);
    EXPECT_EQ(Listed(), 2);
    EXPECT_EQ(keepers[8]->_squadStatus, SquadStatus::Reserves) << "the best spare keeper is the reserve";
    EXPECT_TRUE(keepers[7]->IsTransferListed());
    EXPECT_TRUE(keepers[6]->IsTransferListed());
    EXPECT_EQ(QueuedTickers().size(), 0u) << "a computer club's planning tells nobody";
}

// Both centre-back places of the first string empty early in a month: three of four CB places
// open (0.75) against one of two keeper places (0.5).
TEST_F(SquadTransfersTest, TheSearchIsForTheScarcestPositionWithTheNextAsBackup)
{
    DateManager::SetDate(host::Date(2022, 1, 5));
    club->_clubRating = 75;
    for (int slot = 1; slot < MatchSquad::SlotCount; ++slot)
        if (SlotPosition(slot) != PlayingPosition::CB) FillPlaces(2, 80, slot, slot + 1);
    Make(club, PlayingPosition::GK, 80);
    Make(club, PlayingPosition::CB, 60);
    squad().TransferWindowUpdate(0);
    const std::vector<PlayerSearchRequestPtr> filed = Filed();
    ASSERT_EQ(filed.size(), 1u);
    const PlayerSearchRequest& search = *filed.front();
    EXPECT_EQ(search._requestPriority, TransferPrio::FirstString);
    EXPECT_EQ(search._position, PlayingPosition::CB);
    EXPECT_EQ(search._backupPosition, PlayingPosition::GK);
    EXPECT_EQ(search._minRating, 72) << "club rating - 3 in the first nine days of January";
    EXPECT_EQ(search._targetRating, squad().GetTargetTransferRating(true));
    EXPECT_EQ(search._requestee, club);
    EXPECT_EQ(squad().GetActiveSearch(), filed.front());
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CB], filed) << "filed under its position";
}

// A full squad with nothing missing asks for an under-23 player, keeps the request to itself and
// files nothing more until the search is cleared.
TEST_F(SquadTransfersTest, TheUnderTwentyThreeRequestBlocksTheClubsSearches)
{
    club->GetFinanceController()._financialHealth = 9;
    FillPlaces(2, 80);
    Make(club, PlayingPosition::CAM, 85);
    ASSERT_GE(squad().GetPlayerCount(), squad().GetTargetSquadSize());
    squad().TransferWindowUpdate(0);
    const PlayerSearchRequestPtr u23 = squad().GetActiveSearch();
    ASSERT_TRUE(u23);
    EXPECT_EQ(u23->_requestPriority, TransferPrio::U23Squad);
    EXPECT_EQ(u23->_position, PlayingPosition::None);
    EXPECT_EQ(u23->_minRating, squad().GetTargetTransferRating(false) - 15);
    EXPECT_EQ(u23->_targetRating, squad().GetTargetTransferRating(false) - 5);
    EXPECT_TRUE(Filed().empty());

    // A place falls empty: still no search while the request stands.
    club->_squad._allPlayers.erase(club->_squad._allPlayers.begin());
    squad().TransferWindowUpdate(1);
    EXPECT_TRUE(Filed().empty());
    EXPECT_EQ(squad().GetActiveSearch(), u23);
    squad().ClearActiveSearch();
    squad().TransferWindowUpdate(1);
    EXPECT_EQ(Filed().size(), 1u);
}

// Above the target the best prospects are listed, the lowest potentials kept back (two, then one);
// a prospect kept back loses his listing. An under-23 manager's sixteen places keep them all.
TEST_F(SquadTransfersTest, ProspectsAboveTheTargetAreListedBestPotentialFirst)
{
    club->GetFinanceController()._financialHealth = 9;
    FillPlaces(2, 80);
    std::vector<Player*> prospects;
    for (int i = 0; i < 5; ++i) {
        Player& p = Make(club, PlayingPosition::CAM, 50, 19);
        p._potential = 60.0f + static_cast<float>(i);
        prospects.push_back(&p);
    }
    for (const bool u23Manager : {false, true}) {
        if (u23Manager) AddStaff(*club, StaffType::U23Manager, 50);
        squad().ResetTransferStates();
        prospects[0]->TransferListPlayer(1000);
        squad().TransferWindowUpdate(0);
        for (size_t i = 0; i < prospects.size(); ++i) {
            EXPECT_EQ(prospects[i]->_squadStatus, SquadStatus::Prospects);
            EXPECT_EQ(prospects[i]->IsTransferListed(), !u23Manager && i >= 1)
                << "prospect " << i << (u23Manager ? " with an under-23 manager" : "");
        }
    }
}

TEST_F(SquadTransfersTest, ABigSigningHeadlineNeedsAFeeAboveTwentyMillion)
{
    for (const auto& [fee, headlines] : {std::pair{20000000, 0}, std::pair{20000001, 1}}) {
        ui.served.clear();
        EmptyMessageQueues();
        Player& player = Make(nullptr, PlayingPosition::CM, 70);
        squad().Hire(&player, 1000, fee, 2, 0);
        EXPECT_EQ(Headlines(NewsPaperHeadline::BigSigning), headlines) << fee;
        EXPECT_EQ(QueuedTickers().size(), 0u) << "a computer club's signing has no ticker";
    }
}

// Consecutive qualifying players go one after another until 19 are left; none is skipped.
TEST_F(SquadTransfersTest, DecemberReleasesSurplusInListOrderDownToNineteen)
{
    DateManager::SetDate(host::Date(2021, 12, 31));
    FillPlaces(1, 80);
    std::vector<Player*> surplus;
    for (int i = 0; i < 12; ++i) {
        Player& p = Make(club, PlayingPosition::CAM, 50, 30);
        p._squadStatus = SquadStatus::Surplus;
        surplus.push_back(&p);
    }
    for (Player* p : club->_squad._allPlayers)
        if (p->_squadStatus == SquadStatus::None) p->_squadStatus = SquadStatus::FirstString;
    ASSERT_EQ(squad().GetPlayerCount(), 23);
    squad().ForceReleaseSurplus();
    EXPECT_EQ(squad().GetPlayerCount(), 19);
    for (size_t i = 0; i < surplus.size(); ++i)
        EXPECT_EQ(surplus[i]->GetClub() == club, i >= 4) << "surplus player " << i;
}

TEST_F(SquadTransfersTest, ASigningOfAPlayerOutOnLoanIsRefused)
{
    Club& lender = AddClub();
    Club& borrower = AddClub();
    Player& loanee = Make(&borrower, PlayingPosition::CM, 70);
    loanee._lastClubID = lender._clubID;
    loanee._transferState = Player::kOnLoan;
    lender._squad._loanedOut.push_back(&loanee);

    squad().Hire(&loanee, 2000, 500000, 2, 0);
    EXPECT_EQ(loanee.GetClub(), &borrower);
    EXPECT_EQ(borrower._squad._allPlayers.size(), 1u);
    EXPECT_EQ(lender._squad._loanedOut.size(), 1u);
    EXPECT_TRUE(club->_squad._allPlayers.empty());
    EXPECT_TRUE(loanee.IsOnLoan());
}

// The contract ends on 30 June of this year + the term, and reads the same after a reload.
TEST_F(SquadTransfersTest, ASigningsContractEndsOnThirtiethJune)
{
    Player& player = Make(nullptr, PlayingPosition::CM, 70);
    DateManager::SetDate(host::Date(2021, 8, 10));
    squad().Hire(&player, 1000, 0, 3, 0);
    EXPECT_EQ(player.GetContractExpiry(), host::Date(2024, 6, 30));
    const int days = player.GetRemainingContractDays();
    player.InitialiseContract();
    EXPECT_EQ(player.GetContractExpiry(), host::Date(2024, 6, 30));
    EXPECT_EQ(player.GetRemainingContractDays(), days);
}

// A sale between clubs: fee to the seller, the player on the buyer's books, blocked, with a new
// deal; the seller forgets him.
TEST_F(SquadTransfersTest, ASaleMovesThePlayerAndHisMoney)
{
    Club& seller = AddClub();
    Player& player = Make(&seller, PlayingPosition::CF, 72);
    player._wage(3000);
    player.TransferListPlayer(100000);
    squad().Hire(&player, 4000, 250000, -1, 0);
    EXPECT_TRUE(seller._squad._allPlayers.empty());
    EXPECT_EQ(club->_squad._allPlayers.back(), &player);
    EXPECT_EQ(player._clubID, club->_clubID);
    EXPECT_EQ(player._lastClubID, seller._clubID);
    EXPECT_EQ(player._wage(), 4000);
    EXPECT_EQ(player._transferState, Player::kNotForSale);
    EXPECT_EQ(player._squadStatus, SquadStatus::FirstString);
    EXPECT_GE(player._morale, 75.0f);
    EXPECT_LE(player._morale, 95.0f);
    const int years = player.GetContractExpiryYear() - DateManager::gameDate.Year();
    EXPECT_TRUE(years == 2 || years == 3) << years;
    EXPECT_GT(seller.GetFinanceController()._twTransferFeesIncome, 0);
}

// Each move books its money once, on the right side: the fee from buyer to seller, the agent's cut
// of it at the seller, the buyer's agent and signing-on fees for the new deal, and a release's
// severance at the club that lets him go.
TEST_F(SquadTransfersTest, SigningsAndReleasesBookTheirMoneyOnce)
{
    constexpr int32_t wage = 4000, fee = 250000, term = 3, alternate = 70000;
    for (const int32_t signingOnFee : {0, alternate}) {
        SCOPED_TRACE(signingOnFee);
        Club& seller = AddClub();
        Player& player = Make(&seller, PlayingPosition::CF, 72);
        FinanceController& buyerBooks = club->GetFinanceController();
        FinanceController& sellerBooks = seller.GetFinanceController();
        buyerBooks._twTransferCosts = buyerBooks._twAgentCosts = 0;
        squad().Hire(&player, wage, fee, term, signingOnFee);

        const int32_t signingOn = FinanceController::GetSigningOnFee(wage, term, true);
        const int32_t agent = FinanceController::GetAgentFee(wage, term);
        EXPECT_EQ(buyerBooks._twTransferCosts, fee + signingOn + signingOnFee);
        EXPECT_EQ(buyerBooks._twAgentCosts, signingOnFee > 0 ? 0 : agent);
        EXPECT_EQ(sellerBooks._twTransferFeesIncome, fee);
        EXPECT_EQ(sellerBooks._twAgentCosts, FinanceController::GetAgentFee(int64_t{fee}));
        EXPECT_EQ(sellerBooks._twTransferCosts, 0);

        player._morale = 60.0f;
        const int32_t severance = SquadController::GetDefaultSeverence(&player);
        ASSERT_GT(severance, 0);
        const int32_t costsBefore = buyerBooks._twTransferCosts;
        squad().ReleasePlayer(&player, true, nullptr, 0);
        EXPECT_EQ(buyerBooks._twTransferCosts, costsBefore + severance);
        EXPECT_EQ(player._wage(), 0);
        squad().ReleasePlayer(&player, true, nullptr, 0);
        EXPECT_EQ(buyerBooks._twTransferCosts, costsBefore + severance) << "a second release pays nothing";
    }
}

// Leaving without a club at 33: a goalkeeper retires 16 % of the time, anyone else 30 %; moving to
// another club never.
TEST_F(SquadTransfersTest, ReleasedVeteransRetireByTheirAgeAndPosition)
{
    host::Random::InitState(11);
    Club& other = AddClub();
    struct Case {
        PlayingPosition position;
        bool toClub;
        double share;
    };
    for (const Case c : {Case{PlayingPosition::GK, false, 0.16}, Case{PlayingPosition::CM, false, 0.30},
                         Case{PlayingPosition::CM, true, 0.0}}) {
        constexpr int kSamples = 10000;
        int retired = 0;
        Player& player = Make(nullptr, c.position, 60, 33);
        for (int i = 0; i < kSamples; ++i) {
            store.EmptyPlayers.clear();
            player.SetClub(club);
            player._clubID = club->_clubID;
            club->_squad._allPlayers.push_back(&player);
            squad().ReleasePlayer(&player, false, c.toClub ? &other : nullptr, 0);
            if (player._clubID == -4) ++retired;
            EXPECT_EQ(std::count(club->_squad._allPlayers.begin(), club->_squad._allPlayers.end(), &player), 0);
        }
        EXPECT_NEAR(static_cast<double>(retired) / kSamples, c.share, 0.02) << static_cast<int>(c.position);
    }
}

// The offers and reports about a player who leaves go with him, delivered or pending, whether he is
// released or sold; his teammate's stay.
TEST_F(SquadTransfersTest, APlayersOffersGoWhenHeLeaves)
{
    Club& buyer = AddClub();
    const std::vector<MailType> cleared = {
        MailType::LoanEnquiryPlayer,      MailType::TransferOfferReceived1, MailType::TransferOfferReceived2,
        MailType::TransferOfferReceived3, MailType::OfferWithNoFee,         MailType::PlayerSuspended,
        MailType::PlayerSuspendedManyYellows, MailType::ScoutPlayerRecommend, MailType::AgentPlayerOffer,
        MailType::TransferOfferWithdrawn, MailType::TransferAgreePayement};
    for (Club* movingTo : {static_cast<Club*>(nullptr), &buyer}) {
        SCOPED_TRACE(movingTo ? "sold" : "released");
        EmptyMessageQueues();
        Player& leaving = Make(club, PlayingPosition::CM, 60, 25);
        Player& teammate = Make(club, PlayingPosition::CM, 60, 25);
        for (MailType type : cleared) {
            MailManager::AddMail(type, "Agent", 14, static_cast<int32_t>(type) % 2, -2, &leaving);
            MailManager::AddMail(type, "Agent", 14, 0, -2, &teammate);
        }
        squad().ReleasePlayer(&leaving, false, movingTo, 0);
        const std::vector<const Mail*> left = AllMail();
        EXPECT_EQ(left.size(), cleared.size());
        for (const Mail* mail : left) EXPECT_EQ(mail->_playerID, teammate._pID) << static_cast<int>(mail->_mailType);
    }
}

// At the user's club a signing and a sale make their news; the same moves between computer clubs
// make none.
TEST_F(SquadTransfersTest, SigningsAndSalesSpeakOnlyAtTheUsersClub)
{
    Club& computer = AddClub();
    Club& buyer = AddClub();
    AddStaff(computer, StaffType::Manager, 60);
    Player& a = Make(nullptr, PlayingPosition::CF, 80);
    computer._squadController->Hire(&a, 1000, 2000000, 2, 0);
    buyer._squadController->Hire(&a, 1000, 3000000, 2, 0);
    EXPECT_TRUE(ui.served.empty());

    MakeUsersClub(*club);
    Player& b = Make(nullptr, PlayingPosition::CF, 80);
    squad().Hire(&b, 1000, 2000000, 2, 0);
    EXPECT_EQ(Headlines(NewsPaperHeadline::NewSigningFans1), 1);
    EXPECT_EQ(Tickers(TickerTapePanelType::ManagerLikesNewSigning), 1);
    EXPECT_EQ(user().PlayersSigned, 1);
    EXPECT_EQ(user().playerPurchases, 2000000);
    buyer._squadController->Hire(&b, 1000, 5000000, 2, 0);
    EXPECT_EQ(Headlines(NewsPaperHeadline::PlayerSold), 1);
    EXPECT_EQ(user().playerSales, 5000000);
    EXPECT_EQ(b.GetClub(), &buyer);
}

} // namespace
