/*
 * Builds the small football world in which the market tests run and offers helpers that add
 * players, staff, searches and offers to it. SetUp empties the static registries, installs the
 * store and sets the date before it adds leagues, because clubs and contracts are built from both.
 * New records are handed to the store's world, and the helpers return references to them; clubs,
 * myClub, manager and scout are plain pointers into it. Since the market, leagues, date and
 * message queues are static, TearDown clears them so that nothing reaches the next test.
 */
#pragma once

#include "app/GameServices.h"
#include "competitions/CompetitionManager.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Random.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "support/HostFixture.h"
#include "support/TestStore.h"
#include "support/WorldBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A seeded world for the market's rules: two countries with a first and a second division of
// two clubs each, 18 to 25 players a club, the user at the first English club with a manager
// and a scout, and a real mailbox and ticker tape.
class MarketWorld : public HostFixture {
protected:
    static constexpr int kClubsPerLeague = 2;

    void SetUp() override
    {
        HostFixture::SetUp();
        // Comes before the date is set, as it resets the date too.
        ResetRegistries();
        InstallTestStore(store, DataFolder());
        DateManager::SetDate(host::Date(2021, 8, 10));
        // This order fixes each club's place, which tests rely on: 0 and 1 are the English first
        // division, 2 and 3 the second, 4 and 5 the Spanish first, 6 and 7 the second.
        for (Country country : {Country::England, Country::Spain})
            for (int tier = 1; tier <= 2; ++tier) AddLeague(country, tier);
        myClub = clubs.front();
        user()._club = myClub->_clubID;
        World::SetMyClub(myClub);
        // Only the user's club gets staff; the posts at the others stay vacant until a test fills
        // them.
        manager = &AddStaff(*myClub, StaffType::Manager, 60);
        scout = &AddStaff(*myClub, StaffType::Scout, 60);
    }

    void TearDown() override
    {
        host::GameObject::DestroyAll();
        ResetRegistries();
        // The store is a member of this fixture, so a pointer to it must not outlive the test.
        DataManager::Instance = nullptr;
        HostFixture::TearDown();
    }

    static void ResetRegistries()
    {
        CompetitionManager::HardReset();
        FixtureManager::HardReset();
        DateManager::HardReset();
        TransferMarket::HardReset();
        StaffTransferMarket::HardReset();
        EmptyMessageQueues();
    }

    Club& AddClub(Country country, int tier)
    {
        auto club = std::make_unique<Club>();
        // Numbered from 1, so the ID is one more than the place in clubs: Other(1) is \"Club 2\".
        club->_clubID = static_cast<int16_t>(store.Clubs.size() + 1);
        club->_clubName = "Club " + std::to_string(club->_clubID);
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
        club->_fanbase = 100000;
        FinanceController& finance = *club->_financeController;
        finance._financialHealth = 3;
        finance._wageBudget = 20000000;
        finance._transferBudget = 10000000;
        finance._balance = 5000000;
        // Ownership moves to the world here, so everything after this line uses the stored club.
        Club& held = *store.world.AddClub(std::move(club));
        BindControllers(held);
        held._financeController->Initialise(&held);
        const int squad = 18 + host::Random::Range(0, 8);
        // Positions go round in nines, so even the smallest squad of 18 has two players for each.
        for (int i = 0; i < squad; ++i) {
            // A second-division player is drawn five points lower than one in the first.
            const float overall = host::Random::Range(55.0f, 80.0f) - 5.0f * static_cast<float>(tier - 1);
            MakePlayer(&held, static_cast<PlayingPosition>(i % 9), overall, 20 + host::Random::Range(0, 13));
        }
        clubs.push_back(&held);
        return held;
    }

    void AddLeague(Country country, int tier)
    {
        std::vector<Club*> members;
        for (int i = 0; i < kClubsPerLeague; ++i) members.push_back(&AddClub(country, tier));
        auto league = std::make_shared<League>("L" + std::to_string(CompetitionManager::Leagues.size()), "League", "L",
                                               country, tier, kClubsPerLeague, 0, 0, "", League::PlayoffType::None,
                                               false, false);
        // Emptied so that the league holds exactly the clubs added below, each once and in rank
        // order.
        league->_teams.clear();
        for (size_t i = 0; i < members.size(); ++i) {
            league->_teams.push_back(members[i]);
            // The club gets only a plain pointer; the shared one pushed into Leagues below keeps
            // the league alive after this function returns.
            members[i]->SetCurrentLeague(league.get());
            members[i]->SetCurrentRank(static_cast<int>(i + 1));
        }
        CompetitionManager::Leagues.push_back(league);
    }

    // A player of the club (a free agent without one), under contract for two more seasons since
    // a year ago.
    Player& MakePlayer(Club* club, PlayingPosition position, float overall, int age = 26)
    {
        auto record = std::make_unique<Player>();
        record->_pID = static_cast<int16_t>(store.Players.size() + 1);
        // Without a club he also gets no contract and no wage, as the block for them is skipped.
        record->_clubID = club ? club->_clubID : Club::FREE_AGENT;
        Player& player = *store.world.AddPlayer(std::move(record));
        const host::Date today = DateManager::gameDate;
        player._playerName = "Player " + std::to_string(player._pID);
        player._avatarID = 1000 + player._pID;
        player._position = position;
        // Potential and every ability equal the overall rating, so no single skill sways a
        // valuation.
        player._overall = player._potential = overall;
        player._goalkeeping = player._defending = player._midfielding = player._attacking = player._finishing = overall;
        // Born on 1 January, he has reached the given age on any day of the year: 26 in 2021 means
        // 1995.
        player._dateOfBirth = host::Date(today.Year() - age, 1, 1).ToString();
        player._fitness = 100.0f;
        player._preferredPlaystyle = 1;
        player._countryID = club ? club->_countryID : Country::England;
        if (club) {
            player.SetClub(club);
            // The link is kept on both sides, in the player and in the squad list; code that
            // removes him must undo both.
            club->_squad._allPlayers.push_back(&player);
            // From the starting date of 10 August 2021 this runs from 10 August 2020 to 30 June
            // 2023.
            player.SetContract(today.AddYears(-1), host::Date(today.Year() + 2, 6, 30));
            player._wage(5000);
        }
        return player;
    }

    Staff& AddStaff(Club& club, StaffType role, int rating)
    {
        auto staff = std::make_unique<Staff>();
        staff->_staffID = static_cast<int16_t>(store.Staff.size() + 1);
        staff->_position = role;
        staff->_clubID = club._clubID;
        staff->_rating = static_cast<int8_t>(rating);
        staff->_name = "Staff " + std::to_string(staff->_staffID);
        // The controller gets its plain pointer before the move, because the local one is empty
        // afterwards.
        club._staffController->SetStaffMember(role, staff.get());
        return *store.world.AddStaff(std::move(staff));
    }

    // A search of the club, its active one, filed with the market.
    PlayerSearchRequestPtr FileSearch(Club& club, PlayingPosition position, TransferPrio prio = TransferPrio::FirstString,
                                      int32_t maxPrice = 50000000)
    {
        auto request = std::make_shared<PlayerSearchRequest>(&club, position, position, prio, 40, 99, maxPrice);
        // Club and market share one request object. The club needs it as its active search, the
        // market to find the club as a candidate.
        club._squadController->SetActiveSearch(request);
        TransferMarket::AddSearchRequest(request);
        return request;
    }

    static PlayerTransferOffer Offer(Club& club, int32_t wage, const PlayerSearchRequestPtr& request = nullptr)
    {
        PlayerTransferOffer offer;
        // An offer made without a search carries -1 in place of a request ID.
        offer._linkedRequestID = request ? request->_requestID : -1;
        offer._linkedRequest = request;
        offer._clubID = club._clubID;
        offer._club = &club;
        offer._wageAmount = wage;
        return offer;
    }

    static std::vector<PostedMail> MailsOf(MailType type)
    {
        // Collects copies in posting order, so a list taken earlier does not change when more mail
        // is posted.
        std::vector<PostedMail> found;
        for (const PostedMail& mail : PostedMails())
            if (mail.mailType == static_cast<int32_t>(type)) found.push_back(mail);
        return found;
    }

    static std::vector<QueuedTicker> TickersOf(TickerTapePanelType kind)
    {
        std::vector<QueuedTicker> found;
        for (const QueuedTicker& ticker : QueuedTickers())
            if (ticker.panelType == static_cast<int32_t>(kind)) found.push_back(ticker);
        return found;
    }

    // A club other than the user's, by its place in the world (0 is the user's).
    Club& Other(size_t index) { return *clubs.at(index); }
    // Works only once the store is installed, as it follows the store's current user.
    TRVUser& user() { return *store.CurrentUser; }

    DataManager store;
    std::vector<Club*> clubs;
    Club* myClub = nullptr;
    Staff* manager = nullptr;
    Staff* scout = nullptr;
};
