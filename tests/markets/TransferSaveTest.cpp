// "PlayerTransfers.txt": the registry written and read back whole, references found again by id,
// and a damaged file refused whole.
#include "MarketWorld.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/TaskRunner.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test runs against the market's static state, so what one step leaves there is seen by the
// next. Tests either fill the market and send it through SaveAndReload, or write a file of their
// own and call Load.
class TransferSaveTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        folder = DataFolder() + "/slot/";
        host::Files::CreateFolder(folder);
    }

    // The result of Find is dereferenced at once, so the part has to be registered under exactly
    // this name.
    SavedPart& Part() { return *SavedParts::Find("TransferMarket"); }

    // The part's load from the slot (or, not local, from the cloud); the error it ended with.
    std::string Load(bool local = true)
    {
        // Load turns the task's outcome into a string: empty for success, the task's error
        // otherwise. The load has to be finished when Start returns, since the handle is asked for
        // its result straight away; IsDone checks that.
        PartLoad load;
        load.folder = folder;
        load.local = local;
        host::TaskRunner runner("test");
        host::TaskHandle handle = runner.Start(local ? Part().LoadLocal(load) : Part().LoadCloud(load));
        EXPECT_TRUE(handle.IsDone());
        return handle.HasFailed() ? handle.Error() : std::string();
    }

    // The reset between saving and loading makes sure that whatever is found afterwards came from
    // the file. An ASSERT that fails in here leaves only this helper, not the test that called it.
    void SaveAndReload()
    {
        Part().Save(folder);
        Part().HardReset();
        // A reload finds the clubs without searches, as they come from their own files.
        for (Club* club : clubs) club->_squadController->ClearActiveSearch();
        ASSERT_EQ(Load(), "");
        ASSERT_TRUE(TransferMarket::loadComplete);
    }

    // Fill puts at least one record into the market's collections, with values that differ from
    // the defaults where a lost member would otherwise go unnoticed. The tests depend on the order
    // of the calls, because they read offers, requests and histories back by index.
    void Fill()
    {
        Club& buyer = Other(1);
        Club& youthBuyer = Other(2);
        search = FileSearch(buyer, PlayingPosition::CM, TransferPrio::ReserveUpgrade, 2500000);
        search->_searchDuration = 4;
        search->_active = false;
        // An under-23 search has no position, so it is kept in the list under None. The offer
        // linked to it below has to be resolved through that list and not through the target's own
        // position, CM.
        u23 = FileSearch(youthBuyer, PlayingPosition::None, TransferPrio::U23Squad, 900000);
        target = Other(3)._squad._allPlayers.front();
        target->_position = PlayingPosition::CM;
        // Three offers for one player cover the three kinds of link: to a search with a position,
        // to an under-23 search, and to none at all.
        TransferMarket::MakeOffer(*target, Offer(buyer, 3000, search));
        TransferMarket::MakeOffer(*target, Offer(youthBuyer, 0, u23));
        TransferMarket::MakeOffer(*target, Offer(*myClub, 2000));
        TransferMarket::PlayerTransferBidMade(*target, 750000, true, true);
        TransferMarket::s_searchDay = 3;
        // This call supplies entry 0 of _prevManagerRequests; the two pushed below become entries
        // 1 and 2, which is how the test reads them.
        TransferMarket::SetManagerRequest(*Other(4)._squad._allPlayers.front(), TransferPrio::FirstString);
        // Player id 0 is followed by a default request, whose id is -1. Side by side they show
        // whether a reader confuses a real zero with "nobody".
        TransferMarket::_prevManagerRequests.push_back(SearchRequest{0, TransferPrio::Reserve});
        TransferMarket::_prevManagerRequests.push_back(SearchRequest{});
        TransferMarket::s_scoutSearches.emplace(
            PlayingPosition::GK, std::make_shared<PlayerSearchRequest>(myClub, PlayingPosition::GK, PlayingPosition::GK,
                                                                        true, 60, 80, 5000, 1000000, 2, Country::Spain));
        TransferMarket::s_IDIter = 17;
        released = myClub->_squad._allPlayers.back();
        // The first history entry has a null destination and today's date, the second lies three
        // days back, and the global one carries a fee of -1. Null clubs, dates and negative
        // amounts thus all pass through the file.
        TransferMarket::AddToTransferHistory(*released, DateManager::gameDate, myClub, nullptr, 0);
        TransferMarket::AddToTransferHistory(*target, DateManager::gameDate.AddDays(-3), &buyer, myClub, 1200000);
        TransferMarket::AddToGlobalTransferHistory(*target, DateManager::gameDate, &buyer, &Other(2), -1);
        TransferMarket::AddScoutReport(target->_pID, 0);
        TransferMarket::AddScoutReport(released->_pID, 3);
    }

    std::string folder;
    // These hold the requests that Fill created. After a reload the market has newly read objects,
    // so a test has to look them up in s_searchRequests instead of comparing with these.
    PlayerSearchRequestPtr search;
    PlayerSearchRequestPtr u23;
    // Both players stay null until Fill has run.
    Player* target = nullptr;
    Player* released = nullptr;
};

TEST_F(TransferSaveTest, EveryRecordComesBackWithItsValuesAndReferences)
{
    Fill();
    // Comparing the whole text before and after covers every member that is written, including
    // those not checked one by one. It cannot show that ids were turned back into the right
    // objects, so the pointers are checked separately below.
    const std::string before = TransferMarket::SaveText();
    SaveAndReload();
    EXPECT_EQ(TransferMarket::SaveText(), before);

    // The count is asserted before the lookups by position, because operator[] would add a missing
    // position and hide that it was not loaded.
    ASSERT_EQ(TransferMarket::s_searchRequests.size(), 2u);
    const PlayerSearchRequestPtr& cm = TransferMarket::s_searchRequests[PlayingPosition::CM].at(0);
    EXPECT_EQ(cm->_requestee, &Other(1));
    EXPECT_FALSE(cm->_active) << "written without the member, read back false";
    EXPECT_EQ(cm->_searchDuration, 4);
    // SaveAndReload cleared the clubs' searches, so the load itself must have set this one, and to
    // the same object the market lists.
    EXPECT_EQ(Other(1)._squadController->GetActiveSearch(), cm) << "the club's search again";

    const PlayerOfferList& list = TransferMarket::s_activeOffers[target->_pID];
    EXPECT_EQ(list.offeree, target);
    ASSERT_EQ(list.offers.size(), 3u);
    // This compares pointers: the offer must share the request in the market's list, not hold an
    // equal copy, or later changes to the request would not reach the offer.
    EXPECT_EQ(list.offers[0]._linkedRequest, cm);
    EXPECT_EQ(list.offers[1]._linkedRequest, TransferMarket::s_searchRequests[PlayingPosition::None].at(0))
        << "an under-23 search's offer finds it in its own list";
    EXPECT_EQ(list.offers[2]._club, myClub);
    EXPECT_FALSE(list.offers[2]._linkedRequest);

    EXPECT_EQ(TransferMarket::GetLastPlayerBidAmount(*target), 750000);
    EXPECT_EQ(TransferMarket::s_IDIter, 17);
    EXPECT_EQ(TransferMarket::s_searchDay, 3);
    ASSERT_EQ(TransferMarket::_prevManagerRequests.size(), 3u);
    EXPECT_EQ(TransferMarket::_prevManagerRequests[1].playerID, 0) << "player 0 is a real id";
    EXPECT_EQ(TransferMarket::_prevManagerRequests[2].playerID, -1);
    EXPECT_FALSE(TransferMarket::IsManagerReqActive()) << "no recommendation is open after a load";

    const PlayerSearchRequestPtr& scouting = TransferMarket::s_scoutSearches[PlayingPosition::GK];
    EXPECT_EQ(scouting->_requestee, myClub);
    EXPECT_EQ(scouting->_country, Country::Spain);
    EXPECT_EQ(scouting->_maxWage, 5000);

    ASSERT_EQ(TransferMarket::transferHistory.size(), 2u);
    EXPECT_EQ(TransferMarket::transferHistory[0].player, released);
    EXPECT_EQ(TransferMarket::transferHistory[0].from, myClub);
    EXPECT_EQ(TransferMarket::transferHistory[0].to, nullptr) << "a release goes to no club";
    EXPECT_EQ(TransferMarket::transferHistory[1].timeStamp, DateManager::gameDate.AddDays(-3));
    ASSERT_EQ(TransferMarket::globalTransferHistory.size(), 1u);
    EXPECT_EQ(TransferMarket::globalTransferHistory[0].to, &Other(2));
    EXPECT_EQ(TransferMarket::GetShortlistedBy(*Other(4)._squad._allPlayers.front()), StaffType::Manager);
    EXPECT_EQ(TransferMarket::scoutReports.size(), 3u);

    // The clubs' own set-up, which a load runs after the market, keeps their searches.
    Other(1).Initialise(false);
    EXPECT_EQ(Other(1)._squadController->GetActiveSearch(), cm);
}

// Records whose members all equal their defaults must still come back as records, which is why the
// sizes are checked along with the text. Ids -1 and 0 have to stay apart here too.
TEST_F(TransferSaveTest, RecordsAtTheirDefaultsAndAtZeroReadBackEqual)
{
    TransferMarket::_prevManagerRequests = {SearchRequest{}, SearchRequest{0, TransferPrio::FirstString}};
    // Fill is not called in this test, so target is null and the key is 1.
    TransferMarket::playerShortlist.emplace(target ? target->_pID : 1, ShortlistInfo{});
    TransferMarket::openPlayerBids.emplace(1, PlayerBidDetails{});
    TransferMarket::scoutReports.push_back(PlayerScoutReport{1, 0});
    const std::string before = TransferMarket::SaveText();
    SaveAndReload();
    EXPECT_EQ(TransferMarket::SaveText(), before);
    EXPECT_EQ(TransferMarket::_prevManagerRequests[0].playerID, -1);
    EXPECT_EQ(TransferMarket::_prevManagerRequests[1].playerID, 0);
    EXPECT_EQ(TransferMarket::openPlayerBids.size(), 1u);
    EXPECT_EQ(TransferMarket::playerShortlist.size(), 1u);
}

TEST_F(TransferSaveTest, WithoutAFileTheMarketIsEmptyAndTheListFollowsThePlayers)
{
    Player& second = *Other(2)._squad._allPlayers.front();
    Player& first = *Other(1)._squad._allPlayers.front();
    // The player of club 2 is listed first, so the list starts out as second, first. The load must
    // turn it into first, second, which shows that it is rebuilt from the players and not merely
    // left alone.
    second.TransferListPlayer(1000);
    first.TransferListPlayer(1000);
    ASSERT_EQ(TransferMarket::s_transferList, (std::vector<Player*>{&second, &first}));
    EXPECT_EQ(Load(), "");
    EXPECT_TRUE(TransferMarket::loadComplete);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_EQ(TransferMarket::s_transferList, (std::vector<Player*>{&first, &second})) << "in the players' order";
}

// A market the cloud save did not keep stays as the reset left it: the slot's own file is another
// career's.
TEST_F(TransferSaveTest, AMarketTheCloudSaveLacksIsNotReadFromTheSlot)
{
    // The value 5 goes into the slot's file and nowhere else, so finding it after the cloud load
    // would mean the slot had been read.
    TransferMarket::s_IDIter = 5;
    Part().Save(folder);
    Part().HardReset();
    const auto reset = TransferMarket::s_IDIter;
    EXPECT_EQ(Load(false), "");
    EXPECT_TRUE(TransferMarket::loadComplete);
    EXPECT_EQ(TransferMarket::s_IDIter, reset);
    // If the reset value happened to be 5 as well, the check above would prove nothing.
    EXPECT_NE(TransferMarket::s_IDIter, 5);
}

TEST_F(TransferSaveTest, ADamagedFileIsRefusedWholeNamingIt)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // Several cases would look valid if the number were cut to its storage width: 4294967297 is
    // 2^32 + 1 and would become state 1, and 70000 would become 70000 - 65536 = 4464 in 16 bits.
    // The others break a range, a key's form, the calendar, or the agreement between a search's
    // position and the key it is filed under.
    const std::vector<Case> cases = {
        {"unknown type", R"({"$type":"StaffSaveData"})"},
        {"unknown element type", R"({"scoutReports":{"$type":"List<Mail>","$values":[]}})"},
        {"key naming no position", R"({"_searchRequests":{"XX":{"$values":[]}}})"},
        {"key not a decimal id", R"({"_openPlayerBids":{"12a":{"state":1}}})"},
        {"enum out of range", R"({"_openPlayerBids":{"12":{"state":3}}})"},
        {"position out of range", R"({"_searchRequests":{"CM":{"$values":[{"_position":12,"_requesteeID":2}]}}})"},
        {"negative count", R"({"_openPlayerBids":{"12":{"numBids":-1}}})"},
        {"negative duration", R"({"scoutReports":{"$values":[{"playerID":3,"daysRemaining":-2}]}})"},
        {"bad date", R"({"_openPlayerBids":{"12":{"timeStamp":"2021-02-30T00:00:00"}}})"},
        {"id outside 16 bits", R"({"transferHistory":{"$values":[{"playerID":70000}]}})"},
        {"key with a leading zero", R"({"_openPlayerBids":{"012":{"state":1}}})"},
        {"enum past its width", R"({"_openPlayerBids":{"12":{"state":4294967297}}})"},
        {"search under another position", R"({"_searchRequests":{"CM":{"$values":[{"_position":0,"_requesteeID":2}]}}})"},
        {"not JSON", "{"},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset market with 9 as a marker. The marker must survive the
        // failed load, so the whole file has to be checked before anything is restored.
        TransferMarket::HardReset();
        TransferMarket::s_IDIter = 9;
        host::Files::WriteText(folder + "PlayerTransfers.txt", c.text);
        const std::string error = Load();
        EXPECT_NE(error.find("PlayerTransfers.txt"), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(TransferMarket::s_IDIter, 9) << c.what << ": nothing restored";
    }
}

TEST_F(TransferSaveTest, AnIdNamingNobodyDropsItsRecordAndHistoriesKeepTheirTexts)
{
    // The ids are all within 16 bits, so the file is well formed and only the lookups fail. Of the
    // two CM searches, the one of club 999 is dropped and the one of club 2 stays.
    const std::string text = R"({"$type":"TransferSaveData",)"
                             R"("_searchRequests":{"CM":{"$values":[{"_position":4,"_requesteeID":999},{"_position":4,"_requesteeID":2}]}},)"
                             R"("_activeOffers":{"30000":{"offers":{"$values":[]}}},)"
                             R"("_openPlayerBids":{"31000":{"state":1}},)"
                             R"("scoutReports":{"$values":[{"playerID":31001}]},)"
                             R"("playerShortlist":{"31002":{}},)"
                             R"("transferHistory":{"$values":[{"playerID":32000,"fromClubID":999,"toClubID":-1,"playerName":"Gone"}]}})";
    host::Files::WriteText(folder + "PlayerTransfers.txt", text);
    ASSERT_EQ(Load(), "");
    EXPECT_EQ(TransferMarket::s_searchRequests[PlayingPosition::CM].size(), 1u);
    EXPECT_TRUE(TransferMarket::s_activeOffers.empty());
    EXPECT_TRUE(TransferMarket::openPlayerBids.empty());
    EXPECT_TRUE(TransferMarket::scoutReports.empty());
    EXPECT_TRUE(TransferMarket::playerShortlist.empty());
    ASSERT_EQ(TransferMarket::transferHistory.size(), 1u);
    // A history entry is kept although its player and clubs are not found: the pointers are null
    // and the stored name still tells who it was.
    EXPECT_EQ(TransferMarket::transferHistory[0].playerName, "Gone");
    EXPECT_EQ(TransferMarket::transferHistory[0].player, nullptr);
    EXPECT_EQ(TransferMarket::transferHistory[0].from, nullptr);
    // One warning is counted for each dropped record. The history entry adds none, or the count
    // would be 6.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 5) << "the search, the offer list, the bid, the report, the shortlisted";
}

} // namespace
