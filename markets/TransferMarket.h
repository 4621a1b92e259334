#pragma once

#include "host/core/Date.h"
#include "markets/TransferMarketRecords.h"
#include "model/PlayerSearchRequest.h"
#include "model/PlayingPosition.h"
#include "model/StaffType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class Club;
class Player;

// The player market, a static registry: the transfer list, the clubs' searches, the manager's
// recommendations, the user's scouting and the transfer histories. Its rules are not built yet:
// each member keeps what it is handed where that is all it does, and otherwise answers as a game
// without a market, which is what every season has played so far.
class TransferMarket {
public:
    // Empties the registry for a reload or a new game.
    static void HardReset();

    // ---- The day and the window.
    // Will age the user's bids, reset the day's offers and age the shortlist and the global history.
    static void DailyUpdate();
    // At a window's opening the five-day cycle starts again (the manager's past requests will go too).
    static void Reset();
    // Will withdraw every open bid for a player.
    static void ClearPlayerBids();
    // Counts the step of the five-day cycle; the step's planning, searches and offers come with the market.
    static void TransferWindowUpdate();
    // Will update the user's scout searches on a day outside the windows.
    static void OutOfTransferWindowUpdate();
    // Will decide every pending transfer and loan offer, as at a window's close with endOfWindow.
    static void ProcessOffers(bool endOfWindow);
    // Will tell the hub that nothing more can be done today: never while the user makes no offers.
    static bool NeedToAdvanceNow();

    // ---- Club searches and the manager's requests.
    // Files a club's search under its position.
    static void AddSearchRequest(const PlayerSearchRequestPtr& request);
    // Withdraws a search from its position (the club's active search will be cleared here too).
    static void RemoveSearchRequest(const PlayerSearchRequestPtr& request);
    // Empties every search at a window's close (the offers and the manager's past requests will go too).
    static void WipeSearches();
    // Whether the manager of the user's club has a player request open.
    static bool IsManagerReqActive();
    // Drops the manager's open request; with adjustMorale his morale follows whether the user signed him.
    static void ClearManagerRequest(bool adjustMorale);
    // Will give the priority when the player was the manager's current or one of his last two requests.
    static std::optional<TransferPrio> WasPlayerRecentManagerRequest(int32_t playerID);
    // Will tell whether the player was among the latest transfer targets mailed to the user.
    static bool WasTransferTarget(int32_t transferredPlayerID);

    // ---- The transfer list and immediate buyers.
    // Appends the player to the transfer list; a player listed already is logged and kept once.
    static void ListPlayer(Player& player);
    // Takes the player off the transfer list when he is on it.
    static void UnlistPlayer(Player& player);
    // Will find clubs that buy the player now (mailing the user's best offers, or selling by the board).
    static bool FindImmediateBuyersForPlayer(Player& player, int32_t valuation, bool sellByBoard);

    // ---- Loans, recommendations and free youth.
    // Will lend a computer club's player at once to a club searching for his position.
    static void QuickLoanPlayer(Player* player);
    // Will find up to two clubs to borrow one of the user's players and send their offers.
    static void FindLoanTargetsForPlayer(Player& player, int32_t delay);
    // Will have a computer club offer the user one of its prospects on loan.
    static void FindLoaneeOffer();
    // Will have the user's scout recommend a young player within the transfer budget.
    static void FindYouthPlayerToRecommend();
    // Will have the user's under-23 manager recommend a player for his open places.
    static void FindU23PlayerToRecommend(bool inTransferWindow);
    // Will have the user's overseas scout recommend a player from abroad.
    static void RecommendOverseasPlayer();
    // Will place young free players who have no open bid with clubs that can take them.
    static void DistributeFreeYouth();

    // ---- Scout reports.
    // Starts a report on the player, finished once its days have run out.
    static void AddScoutReport(int32_t playerID, int32_t duration);
    // Will count down the running reports and mail the user those that finish.
    static void UpdateScoutReports();
    // Removes the first report on the player, when there is one.
    static void RemoveScoutReportForRetiredPlayer(int32_t playerID);

    // ---- Histories and the shortlist.
    // Will record a move of the user's club and keep his transfer totals and record fees.
    static void AddToTransferHistory(const Player& transferPlayer, const host::Date& transferDate,
                                     const Club* transferFrom, const Club* transferTo, int32_t transferFee);
    // Will record a move of interest to the user's country or a top division.
    static void AddToGlobalTransferHistory(const Player& transferPlayer, const host::Date& transferDate,
                                           const Club* transferFrom, const Club* transferTo, int32_t transferFee);
    // Empties the user's transfer history.
    static void ClearTransferHistory();
    // Will put the player on the user's shortlist, naming who listed him.
    static void AddShortlistedPlayer(Player& player, StaffType staff);
    // Will take the player off the user's shortlist.
    static void RemoveShortlistedPlayer(const Player& player);

    // At start-up: the day's rows that are the market's own work, and its emptying with the world.
    static void Install();

    // Every transfer-listed player of every club, in the order of listing.
    static inline std::vector<Player*> s_transferList;
    // The step of the five-day cycle last run: 1 to 4, 0 before the first and after the fifth.
    static inline int32_t s_searchDay = 0;
    // The clubs' open searches by the position sought; None holds the under-23 searches.
    static inline std::map<PlayingPosition, std::vector<PlayerSearchRequestPtr>> s_searchRequests;
    // The manager's open recommendation to the user.
    static inline SearchRequest _currentManagerRequest;
    // The transfers of the user's club.
    static inline std::vector<TransferHistory> transferHistory;
    // Running and finished scout reports, in the order they were started.
    static inline std::vector<PlayerScoutReport> scoutReports;
};
