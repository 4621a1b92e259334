// The staff market's rules on a small seeded world: its file, the searches, the answers to offers,
// the user's vacant posts and the compensation and termination rules.
#include "markets/negotiation/StaffContractRules.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/MarketWorld.h"
#include "model/MailType.h"
#include "model/TickerTapePanelType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <set>
#include <string>

namespace {

// The staff market is static, so its lists, offers, bids and history are shared by the helpers
// here and by the code under test. The helpers return references to records owned by the store, or
// shared pointers to the very objects the market holds, so a test can change them and see the
// market react.
class StaffMarketTest : public MarketWorld {
protected:
    // A member of the pool of unattached staff.
    Staff& Pooled(StaffType role, int rating, const std::string& nationality = "Spanish")
    {
        // The id is the store's size plus one, so it stays unique as long as staff are only added.
        // The store takes ownership and the reference returned points at its record. The rating is
        // kept in eight bits and must not pass 127.
        auto staff = std::make_unique<Staff>();
        staff->_staffID = static_cast<int16_t>(store.Staff.size() + 1);
        staff->_position = role;
        staff->_clubID = Club::FREE_AGENT;
        staff->_rating = static_cast<int8_t>(rating);
        staff->_nationality = nationality;
        staff->_name = "Pooled " + std::to_string(staff->_staffID);
        staff->_dateOfBirth = "1980-01-01";
        return *store.world.AddStaff(std::move(staff));
    }

    // A holder of a computer club's post, two years in his job with two to go.
    Staff& Employed(Club& club, StaffType role, int rating, int32_t wage)
    {
        Staff& staff = AddStaff(club, role, rating);
        staff._dateOfBirth = "1980-01-01";
        staff.SetClub(&club);
        const host::Date today = DateManager::gameDate;
        // On 1 October 2021 this gives a contract from 1 October 2019 to 30 June 2023. The
        // remaining time matters to the tests of compensation and of transfer fees, both of which
        // are worked out from it.
        staff.SetContract(today.AddYears(-2), host::Date(today.Year() + 2, 6, 30));
        staff._wage(wage);
        return staff;
    }

    static std::shared_ptr<StaffSearchRequest> File(Club& club, StaffType role)
    {
        auto request = std::make_shared<StaffSearchRequest>();
        request->_active = true;
        request->_requesteeID = club._clubID;
        request->_requestee = &club;
        request->_type = role;
        // One request object goes into both the club's list and the market's list. Both must hold
        // the same pointer, since a change of stage made on one side has to be seen on the other.
        club._staffController->AddSearchRequest(request);
        StaffTransferMarket::AddSearchRequest(request);
        return request;
    }

    static std::shared_ptr<StaffTransferOffer> OfferFrom(Club& club, int32_t wage, int32_t fee = 0,
                                                         const std::shared_ptr<StaffSearchRequest>& request = nullptr)
    {
        auto offer = std::make_shared<StaffTransferOffer>();
        offer->_clubID = club._clubID;
        offer->_club = &club;
        offer->_wageAmount = wage;
        offer->_feeAmount = fee;
        offer->_linkedRequest = request;
        offer->_linkedRequestID = request ? request->_requestID : -1;
        // The fee is set aside from the club's funds as soon as the offer is made out, before the
        // market sees it. Whatever becomes of the offer later, paid, refused or dropped, this
        // amount has to leave the withheld sum again, which the tests check through Withheld.
        club.GetFinanceController().WitholdTransferFunds(fee);
        return offer;
    }

    static int32_t Withheld(const Club& club) { return club.GetFinanceController()._witheldTransfer; }
};

// ---- The file.

// A reset empties the lists made but keeps them: they save as empty lists, the others as null.
TEST_F(StaffMarketTest, AResetKeepsTheRoleListsMade)
{
    // HardReset keeps these marks, so lists made by earlier tests would still count. Clearing them
    // by hand leaves the manager's list, filed on the next line, as the one list that exists.
    StaffTransferMarket::s_roleListMade.fill(false);
    File(Other(1), StaffType::Manager);
    StaffTransferMarket::HardReset();
    EXPECT_TRUE(StaffTransferMarket::SearchRequests[0].empty());
    const std::string text = StaffTransferMarket::SaveText();
    EXPECT_NE(text.find("\"$values\":[{\"$type\":\"List<StaffSearchRequest>\",\"$values\":[]},null,null,null,null,null,"
                        "null,null,null,null]"),
              std::string::npos)
        << text;
}

TEST_F(StaffMarketTest, AnEmptyRegistrySavesTenNullsAndReloadsWithTenEmptyLists)
{
    // A registry that never made a list, as at the program's start.
    StaffTransferMarket::s_roleListMade.fill(false);
    // There is one entry for each of the ten roles, and a role whose list was never made is
    // written as null. The loader turns each null into an empty list, so saving and loading once
    // changes the text even though no search has come or gone.
    const std::string text = StaffTransferMarket::SaveText();
    EXPECT_NE(text.find("\"_searchRequests\":{\"$type\":\"List<List<StaffSearchRequest>>\",\"$values\":[null,null,null,"
                        "null,null,null,null,null,null,null]}"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("IDIter"), std::string::npos) << "0 is left out";
    StaffTransferMarket::LoadText(text);
    for (size_t role = 0; role < StaffTransferMarket::RoleCount; ++role)
        EXPECT_TRUE(StaffTransferMarket::RoleListExists(static_cast<StaffType>(role)));
    // The counter was left out of the text because it was 0, and a member that is left out has to
    // read back as 0.
    EXPECT_EQ(StaffTransferMarket::IDIter, 0);
    // A list once made is saved as a list, even empty.
    EXPECT_NE(StaffTransferMarket::SaveText().find("\"$values\":[{\"$type\":\"List<StaffSearchRequest>\",\"$values\":[]},"),
              std::string::npos);
}

TEST_F(StaffMarketTest, ARequestOffersBidsAndHistoryComeBackPointingAtTheStore)
{
    Club& searcher = Other(1);
    Staff& coach = Pooled(StaffType::Coach, 60);
    const auto request = File(searcher, StaffType::Coach);
    // The 0 is there on purpose. Members at their default are left out of a record, but an element
    // of a list must be written even when it is 0, or the list would come back shorter.
    request->_rejectees = {7, 0};
    request->_applicants.emplace_back(&coach);
    request->_totalDays = 12;
    StaffTransferMarket::MakeOffer(coach, OfferFrom(searcher, 900, 0, request));
    StaffTransferMarket::PlayerBidMade(*scout, 1500, true);
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate, nullptr, &searcher, 2);
    StaffTransferMarket::IDIter = 1000000;
    const std::string text = StaffTransferMarket::SaveText();

    // The market's loader files each search with its club again. The club's old entry has to go
    // first, or it would stand beside the loaded one and the count of one below would not show
    // what the load did.
    searcher._staffController->ClearSearchRequests(false);
    StaffTransferMarket::LoadText(text);
    const auto& coaches = StaffTransferMarket::SearchRequests[static_cast<size_t>(StaffType::Coach)];
    ASSERT_EQ(coaches.size(), 1u);
    const auto& loaded = coaches.front();
    EXPECT_EQ(loaded->_requestee, &searcher);
    EXPECT_EQ(loaded->_rejectees, (std::vector<int32_t>{7, 0}));
    EXPECT_EQ(loaded->_totalDays, 12);
    ASSERT_EQ(loaded->_applicants.size(), 1u);
    EXPECT_EQ(loaded->_applicants[0]._staff, &coach);
    ASSERT_EQ(searcher._staffController->GetCurrentSearches().size(), 1u);
    EXPECT_EQ(searcher._staffController->GetCurrentSearches()[0], loaded) << "one object in club and market";
    const auto offers = StaffTransferMarket::ActiveOffers.find(coach._staffID);
    ASSERT_NE(offers, StaffTransferMarket::ActiveOffers.end());
    EXPECT_EQ(offers->second.offeree, &coach);
    // The file holds the offer apart from the search it answers. After loading, the link must lead
    // to the very object in the role's list and not to an equal copy, because the outcome of the
    // offer changes the search through it.
    EXPECT_EQ(offers->second.offers.at(0)->_linkedRequest, loaded);
    EXPECT_EQ(offers->second.offers.at(0)->_club, &searcher);
    EXPECT_EQ(StaffTransferMarket::GetLastPlayerBidAmount(*scout), 1500);
    EXPECT_TRUE(StaffTransferMarket::HasHadBidAccepted(*scout));
    ASSERT_EQ(StaffTransferMarket::globalStaffTransferHistory.size(), 1u);
    // Comparing addresses is the point here. A history entry holding its own copy of the coach
    // would look right but would not follow later changes to the store's record.
    EXPECT_EQ(StaffTransferMarket::globalStaffTransferHistory[0].staff, &coach) << "the store's record, not a copy";
    EXPECT_EQ(StaffTransferMarket::globalStaffTransferHistory[0].to, &searcher);
    EXPECT_EQ(StaffTransferMarket::IDIter, 1000000);
}

// A history entry writes its clubs whole in their JSON form, finances included, and finds the
// store's clubs again by id.
TEST_F(StaffMarketTest, TheHistoryWritesWholeClubsWithTheirFinances)
{
    Club& from = Other(1);
    // Both zeros are set so that these members are at their default and must be absent from the
    // text, while the balance is given a value that is easy to find in it.
    from._oldRank = 0;
    from.GetFinanceController()._balance = 123456;
    from.GetFinanceController()._lwGateIncome = 0;
    Staff& coach = Pooled(StaffType::Coach, 60);
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate, &from, myClub, 2);
    const std::string text = StaffTransferMarket::SaveText();
    const std::string club = "\"from\":{\"$type\":\"Club\",\"_clubID\":" + std::to_string(from._clubID) +
                             ",\"_clubName\":\"" + from._clubName + "\"";
    const size_t at = text.find(club);
    ASSERT_NE(at, std::string::npos) << text;
    // The text is cut at the key of the receiving club. That club is written out whole as well, so
    // without the cut its members could satisfy or spoil the checks meant for the selling club.
    const std::string entry = text.substr(at, text.find("\"to\":", at) - at);
    EXPECT_NE(entry.find("\"_financeController\":{\"$type\":\"FinanceController\""), std::string::npos) << entry;
    EXPECT_NE(entry.find("\"_balance\":123456"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("\"_oldRank\""), std::string::npos) << "a member at its default is left out";
    EXPECT_EQ(entry.find("\"_lwGateIncome\""), std::string::npos) << "a member at its default is left out";

    StaffTransferMarket::LoadText(text);
    ASSERT_EQ(StaffTransferMarket::globalStaffTransferHistory.size(), 1u);
    EXPECT_EQ(StaffTransferMarket::globalStaffTransferHistory[0].from, &from);
    EXPECT_EQ(StaffTransferMarket::globalStaffTransferHistory[0].to, myClub);
}

// A file without searches reads as a registry that made no list; its offers come back unlinked.
TEST_F(StaffMarketTest, AFileWithoutSearchesMakesNoRoleList)
{
    Staff& coach = Pooled(StaffType::Coach, 60);
    // The offer comes from one club and is linked to another club's search. That way the offer
    // itself can be resolved after loading while its link has nothing left to point at.
    StaffTransferMarket::MakeOffer(coach, OfferFrom(Other(1), 900, 0, File(Other(2), StaffType::Coach)));
    StaffTransferMarket::IDIter = 5;
    std::string text = StaffTransferMarket::SaveText();
    const size_t from = text.find("\"_searchRequests\"");
    // Takes out everything from the key of the searches up to the key of the offers, which leaves
    // valid JSON as long as the offers are written directly after the searches.
    text.erase(from, text.find("\"_activeOffers\"") - from);
    Other(2)._staffController->ClearSearchRequests(false);
    StaffTransferMarket::LoadText(text);
    for (size_t role = 0; role < StaffTransferMarket::RoleCount; ++role)
        EXPECT_FALSE(StaffTransferMarket::RoleListExists(static_cast<StaffType>(role))) << role;
    const auto offers = StaffTransferMarket::ActiveOffers.find(coach._staffID);
    ASSERT_NE(offers, StaffTransferMarket::ActiveOffers.end());
    ASSERT_EQ(offers->second.offers.size(), 1u);
    EXPECT_EQ(offers->second.offers[0]->_club, &Other(1));
    // The offer survives without its search. Code that handles offers must therefore be ready for
    // a null link even when the offer was once made for a search.
    EXPECT_EQ(offers->second.offers[0]->_linkedRequest, nullptr);
    EXPECT_EQ(StaffTransferMarket::IDIter, 5);
    // A search filed afterwards makes its list again.
    File(Other(2), StaffType::Coach);
    EXPECT_TRUE(StaffTransferMarket::RoleListExists(StaffType::Coach));
}

TEST_F(StaffMarketTest, ALoadedDuplicateOfTheClubsSearchIsRemovedAndMarked)
{
    Club& searcher = Other(1);
    File(searcher, StaffType::Scout);
    // Filing twice is accepted while the game runs, so the saved text holds two searches by the
    // same club for the same role. Loading keeps one of them, in the market's list as well as in
    // the club's.
    File(searcher, StaffType::Scout);
    const std::string text = StaffTransferMarket::SaveText();
    searcher._staffController->ClearSearchRequests(false);
    StaffTransferMarket::LoadText(text);
    EXPECT_EQ(StaffTransferMarket::SearchRequests[static_cast<size_t>(StaffType::Scout)].size(), 1u);
    EXPECT_EQ(searcher._staffController->GetCurrentSearches().size(), 1u);
}

TEST_F(StaffMarketTest, StaleIdsAreDroppedAndTheirWithheldFeesReleased)
{
    Club& searcher = Other(1);
    Staff& coach = Pooled(StaffType::Coach, 60);
    File(searcher, StaffType::Coach);
    StaffTransferMarket::MakeOffer(coach, OfferFrom(searcher, 900, 40000));
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate, nullptr, &searcher, 2);
    std::string text = StaffTransferMarket::SaveText();
    // The staff member and the searching club's id now name nobody.
    const std::string coachKey = "\"" + std::to_string(coach._staffID) + "\":";
    // Three ids are changed in the text: the key of the offer list, the club of the search and the
    // staff member in the history. 998 and 999 belong to nobody in this small world, so each of
    // the three records has to be dropped.
    text.replace(text.find(coachKey), coachKey.size(), "\"999\":");
    const std::string requestee = "\"_requesteeID\":" + std::to_string(searcher._clubID);
    text.replace(text.find(requestee), requestee.size(), "\"_requesteeID\":998");
    const std::string staffID = "\"_staffID\":" + std::to_string(coach._staffID);
    text.replace(text.find(staffID), staffID.size(), "\"_staffID\":999");
    searcher._staffController->ClearSearchRequests(false);
    // Checked before loading to show that clearing the club's searches has not released the money.
    // The fall to 0 afterwards is then the work of the loader, which drops the offer and gives its
    // fee back.
    ASSERT_EQ(Withheld(searcher), 40000);
    StaffTransferMarket::LoadText(text);
    EXPECT_TRUE(StaffTransferMarket::SearchRequests[static_cast<size_t>(StaffType::Coach)].empty());
    EXPECT_TRUE(StaffTransferMarket::ActiveOffers.empty());
    EXPECT_TRUE(StaffTransferMarket::globalStaffTransferHistory.empty());
    EXPECT_EQ(Withheld(searcher), 0);
}

TEST_F(StaffMarketTest, ADamagedFileIsALoadErrorNamingItAndChangesNothing)
{
    const std::string nulls = "[null,null,null,null,null,null,null,null,null,null]";
    // Builds the smallest save that the loader will open, so that each case below differs from a
    // good file in just one thing. The rest, if there is one, must begin with its own comma.
    const auto file = [](const std::string& requests, const std::string& rest = "") {
        return "{\"$type\":\"StaffTransferSave\",\"_searchRequests\":" + requests + rest + "}";
    };
    // Puts one request in the given role's place and null in the other nine. The list keeps its
    // right length of ten, so a case fails for its members and not for the number of roles.
    const auto request = [](int role, const std::string& members) {
        std::string list = "[";
        for (int i = 0; i < 10; ++i) {
            if (i) list += ",";
            list += i == role ? "[{\"$type\":\"StaffSearchRequest\"," + members + "}]" : "null";
        }
        return list + "]";
    };
    // The cases sit just past a limit where there is one: nine role lists instead of ten, type 10
    // where the roles run from 0 to 9, and a club id of 70,000 where a signed 16-bit number ends
    // at 32,767. The key "05" is refused for its leading zero, as an id is written in one way
    // only.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"nine role entries", file("[null,null,null,null,null,null,null,null,null]")},
        {"another role's list", file(request(2, "\"_type\":3,\"_requesteeID\":2"))},
        {"a stage out of range", file(request(0, "\"_stage\":5,\"_requesteeID\":2"))},
        {"a type out of range", file(request(0, "\"_type\":10,\"_requesteeID\":2"))},
        {"an unknown record", file(nulls, ",\"_activeOffers\":{\"$type\":\"Player\"}")},
        {"an id outside 16 bits", file(request(0, "\"_requesteeID\":70000"))},
        {"a state out of range",
         file(nulls, ",\"_openPlayerBids\":{\"$type\":\"Dictionary<String,StaffBidDetails>\",\"5\":{\"state\":3}}")},
        {"a bad date",
         file(nulls, ",\"_openPlayerBids\":{\"$type\":\"Dictionary<String,StaffBidDetails>\",\"5\":{\"timeStamp\":\"x\"}}")},
        {"a key that is no id",
         file(nulls, ",\"_openPlayerBids\":{\"$type\":\"Dictionary<String,StaffBidDetails>\",\"05\":{}}")},
    };
    // This bid is the mark of the state before loading. It must still read 100 after each failed
    // load, so the loader may not change the registry before the whole text has proved good.
    StaffTransferMarket::PlayerBidMade(*scout, 100, true);
    for (const auto& [what, text] : cases) {
        // A plain throw check would not do, because the message counts too: it has to name the
        // file, so that a player with a damaged save can tell which one it is.
        try {
            StaffTransferMarket::LoadText(text);
            ADD_FAILURE() << what << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("\"StaffTransfers.txt\""), std::string::npos) << what << ": " << e.what();
        }
        EXPECT_EQ(StaffTransferMarket::GetLastPlayerBidAmount(*scout), 100) << what;
    }
}

TEST_F(StaffMarketTest, TheHistoryKeepsThreeDaysAndRecordsWhatConcernsTheUser)
{
    Staff& coach = Pooled(StaffType::Coach, 60);
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate, &Other(6), &Other(7), 2);
    EXPECT_TRUE(StaffTransferMarket::globalStaffTransferHistory.empty()) << "Spain's second tier: not of interest";
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate, &Other(6), &Other(4), 2);
    // Dated one day before the other entry, so that a single step of three days makes one entry
    // three days old and the other four. The daily update then keeps the first and removes the
    // second.
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate.AddDays(-1), nullptr, &Other(2), 2);
    ASSERT_EQ(StaffTransferMarket::globalStaffTransferHistory.size(), 2u) << "any tier 1, and the user's country";
    DateManager::SetDate(DateManager::gameDate.AddDays(3));
    StaffTransferMarket::DailyUpdate();
    EXPECT_EQ(StaffTransferMarket::globalStaffTransferHistory.size(), 1u) << "3 days stay, 4 go";
    // With no club of the user's there is no country to take from it, and England stands in. The
    // move to Other(2) is recorded under that rule.
    World::SetMyClub(nullptr);
    StaffTransferMarket::AddToGlobalTransferHistory(coach, DateManager::gameDate, nullptr, &Other(2), 2);
    EXPECT_EQ(StaffTransferMarket::globalStaffTransferHistory.size(), 2u) << "without a club: England";
}

// ---- Searches.

TEST_F(StaffMarketTest, AComputerClubSearchesOnItsFourthPassForAtMostSixApplicants)
{
    Club& searcher = Other(1);
    const int rating = searcher.GetClubRating();
    // Nine candidates at the club's own rating are all suitable, so the six found in the end come
    // from the limit and not from a shortage.
    for (int i = 0; i < 9; ++i) Pooled(StaffType::Physiotherapist, rating);
    const auto request = File(searcher, StaffType::Physiotherapist);
    // The first three passes only count the days of the search, from 0 to 3. The fourth finds the
    // count at 3 and looks for candidates, after which the search is no longer active and waits
    // with its applicants.
    for (int pass = 1; pass <= 3; ++pass) StaffTransferMarket::ProcessSearches();
    EXPECT_EQ(request->_stage, TransferStage::Searching);
    EXPECT_EQ(request->_searchDuration, 3);
    StaffTransferMarket::ProcessSearches();
    EXPECT_EQ(request->_stage, TransferStage::ApplicantsFound);
    EXPECT_FALSE(request->_active);
    EXPECT_EQ(request->_applicants.size(), 6u);
}

TEST_F(StaffMarketTest, ASearchWithoutCandidatesRestartsAndTooManyRejecteesAreForgotten)
{
    Club& searcher = Other(1);
    const auto request = File(searcher, StaffType::Physiotherapist);
    // Thirty-one entries are enough to pass the limit on the list. With nobody in the pool the
    // search has to start over, and forgetting the old refusals gives it a chance of finding
    // someone next time.
    request->_rejectees.assign(31, 999);
    request->_searchDuration = 3;
    StaffTransferMarket::ProcessSearches();
    EXPECT_EQ(request->_searchDuration, 0);
    EXPECT_TRUE(request->_rejectees.empty());
}

TEST_F(StaffMarketTest, ARejectedNationalNeverComesBack)
{
    Club& searcher = Other(1);
    const int rating = searcher.GetClubRating();
    // The rejected scout is English and one point weaker, the other is a foreigner at the full
    // rating. Nationality alone could bring the first one back among the applicants, so the list
    // of rejectees has to hold against that too.
    Staff& rejected = Pooled(StaffType::Scout, rating - 1, "English");
    Staff& best = Pooled(StaffType::Scout, rating, "Spanish");
    const auto request = File(searcher, StaffType::Scout);
    request->_rejectees = {rejected._staffID};
    request->_searchDuration = 3;
    StaffTransferMarket::ProcessSearches();
    ASSERT_EQ(request->_applicants.size(), 1u);
    EXPECT_EQ(request->_applicants[0]._staff, &best);
}

// The best free agent is the first of the highest rating, but for a coin flip at each later free
// agent of the rating that leads when the store's order reaches him; a rejectee or a former staff
// member of the searcher never leads. Seeded, the search meets the flips of a walk over them all.
TEST_F(StaffMarketTest, TheBestFreeAgentComesOfTheSameCoinFlipsAsAWalkInTheStoresOrder)
{
    Club& searcher = Other(1);
    const int r = searcher.GetClubRating();
    std::vector<Staff*> pool;
    // Places 4 and 7 both have the top rating of r + 1 but are shut out, one as a rejectee and one
    // as a former member. Of the others, places 5, 9 and 11 share the top, so the winner is one of
    // these three.
    for (const int offset : {-2, 0, -1, 0, 1, 1, -3, 1, 0, 1, -1, 1}) pool.push_back(&Pooled(StaffType::Coach, r + offset));
    pool[7]->_lastClub = searcher._clubID;
    const auto request = File(searcher, StaffType::Coach);
    const std::vector<int32_t> rejectees = {pool[4]->_staffID};
    // Every rating above lies within the search's band.
    const double upper = (searcher.GetClubSizeRating() + r) * 0.5 * 1.05;
    // These two checks guard the setup. With r = 60 the lower limit is 56, below the weakest
    // candidate at 57. If the seeded club's rating changed so far that a candidate fell outside,
    // the walk and the search would no longer see the same people.
    ASSERT_LE(static_cast<int>((0.95 - 0.01 * (1.0 / 7.0 + 1.0)) * r), r - 3);
    ASSERT_GE(static_cast<int>(upper + 2.0), r + 1);
    std::set<Staff*> leaders;
    for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(seed);
        host::Random::InitState(seed);
        Staff* expected = nullptr;
        for (Staff* staff : pool) {
            // The flip stands behind the test for equal ratings, so a number is drawn only for a
            // tie with the present leader. Here that happens at places 3, 9 and 11. The flip at
            // place 3 is used up even though place 5 then takes the lead, and leaving it out would
            // shift the later ones.
            if (staff == pool[4] || staff == pool[7]) continue;
            if (!expected || staff->_rating > expected->_rating ||
                (staff->_rating == expected->_rating && host::Random::Range(0, 2) == 1))
                expected = staff;
        }
        // The same request is used for each seed, so everything the last search changed is put
        // back. A duration of 3 makes the very next pass the one that looks for candidates.
        request->_applicants.clear();
        request->_rejectees = rejectees;
        request->_active = true;
        request->_stage = TransferStage::Searching;
        request->_searchDuration = 3;
        request->_totalDays = 0;
        // The walk above has used up numbers of the sequence. Starting again from the same seed
        // gives the market's search exactly the flips the walk had.
        host::Random::InitState(seed);
        StaffTransferMarket::ProcessSearches();
        ASSERT_FALSE(request->_applicants.empty());
        EXPECT_EQ(request->_applicants[0]._staff, expected);
        leaders.insert(expected);
    }
    // Guards the test itself: if each seed gave the same winner, the comparison would pass even
    // for a search that ignored the flips.
    EXPECT_GT(leaders.size(), 1u) << "the flips choose between the equals";
}

TEST_F(StaffMarketTest, TheCandidateBandIsRaisedToFiftyAndComputerClubsHireOnlyFromThePool)
{
    Club& club = Other(1);
    // The manager's rating of 40 is what candidates are measured against. It is low enough that
    // the floor of 50 decides the band, which is what the first check is about.
    Staff& low = Employed(club, StaffType::Manager, 40, 1000);
    (void)low;
    Staff& below = Pooled(StaffType::Physiotherapist, 49);
    Staff& fifty = Pooled(StaffType::Physiotherapist, 50);
    Pooled(StaffType::Physiotherapist, 51);
    EXPECT_EQ(StaffTransferMarket::GetPotentialStaffForRole(club, StaffType::Physiotherapist, false, true, true, false),
              (std::vector<Staff*>{&fifty}))
        << "reference 40: the band 50 to 50";
    EXPECT_EQ(StaffTransferMarket::GetPotentialStaffForRole(club, StaffType::Physiotherapist, false, true, false, false),
              (std::vector<Staff*>{&below, &fifty}))
        << "three or fewer: widened below, without the floor";

    Employed(Other(3), StaffType::Physiotherapist, 50, 100);
    // The manager stands at 40, so the candidate at 49 is 9 away and the one at 50 is 10 away. The
    // weaker one is chosen because he is nearer.
    EXPECT_EQ(StaffTransferMarket::FindNextBestStaffMemberForClub(club, StaffType::Physiotherapist, {}, false), &below)
        << "the closest to the manager";
    // With both suitable pool members refused, the employed physiotherapist at 50 is left. A
    // computer club gets nobody rather than him, and the pool member at 51 stays outside the band.
    EXPECT_EQ(StaffTransferMarket::FindNextBestStaffMemberForClub(club, StaffType::Physiotherapist,
                                                                   {below._staffID, fifty._staffID}, false),
              nullptr)
        << "an employed member is not for a computer club";
}

// ---- Offers.

TEST_F(StaffMarketTest, ThePoolMemberJoinsTheHigherDivisionAndTheLoserSearchesAgain)
{
    Staff& coach = Pooled(StaffType::Coach, 55);
    // One above his minimum, so that the wage is good enough for him and the same from both clubs.
    // The division is then what decides.
    const auto wage = static_cast<int32_t>(coach.GetMinimumWage()) + 1;
    Club& lower = Other(2);
    Club& upper = Other(1);
    const auto lowerSearch = File(lower, StaffType::Coach);
    const auto upperSearch = File(upper, StaffType::Coach);
    // The weaker club bids first. If the order of the offers decided, it would win, and the test
    // would show it.
    StaffTransferMarket::MakeOffer(coach, OfferFrom(lower, wage, 0, lowerSearch));
    StaffTransferMarket::MakeOffer(coach, OfferFrom(upper, wage, 0, upperSearch));
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(coach.GetClub(), &upper);
    // The two searches part here. The winner's is done and waits to be taken away, while the
    // loser's goes back to searching with the coach on its list of rejectees, so that it does not
    // run after him again.
    EXPECT_EQ(upperSearch->_stage, TransferStage::AwaitingDeletion);
    EXPECT_EQ(lowerSearch->_stage, TransferStage::Searching);
    EXPECT_TRUE(lowerSearch->_active);
    EXPECT_EQ(lowerSearch->_rejectees, (std::vector<int32_t>{coach._staffID}));
    EXPECT_TRUE(StaffTransferMarket::ActiveOffers.empty());
}

// The searches the answers fill leave their lists; the others keep their places, and a removal
// outside the answers is at once.
TEST_F(StaffMarketTest, TheAnswersTakeTheFilledSearchesOffTheirListsAndKeepTheRestInOrder)
{
    Staff& first = Pooled(StaffType::Coach, 55);
    Staff& second = Pooled(StaffType::Coach, 56);
    // Taken from the higher of the two minimum wages, so that one figure is enough for both
    // coaches and neither offer fails over money.
    const auto wage = static_cast<int32_t>(std::max(first.GetMinimumWage(), second.GetMinimumWage())) + 1;
    const auto firstSearch = File(Other(1), StaffType::Coach);
    const auto keptSearch = File(Other(2), StaffType::Coach);
    const auto lastSearch = File(Other(3), StaffType::Coach);
    const auto scoutSearch = File(Other(2), StaffType::Scout);
    StaffTransferMarket::MakeOffer(first, OfferFrom(Other(1), wage, 0, firstSearch));
    StaffTransferMarket::MakeOffer(second, OfferFrom(Other(3), wage, 0, lastSearch));
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(first.GetClub(), &Other(1));
    EXPECT_EQ(second.GetClub(), &Other(3));
    // A reference to the live list and not a copy. The removal further down has to show through it
    // at once, while the two filled searches were taken out in one go when the answers had been
    // given.
    const auto& coaches = StaffTransferMarket::SearchRequests[static_cast<size_t>(StaffType::Coach)];
    EXPECT_EQ(coaches, (StaffTransferMarket::RoleList{keptSearch}));
    EXPECT_EQ(StaffTransferMarket::SearchRequests[static_cast<size_t>(StaffType::Scout)],
              (StaffTransferMarket::RoleList{scoutSearch}));
    StaffTransferMarket::RemoveSearchRequest(keptSearch);
    EXPECT_TRUE(coaches.empty());
}

TEST_F(StaffMarketTest, AnEmployedMemberWeighsTheFeeAndTheWage)
{
    Club& current = Other(3);
    Club& bidder = Other(2);
    struct Case {
        const char* what;
        int32_t wage;
        int32_t feeOffset;
        int32_t heldWage;
        bool moves;
    };
    const Case cases[] = {
        {"his wage, same rank: score 0", 2000, 0, 2000, false},
        {"a fifth more and the full fee", 2400, 0, 2000, true},
        {"a fifth more, the fee one short", 2400, -1, 2000, false},
        {"no wage held: his minimum counts", 5000, 0, 0, true},
    };
    for (const Case& c : cases) {
        Staff& coach = Employed(current, StaffType::Coach, 65, c.heldWage);
        // Equal expected ranks and equal ratings take the clubs' standing out of the decision.
        // What is left to weigh is the wage against his present one and the fee against his value.
        bidder._expectedRank = current._expectedRank;
        current._clubRating = bidder._clubRating = 65;
        coach._rating = 65;
        // A member without a wage on record is weighed by his minimum wage, as in the last row.
        // Without that, his threshold would be zero and any fee would do.
        const double w = c.heldWage > 0 ? c.heldWage : coach.GetMinimumWage();
        // Half the wage for each unit of remaining contract, with 10 added to it. With 20
        // remaining and a wage of 2,000 that is 30 x 2,000 / 2 = 30,000. The factor with 0.0 is
        // the difference in rank, which is nil here. One less than the threshold, as in the third
        // row, must fail.
        const int64_t threshold =
            (coach.GetRemainingContract() + 10) * static_cast<int64_t>((0.0 * 0.1 + 1.0) * w) / 2;
        StaffTransferMarket::MakeOffer(coach, OfferFrom(bidder, c.wage, static_cast<int32_t>(threshold) + c.feeOffset));
        StaffTransferMarket::ProcessOffers();
        EXPECT_EQ(coach.GetClub() == &bidder, c.moves) << c.what;
        EXPECT_EQ(Withheld(bidder), 0) << c.what << ": the fee was paid or given back";
    }
}

TEST_F(StaffMarketTest, TheUserIsToldWhenBeatenAndAskedOnceForHisOwnStaff)
{
    Staff& coach = Pooled(StaffType::Coach, 55);
    const auto wage = static_cast<int32_t>(coach.GetMinimumWage()) + 1;
    StaffTransferMarket::PlayerBidMade(coach, 0, true);
    StaffTransferMarket::MakeOffer(coach, OfferFrom(Other(2), wage));
    StaffTransferMarket::MakeOffer(coach, OfferFrom(Other(1), wage));
    // The user offers 100 less than the others and so below the coach's minimum. He has an
    // approach open, so losing has to bring him a mail and clear that approach.
    StaffTransferMarket::MakeOffer(coach, OfferFrom(*myClub, wage - 100));
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(coach.GetClub(), &Other(1));
    EXPECT_EQ(MailsOf(MailType::ContractRejectedOutBid).size(), 1u);
    EXPECT_EQ(StaffTransferMarket::GetNumPlayerBids(coach), 0) << "the approach is cleared";

    Club& rival = Other(1);
    // The scout now belongs to the user, which changes how offers are taken. The first one sends
    // the user a request for his answer and stays. The second is dropped on arrival, and the
    // 30,000 withheld for it goes back.
    scout->SetClub(myClub);
    StaffTransferMarket::MakeOffer(*scout, OfferFrom(rival, 3000, 20000));
    StaffTransferMarket::MakeOffer(*scout, OfferFrom(Other(2), 3000, 30000));
    EXPECT_EQ(MailsOf(MailType::StaffApproachRequest).size(), 1u);
    EXPECT_EQ(StaffTransferMarket::ActiveOffers.find(scout->_staffID)->second.offers.size(), 1u);
    EXPECT_EQ(Withheld(Other(2)), 0) << "the dropped offer's fee goes back";
    // The same call moved the coach a moment ago. It must pass over offers for the user's own
    // staff, so the scout stays where he is and his offer remains open.
    StaffTransferMarket::ProcessOffers();
    EXPECT_EQ(scout->GetClub(), myClub) << "his offers wait for the user's answer";
    EXPECT_TRUE(StaffTransferMarket::HasOfferBeenMadeForStaffMember(*scout));
}

// However an offer goes unanswered, its club gets the fee back and its search looks again.
TEST_F(StaffMarketTest, ADroppedOfferRestartsItsSearch)
{
    struct Case {
        const char* what;
        // Drops the offer made for the search; the staff id it was for, or -1.
        std::function<int32_t(const std::shared_ptr<StaffTransferOffer>&)> drop;
    };
    const Case cases[] = {
        {"a second offer for the user's staff member",
         [this](const std::shared_ptr<StaffTransferOffer>& offer) {
             scout->SetClub(myClub);
             // Another club's offer takes the one place there is, so the offer handed in comes
             // second and is dropped. It is dropped for a real person, whose id is returned
             // because he must then be found among the rejectees.
             StaffTransferMarket::MakeOffer(*scout, OfferFrom(Other(1), 3000));
             StaffTransferMarket::MakeOffer(*scout, offer);
             return static_cast<int32_t>(scout->_staffID);
         }},
        {"an offer for no one of the store",
         [](const std::shared_ptr<StaffTransferOffer>& offer) {
             Staff nobody;
             nobody._staffID = -1;
             StaffTransferMarket::MakeOffer(nobody, offer);
             return -1;
         }},
        {"a list without its offeree",
         [](const std::shared_ptr<StaffTransferOffer>& offer) {
             // The list goes straight into the market's map with no person attached, a state
             // MakeOffer would not build. ProcessOffers has to release the offer although there is
             // nobody to ask.
             StaffTransferMarket::ActiveOffers.emplace(999, StaffOfferList{nullptr, {offer}});
             StaffTransferMarket::ProcessOffers();
             return -1;
         }},
        {"a saved list whose staff member is gone",
         [this](const std::shared_ptr<StaffTransferOffer>& offer) {
             Staff& coach = Pooled(StaffType::Scout, 60);
             StaffTransferMarket::MakeOffer(coach, offer);
             std::string text = StaffTransferMarket::SaveText();
             const std::string key = "\"" + std::to_string(coach._staffID) + "\":";
             text.replace(text.find(key), key.size(), "\"999\":");
             offer->_club->_staffController->ClearSearchRequests(false);
             StaffTransferMarket::LoadText(text);
             return -1;
         }},
    };
    for (const Case& c : cases) {
        // Resetting the market does not clear what the clubs hold. The club's own searches and its
        // withheld sum are emptied separately, or one row's leftovers would be counted in the
        // next.
        StaffTransferMarket::HardReset();
        Club& searcher = Other(2);
        searcher._staffController->ClearSearchRequests(false);
        searcher.GetFinanceController()._witheldTransfer = 0;
        File(searcher, StaffType::Scout);
        const auto offer = OfferFrom(searcher, 3000, 25000, StaffTransferMarket::DoesRequestExistForClub(searcher, StaffType::Scout));
        {
            // Puts the search in the state it has while an offer is out: offer made, not active,
            // and a count of 9. A restart changes all three values, so each of them can be
            // checked. The reference is kept in its own block because the last case replaces the
            // object by loading.
            StaffSearchRequest& request = *offer->_linkedRequest;
            request._stage = TransferStage::OfferMade;
            request._active = false;
            request._searchDuration = 9;
        }
        const int32_t asked = c.drop(offer);
        // Looked up again instead of using the pointer from before, since after a load the club
        // holds a new object for the same search.
        const auto request = StaffTransferMarket::DoesRequestExistForClub(searcher, StaffType::Scout);
        ASSERT_TRUE(request) << c.what;
        EXPECT_EQ(request->_stage, TransferStage::Searching) << c.what;
        EXPECT_TRUE(request->_active) << c.what;
        EXPECT_EQ(request->_searchDuration, 0) << c.what;
        EXPECT_EQ(std::find(request->_rejectees.begin(), request->_rejectees.end(), asked) != request->_rejectees.end(),
                  asked >= 0)
            << c.what << ": the one already asked is not asked again";
        EXPECT_EQ(Withheld(searcher), 0) << c.what;
    }
}

TEST_F(StaffMarketTest, AnApproachLapsesAfterFourDays)
{
    Staff& coach = Employed(Other(1), StaffType::Coach, 60, 2000);
    StaffTransferMarket::PlayerBidMade(coach, 1000, true);
    // Three days after the approach it still stands, and the fourth day ends it with a mail. The
    // daily update is run by hand because setting the date does not run it.
    DateManager::SetDate(DateManager::gameDate.AddDays(3));
    StaffTransferMarket::DailyUpdate();
    EXPECT_EQ(StaffTransferMarket::GetNumPlayerBids(coach), 1);
    DateManager::SetDate(DateManager::gameDate.AddDays(1));
    StaffTransferMarket::DailyUpdate();
    EXPECT_EQ(StaffTransferMarket::GetNumPlayerBids(coach), 0);
    EXPECT_EQ(MailsOf(MailType::StaffTransferFailed).size(), 1u);
}

// ---- The user's posts.

// The search days of a vacancy of the user's club on which its manager recommended and its
// board hired, day by day from the start with six candidates in the pool.
struct Timeline {
    // These are search days as the request counts them, not days of the month. The count is 3 on
    // the first call, so a day d falls d - 3 days after the start.
    std::vector<int32_t> recommended;
    // Stays at -1 when the thirty calls pass without a hire, so a post that is never filled shows
    // up as a wrong number and not as an endless loop.
    int32_t hired = -1;
};

class StaffTimelineTest : public StaffMarketTest {
protected:
    Timeline Follow(const host::Date& start, StaffType role, int candidateRating)
    {
        DateManager::SetDate(start);
        for (int i = 0; i < 6; ++i) Pooled(role, candidateRating);
        Timeline seen;
        for (int call = 0; call < 30 && seen.hired < 0; ++call) {
            // The day has to be read before the club acts, because a hire ends the search that
            // holds it. On the first call there is no search yet, and the day is taken as 3, the
            // count at which the club starts.
            const auto request = StaffTransferMarket::DoesRequestExistForClub(*myClub, role);
            const int32_t d = request ? request->_searchDuration : 3;
            const size_t mails = MailsOf(MailType::ManagerStaffRecommend).size();
            myClub->_staffController->ProcessStaffActions(true);
            // A recommendation is noticed by the number of mails going up during the call. The
            // mails are not cleared in between, so only the growth counts and not the total.
            if (MailsOf(MailType::ManagerStaffRecommend).size() > mails) seen.recommended.push_back(d);
            if (!myClub->_staffController->IsVacant(role)) seen.hired = d;
            DateManager::SetDate(DateManager::gameDate.AddDays(1));
        }
        return seen;
    }
};

TEST_F(StaffTimelineTest, ACoachInOctoberIsRecommendedFourTimesThenHiredOnDayFifteen)
{
    const Timeline seen = Follow({2021, 10, 1}, StaffType::Coach, manager->_rating);
    EXPECT_EQ(seen.recommended, (std::vector<int32_t>{3, 6, 9, 12}));
    // Day 15 is twelve calls after the first, which falls on 13 October. The board steps in three
    // days after the last of the four recommendations.
    EXPECT_EQ(seen.hired, 15);
    ASSERT_EQ(MailsOf(MailType::ManagerForceHire).size(), 1u);
}

TEST_F(StaffTimelineTest, ACoachInJuneIsNotHiredBeforeTheEighthOfJuly)
{
    const Timeline seen = Follow({2021, 6, 20}, StaffType::Coach, manager->_rating);
    EXPECT_EQ(seen.recommended, (std::vector<int32_t>{3, 6, 9, 12}));
    // From 20 June as day 3, day 21 comes 18 days later, on 8 July. The recommendations end on day
    // 12, 29 June, and the hire that would follow on day 15 is held back by the summer date.
    EXPECT_EQ(seen.hired, 21) << "8 July";
}

TEST_F(StaffTimelineTest, AVacantManagerPostIsWarnedOfOnDayEightAndFilledOnDaySeventeen)
{
    myClub->_staffController->Fire(manager, false, false, false);
    // The pool is rated at 93 percent of the club's own rating, since there is no manager left to
    // measure the candidates against.
    const Timeline seen = Follow({2021, 10, 1}, StaffType::Manager, static_cast<int>(myClub->GetClubRating() * 0.93));
    EXPECT_EQ(seen.hired, 17);
    EXPECT_EQ(TickersOf(TickerTapePanelType::WarnManagerForceHire).size(), 1u);
    EXPECT_TRUE(seen.recommended.empty()) << "nobody recommends under a caretaker";
}

// The manager's post is read once a day: the other posts wait for the day after his appointment.
TEST_F(StaffMarketTest, TheOtherPostsMoveOnlyFromTheDayAfterTheManagersAppointment)
{
    DateManager::SetDate(host::Date(2021, 10, 1));
    myClub->_staffController->Fire(manager, false, false, false);
    const int rating = static_cast<int>(myClub->GetClubRating() * 0.93);
    for (int i = 0; i < 3; ++i) {
        Pooled(StaffType::Manager, rating);
        Pooled(StaffType::Coach, rating);
    }
    // This call opens the searches for the vacant posts, including the two looked up next. Their
    // counts are then set by hand to the days on which the board hires: 17 for a manager and 15
    // for a coach.
    myClub->_staffController->ProcessStaffActions(true);
    const auto managerSearch = StaffTransferMarket::DoesRequestExistForClub(*myClub, StaffType::Manager);
    const auto coachSearch = StaffTransferMarket::DoesRequestExistForClub(*myClub, StaffType::Coach);
    ASSERT_TRUE(managerSearch && coachSearch);
    managerSearch->_searchDuration = 17;
    coachSearch->_searchDuration = 15;

    // Both searches are ripe, yet only the manager arrives. Whether the club is under a caretaker
    // is decided once, before the posts are gone through, so the coach's count does not move. The
    // second call begins with a manager in place and fills the coach's post.
    StaffTransferMarket::ProcessSearchesForMyClub();
    EXPECT_FALSE(myClub->_staffController->IsVacant(StaffType::Manager));
    EXPECT_TRUE(myClub->_staffController->IsVacant(StaffType::Coach));
    EXPECT_EQ(coachSearch->_searchDuration, 15) << "frozen under the caretaker the day began with";

    StaffTransferMarket::ProcessSearchesForMyClub();
    EXPECT_FALSE(myClub->_staffController->IsVacant(StaffType::Coach));
    EXPECT_EQ(MailsOf(MailType::ManagerForceHire).size(), 2u);
}

TEST_F(StaffMarketTest, InJuneNoHireIsForced)
{
    DateManager::SetDate(host::Date(2021, 6, 10));
    for (int i = 0; i < 4; ++i) Pooled(StaffType::Physiotherapist, manager->_rating);
    // The twenty days run from 10 to 29 June, so each call falls inside the month. By count alone
    // the search would have passed day 15, the day of a forced hire in October.
    for (int day = 0; day < 20; ++day) {
        myClub->_staffController->ProcessStaffActions(true);
        DateManager::SetDate(DateManager::gameDate.AddDays(1));
    }
    EXPECT_TRUE(myClub->_staffController->IsVacant(StaffType::Physiotherapist));
    EXPECT_TRUE(MailsOf(MailType::ManagerForceHire).empty());
}

// ---- Compensation and termination.

TEST_F(StaffMarketTest, TheCompensationOffersValueAndItsBounds)
{
    // The amounts go to multiples of 50. 125 is 2.5 steps and goes to the even 2, which is 100,
    // while 175 is 3.5 steps and goes to 4, which is 200. Rounding halves upwards would give 150
    // for the first.
    EXPECT_EQ(StaffContractRules::RoundCompensation(125), 100) << "a half to the even one";
    EXPECT_EQ(StaffContractRules::RoundCompensation(175), 200);
    Staff& coach = Employed(Other(1), StaffType::Coach, 60, 2000);
    const StaffContractRules::Compensation terms = StaffContractRules::CompensationFor(coach, *myClub);
    EXPECT_EQ(terms.amount, coach.GetCompensationValue(myClub));
    EXPECT_EQ(terms.minimum, terms.amount / 2);
    EXPECT_EQ(terms.maximum, terms.amount * 2);
}

TEST_F(StaffMarketTest, TheCompensationsBoundsAndStepAreShares)
{
    struct Case {
        int32_t value, minimum, maximum, increments;
    };
    // The bounds are half and twice the value and the step is a fifth, all cut to whole numbers:
    // 12,345 gives 6,172 and 2,469. For a value of 1 the step is 0, so its amount cannot be moved
    // by the buttons.
    const Case cases[] = {
        {100000, 50000, 200000, 20000},
        {12345, 6172, 24690, 2469},
        {1, 0, 2, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const StaffContractRules::Compensation terms = StaffContractRules::CompensationOfValue(c.value);
        EXPECT_EQ(terms.amount, c.value);
        EXPECT_EQ(terms.minimum, c.minimum) << c.value;
        EXPECT_EQ(terms.maximum, c.maximum) << c.value;
        EXPECT_EQ(terms.increments, c.increments) << c.value;
    }
}

// A step up stops at the maximum; a step down goes below the minimum, to 0 and no further.
TEST_F(StaffMarketTest, TheAmountStepsBetweenZeroAndItsMaximum)
{
    StaffContractRules::Compensation terms = StaffContractRules::CompensationOfValue(100000);
    // Five steps of 20,000 lead from 100,000 to 200,000, and the sixth has no effect. On the way
    // down ten steps reach 0, passing the minimum of 50,000, and the eleventh must not make the
    // amount negative.
    for (int i = 0; i < 6; ++i) terms.Increase();
    EXPECT_EQ(terms.amount, 200000);
    for (int i = 0; i < 11; ++i) terms.Decrease();
    EXPECT_EQ(terms.amount, 0);
    const StaffContractRules::Compensation severance = StaffContractRules::SeveranceOf(14000);
    EXPECT_EQ(severance.amount, 14000);
    EXPECT_EQ(severance.maximum, 28000);
    EXPECT_EQ(severance.increments, 2800);
}

// Ten defeats among the last ten fixtures, and more than nine games played this season.
TEST_F(StaffMarketTest, ALosingStreakIsTenDefeatsInARow)
{
    struct Case {
        const char* what;
        int played;
        // Oldest first: 'L' lost, 'W' won, 'D' drawn.
        const char* results;
        bool streak;
    };
    // The games played and the fixtures are given separately, so each condition can fail alone.
    // Ten defeats with 9 games played are no streak, and neither are nine defeats with 10 played.
    // An older win does not matter once ten defeats follow it.
    const Case cases[] = {
        {"ten lost after ten games", 10, "LLLLLLLLLL", true},
        {"ten lost after nine games", 9, "LLLLLLLLLL", false},
        {"nine fixtures only", 10, "LLLLLLLLL", false},
        {"the newest drawn", 10, "LLLLLLLLLD", false},
        {"a win before the last ten", 11, "WLLLLLLLLLL", true},
        {"a win among the last ten", 11, "LLLLLWLLLLL", false},
    };
    Club& club = Other(1);
    Club& rival = Other(2);
    for (const Case& c : cases) {
        // Each row needs an empty fixture list. Defeats left from the row before would fill up a
        // list that is meant to be too short.
        FixtureManager::HardReset();
        club._seasonStats.played = static_cast<int8_t>(c.played);
        host::Date day(2021, 9, 1);
        for (const char* r = c.results; *r; ++r, day = day.AddDays(7)) {
            // The rival scores 1 in each match, so 2 goals win, 1 draws and 0 loses. The dates
            // rise by a week for each letter, which makes the last letter the newest match.
            const int ours = *r == 'W' ? 2 : *r == 'D' ? 1 : 0;
            AddPlayedFixture("E_1", club, rival, day, ours, 1);
        }
        EXPECT_EQ(StaffContractRules::AreWeOnALosingStreak(club), c.streak) << c.what;
    }
}

// The board lists at most five of the pool's applicants by id, and mails nothing without any.
TEST_F(StaffMarketTest, TheBoardMailsAtMostFiveApplicants)
{
    StaffTransferMarket::SetUpStaffApplicants(StaffType::Scout);
    EXPECT_TRUE(MailsOf(MailType::MultipleStaffJobApply).empty()) << "nobody applies";
    std::string firstFive;
    for (int i = 0; i < 8; ++i) {
        const Staff& applicant = Pooled(StaffType::Scout, manager->_rating - 5);
        // Each id is followed by a comma, the last one included, because the text in the mail is
        // compared letter for letter. The ids are gathered in the order of the pool, which is the
        // order the mail lists them in.
        if (i < 5) firstFive += std::to_string(applicant._staffID) + ",";
    }
    StaffTransferMarket::SetUpStaffApplicants(StaffType::Scout);
    const auto mails = MailsOf(MailType::MultipleStaffJobApply);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].fixedText, firstFive);
}

TEST_F(StaffMarketTest, TheApproachIsRefusedBlockedOrAgreed)
{
    using Outcome = StaffContractRules::Outcome;
    FinanceController& finance = myClub->GetFinanceController();
    struct Case {
        const char* what;
        int ratingAbove;
        int month;
        double leftAfter;
        Outcome outcome;
    };
    // The last number of money in a row is the share of the transfer budget left after paying.
    // Outside June the board lets it go to -5 percent and blocks at -6, while in June even -20
    // percent passes. Ten points above the manager's rating is still agreed and eleven is refused.
    const Case cases[] = {
        {"11 above the manager", 11, 10, 1.0, Outcome::Refused},
        {"10 above", 10, 10, 1.0, Outcome::Agreed},
        {"-5 % outside June", 0, 10, -0.05, Outcome::Agreed},
        {"-6 % outside June", 0, 10, -0.06, Outcome::Blocked},
        {"-20 % in June", 0, 6, -0.2, Outcome::Agreed},
    };
    for (const Case& c : cases) {
        DateManager::SetDate(host::Date(2021, c.month, 10));
        Staff& physio = Employed(Other(1), StaffType::Physiotherapist, manager->_rating + c.ratingAbove, 2000);
        const int32_t value = physio.GetCompensationValue(myClub);
        finance._transferBudget = 1000000;
        // Cleared before the remaining budget is read, so that the sum the row before set aside
        // does not enter the calculation.
        finance._witheldTransfer = 0;
        const int32_t remaining = finance.GetRemainingTransferBudget(true);
        // Works backwards from the share wanted. With 1,000,000 remaining, a value of 100,000 and
        // a target of -5 percent, 950,000 is withheld: that leaves 50,000, and paying 100,000 ends
        // at -50,000.
        finance._witheldTransfer = remaining - value - static_cast<int32_t>(c.leftAfter * 1000000);
        EXPECT_EQ(StaffContractRules::OfferCompensation(physio, value, *myClub), c.outcome) << c.what;
        EXPECT_EQ(StaffTransferMarket::HasHadBidAccepted(physio), c.outcome == Outcome::Agreed) << c.what;
    }
}

TEST_F(StaffMarketTest, TheBoardEndsContractsWithinItsRules)
{
    using Outcome = StaffContractRules::Outcome;
    Staff& coach = Employed(*myClub, StaffType::Coach, manager->_rating + 2, 100);
    EXPECT_EQ(StaffContractRules::TerminateStaff(coach, 0, *myClub), Outcome::Refused) << "2 above the manager";
    // One point above the manager is the highest rating the board will let go. The same coach
    // refused at two above is agreed here, with nothing else changed.
    coach._rating = static_cast<int8_t>(manager->_rating + 1);
    EXPECT_EQ(StaffContractRules::TerminateStaff(coach, 0, *myClub), Outcome::Agreed);
    EXPECT_EQ(coach._clubID, Club::FREE_AGENT);
    EXPECT_EQ(StaffContractRules::TerminateStaff(*manager, 0, *myClub), Outcome::Agreed) << "never compared with himself";

    // A local record with the id -1 that belongs to no club's store. The board has nobody it could
    // dismiss here and refuses.
    Staff caretaker;
    caretaker._staffID = -1;
    EXPECT_EQ(StaffContractRules::TerminateStaff(caretaker, 0, *myClub), Outcome::Refused);
    // Only his own club's people: another club's coach and player are refused without a word.
    const size_t agreed = MailsOf(MailType::TerminateContractAgreed).size();
    Staff& theirs = Employed(Other(1), StaffType::Coach, manager->_rating - 5, 100);
    EXPECT_EQ(StaffContractRules::TerminateStaff(theirs, 0, *myClub), Outcome::Refused);
    EXPECT_EQ(theirs._clubID, Other(1)._clubID);
    Player& theirPlayer = MakePlayer(&Other(1), PlayingPosition::CB, 60);
    EXPECT_EQ(StaffContractRules::TerminatePlayer(theirPlayer, *myClub), Outcome::Refused);
    EXPECT_EQ(MailsOf(MailType::TerminateContractAgreed).size(), agreed);

    while (myClub->_squad._allPlayers.size() > 18) myClub->_squad._allPlayers.pop_back();
    // With the squad cut down to 18, the player is put among the reserves so that his standing in
    // the team is no reason to keep him. The size of the squad is what makes the board refuse.
    Player& player = *myClub->_squad._allPlayers.back();
    player._squadStatus = SquadStatus::Reserves;
    EXPECT_EQ(StaffContractRules::TerminatePlayer(player, *myClub), Outcome::Refused) << "18 players";
    // The board has refused five times by now, but only two of the refusals came with this mail.
    // The two attempts on another club's people are among those that stayed silent.
    EXPECT_EQ(MailsOf(MailType::TerminateContractBoardRefusal1).size(), 2u);
}

} // namespace
