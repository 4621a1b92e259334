// The clubs' searches for players and the manager's recommendations to the user.
#include "MarketWorld.h"

#include "host/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the searches that clubs file by position and the recommendations made to the user. A
// club's request is known in two places, the list in s_searchRequests and the active search of its
// squad controller, and filing, swapping and removing have to keep them in step. A recommendation
// is opened by SetManagerRequest, which shortlists the player, and ended by ClearManagerRequest or
// by the next one; ended ones stay in a history that later questions read. Misuse is logged rather
// than thrown, so the tests count errors.
class SearchRequestTest : public MarketWorld {
protected:
    // at() throws if the squad is too small, so a test cannot run on with an invalid player.
    Player& Target(size_t i = 0) { return *Other(1)._squad._allPlayers.at(i); }
};

// The close wipes searches, offers and the history of recommendations together, and starts the
// numbering again.
TEST_F(SearchRequestTest, RequestsAreNumberedInTurnAndFromZeroAfterTheClose)
{
    const auto first = FileSearch(Other(1), PlayingPosition::CB);
    const auto second = FileSearch(Other(2), PlayingPosition::CB);
    EXPECT_EQ(second->_requestID, first->_requestID + 1);
    EXPECT_TRUE(first->_active);
    EXPECT_EQ(first->_requesteeID, Other(1)._clubID);
    // Ties an offer to a search, so that there is something for the wipe to remove besides the
    // requests.
    TransferMarket::MakeOffer(Target(), Offer(Other(2), 1000, second));
    TransferMarket::_prevManagerRequests.push_back(SearchRequest{});

    TransferMarket::WipeSearches();
    // Counted before operator[] is used, since that would add a missing key by itself.
    EXPECT_EQ(TransferMarket::s_searchRequests.size(), 1u) << "the position's key stays";
    EXPECT_TRUE(TransferMarket::s_searchRequests[PlayingPosition::CB].empty());
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_TRUE(TransferMarket::_prevManagerRequests.empty());
    // This request is never filed and still gets number 0, so numbers are given out on
    // construction. Building a request without filing it uses one up.
    EXPECT_EQ(PlayerSearchRequest(&Other(3), PlayingPosition::GK, PlayingPosition::GK, TransferPrio::Reserve, 1, 2, 3)._requestID, 0);
}

// Three faults, one error each: no request at all, a request without a club, and a position that
// is not on the field.
TEST_F(SearchRequestTest, ARequestWithoutItsClubOrAPositionIsNotFiled)
{
    TransferMarket::AddSearchRequest(nullptr);
    TransferMarket::AddSearchRequest(std::make_shared<PlayerSearchRequest>());
    auto offField = std::make_shared<PlayerSearchRequest>(&Other(1), static_cast<PlayingPosition>(10),
                                                          PlayingPosition::GK, TransferPrio::Reserve, 1, 2, 3);
    // Made the club's active search first, so that the position is the only thing wrong with it.
    Other(1)._squadController->SetActiveSearch(offField);
    TransferMarket::AddSearchRequest(offField);
    EXPECT_TRUE(TransferMarket::s_searchRequests.empty());
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 3);
}

// The request leaves the list of its own position and joins that of its backup. It goes behind the
// request already waiting there, so it does not jump the queue.
TEST_F(SearchRequestTest, ASwapMovesTheRequestToTheEndOfItsBackupList)
{
    const auto keeper = FileSearch(Other(2), PlayingPosition::CB);
    auto request = std::make_shared<PlayerSearchRequest>(&Other(1), PlayingPosition::GK, PlayingPosition::CB,
                                                         TransferPrio::FirstString, 50, 80, 1000000);
    // The club must know the request as its active search before it is filed, or an error is
    // logged.
    Other(1)._squadController->SetActiveSearch(request);
    TransferMarket::AddSearchRequest(request);
    // A value set by hand, so that a swap which restarted the duration would show.
    request->_searchDuration = 9;
    TransferMarket::SwapToBackupSearch(request);
    EXPECT_TRUE(TransferMarket::s_searchRequests[PlayingPosition::GK].empty());
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CB], (std::vector<PlayerSearchRequestPtr>{keeper, request}));
    EXPECT_EQ(request->_searchDuration, 9);
    TransferMarket::SwapToBackupSearch(request);
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CB].size(), 2u) << "a second swap does nothing";
}

// Removing a stray request takes it off the list and logs an error, but must not clear the club's
// active search. Removing the active one clears both.
TEST_F(SearchRequestTest, RemovingARequestThatIsNotTheClubsActiveOneLeavesTheActiveOne)
{
    const auto active = FileSearch(Other(1), PlayingPosition::CB);
    // Not handed to the squad controller, which makes it a second search beside the active one.
    auto extra = std::make_shared<PlayerSearchRequest>(&Other(1), PlayingPosition::GK, PlayingPosition::GK,
                                                       TransferPrio::Reserve, 50, 80, 1000000);
    TransferMarket::AddSearchRequest(extra);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1) << "Additional club search created, filed all the same";
    TransferMarket::RemoveSearchRequest(extra);
    EXPECT_TRUE(TransferMarket::s_searchRequests[PlayingPosition::GK].empty());
    EXPECT_EQ(Other(1)._squadController->GetActiveSearch(), active);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
    TransferMarket::RemoveSearchRequest(active);
    EXPECT_FALSE(Other(1)._squadController->GetActiveSearch());
}

// The priority picks the mail, and the user's role picks who sends it. For the under-23 squad
// there is no mail, yet the request is active and the player is shortlisted.
TEST_F(SearchRequestTest, EachPriorityHasItsMailFromTheManagerOrTheScout)
{
    struct Case {
        TransferPrio prio;
        bool managerRole;
        int mail; // -1 none
    };
    for (const Case& c : {Case{TransferPrio::FirstString, false, static_cast<int>(MailType::ManagerSigningReq1stString)},
                          Case{TransferPrio::Reserve, false, static_cast<int>(MailType::ManagerSigningReqReserve)},
                          Case{TransferPrio::FirstStringUpgrade, true,
                               static_cast<int>(MailType::ManagerSigningReq1stStringUpgrade)},
                          Case{TransferPrio::ReserveUpgrade, false, static_cast<int>(MailType::ManagerSigningReqReserveUpgrade)},
                          Case{TransferPrio::U23Squad, false, -1}}) {
        EmptyMessageQueues();
        TransferMarket::HardReset();
        user().PlayingInManagerRole = c.managerRole;
        Player& target = Target();
        TransferMarket::SetManagerRequest(target, c.prio);
        EXPECT_TRUE(TransferMarket::IsManagerReqActive());
        EXPECT_EQ(TransferMarket::_manReqDeadline, 5);
        // When the user is the manager himself, the scout makes the recommendation.
        const Staff& adviser = c.managerRole ? *scout : *manager;
        // Reads mails of all types, so a wrong or additional mail is noticed too.
        const std::vector<PostedMail> mails = PostedMails();
        if (c.mail < 0) {
            EXPECT_TRUE(mails.empty());
        } else {
            ASSERT_EQ(mails.size(), 1u) << c.mail;
            EXPECT_EQ(mails[0].mailType, c.mail);
            EXPECT_EQ(mails[0].sender, adviser._name);
            EXPECT_EQ(mails[0].expiry, 5);
            EXPECT_EQ(mails[0].actionFlag, -1);
            EXPECT_EQ(mails[0].playerID, target._pID);
        }
        EXPECT_EQ(TransferMarket::GetShortlistedBy(target), adviser._position) << "shortlisted, mail or not";
        EXPECT_TRUE(TransferMarket::IsScoutReportAvailable(target._pID));
    }
}

// Ending a recommendation with true costs the manager 0.25 of morale if the player was not signed
// and gives 0.25 if he was: 50 to 49.75 and back to 50. With false nothing changes.
TEST_F(SearchRequestTest, TheManagerIsPleasedOrLetDownAsTheRecommendationEnds)
{
    manager->_morale = 50.0f;
    TransferMarket::SetManagerRequest(Target(), TransferPrio::Reserve);
    TransferMarket::ClearManagerRequest(true);
    EXPECT_FLOAT_EQ(manager->_morale, 49.75f);
    EXPECT_FALSE(TransferMarket::IsManagerReqActive());
    EXPECT_EQ(TransferMarket::_manReqDeadline, 0);

    // A player already in the user's squad stands for one who was signed; the target above still
    // belongs to another club.
    Player& signedOne = *myClub->_squad._allPlayers.front();
    TransferMarket::SetManagerRequest(signedOne, TransferPrio::FirstString);
    TransferMarket::ClearManagerRequest(true);
    EXPECT_FLOAT_EQ(manager->_morale, 50.0f);
    TransferMarket::SetManagerRequest(signedOne, TransferPrio::FirstString);
    TransferMarket::ClearManagerRequest(false);
    EXPECT_FLOAT_EQ(manager->_morale, 50.0f);
}

// Opening a recommendation moves the previous one into the history, so four in a row leave three
// there and one open. Clearing it adds the fourth.
TEST_F(SearchRequestTest, RecentRequestsAreTheOpenOneAndTheTwoNewestOthersThanUnder23)
{
    TransferMarket::SetManagerRequest(Target(0), TransferPrio::Reserve);
    TransferMarket::SetManagerRequest(Target(1), TransferPrio::FirstString);
    TransferMarket::SetManagerRequest(Target(2), TransferPrio::ReserveUpgrade);
    TransferMarket::SetManagerRequest(Target(3), TransferPrio::U23Squad);
    TransferMarket::ClearManagerRequest(true);
    // The under-23 entry does not take up a place: the newest two others are those for targets 2
    // and 1, which leaves target 0 out.
    EXPECT_FALSE(TransferMarket::WasPlayerRecentManagerRequest(Target(0)._pID)) << "third newest";
    EXPECT_EQ(TransferMarket::WasPlayerRecentManagerRequest(Target(1)._pID), TransferPrio::FirstString);
    EXPECT_EQ(TransferMarket::WasPlayerRecentManagerRequest(Target(2)._pID), TransferPrio::ReserveUpgrade);
    EXPECT_FALSE(TransferMarket::WasPlayerRecentManagerRequest(Target(3)._pID));
    EXPECT_TRUE(TransferMarket::WasU23ManagerRequest(Target(3)._pID));
    EXPECT_FALSE(TransferMarket::WasU23ManagerRequest(Target(2)._pID));
    // While it is open, even an under-23 recommendation counts as recent, and it brings target 0
    // back with its new priority.
    TransferMarket::SetManagerRequest(Target(0), TransferPrio::U23Squad);
    EXPECT_EQ(TransferMarket::WasPlayerRecentManagerRequest(Target(0)._pID), TransferPrio::U23Squad) << "the open one";
}

// The list is split at commas, and entries that are not whole numbers are passed over without
// stopping the rest: x before 12, or a number too large before 7.
TEST_F(SearchRequestTest, TheTargetsMailNamesWholeNumbersOnly)
{
    EXPECT_FALSE(TransferMarket::WasTransferTarget(12)) << "no mail";
    struct Case {
        const char* list;
        int32_t id;
        bool found;
    };
    // The trailing comma must not be read as a 0, nor the oversized number as -1, and "1 2" is not
    // taken for a 1.
    for (const Case& c : {Case{"12,34,", 34, true}, Case{"12,34,", 0, false}, Case{"x,12", 12, true},
                          Case{"99999999999,7", 7, true}, Case{"99999999999", -1, false}, Case{"", 0, false},
                          Case{"1 2", 1, false}}) {
        // Leaves only this case's mail, so that an ID from an earlier list cannot be found.
        EmptyMessageQueues();
        MailManager::AddMail(MailType::TransferTargets, "x", 7, 0, -1, nullptr, nullptr, nullptr, 0, std::string(c.list));
        EXPECT_EQ(TransferMarket::WasTransferTarget(c.id), c.found) << '"' << c.list << "\" " << c.id;
    }
}

} // namespace
