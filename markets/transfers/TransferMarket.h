#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"
#include "host/core/InsertionMap.h"
#include "markets/transfers/TransferMarketRecords.h"
#include "model/PlayerSearchRequest.h"
#include "model/PlayingPosition.h"
#include "model/StaffType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Club;
class Player;

// The player market, a static registry: the transfer list, the clubs' searches and offers, the
// user's bids, scouting and shortlist, the manager's recommendations and the transfer histories.
// Its maps are walked in insertion order, which decides every tie the rules leave open.
class TransferMarket {
public:
    // One buyer found for a player at once.
    struct ImmediateOffer {
        Club* club = nullptr;
        int32_t fullOffer = 0;
        int32_t wageOffer = 0;
    };

    // The user may approach this many players and staff a day.
    static constexpr int32_t maxDailyOffers = 4;

    // ---- The registry, the day and the window.
    // Empties the registry for a reload or a new game.
    static void HardReset();
    // At a window's opening the five-day cycle and the manager's past requests start again.
    static void Reset();
    // Every game day: the user's bids lapse, the day's offers reset, the shortlist and the global
    // history age.
    static void DailyUpdate();
    // One step of the five-day cycle: the squads' reviews, two search steps and the offers resolved.
    static void TransferWindowUpdate();
    // Outside the windows only the user's scout searches advance.
    static void OutOfTransferWindowUpdate();
    static void ResetDailyOffers();
    static void PlayerOrStaffOfferMade();
    static bool HasReachedMaxDailyOffers();
    // Nothing more can be done today: the day's offers are spent, no mail awaits an answer and no
    // match of the user's club is left to play today.
    static bool NeedToAdvanceNow();

    // ---- Club searches and the manager's requests.
    static int32_t GetNextRequestID();
    // Files a club's search under its position.
    static void AddSearchRequest(const PlayerSearchRequestPtr& request);
    // Withdraws a search and clears its club's active search.
    static void RemoveSearchRequest(const PlayerSearchRequestPtr& request);
    static void SwapToBackupSearch(const PlayerSearchRequestPtr& request);
    // At a window's close: every search, every offer and the manager's past requests go.
    static void WipeSearches();
    static bool IsManagerReqActive();
    // The manager (the scout when the user is the manager) recommends the player to the user.
    static void SetManagerRequest(Player& target, TransferPrio status);
    // Drops the manager's open request; with adjustMorale his morale follows whether the user signed him.
    static void ClearManagerRequest(bool adjustMorale);
    static bool WasU23ManagerRequest(int32_t playerID);
    // Whether the player was among the transfer targets mailed to the user.
    static bool WasTransferTarget(int32_t transferredPlayerID);
    // The priority when the player was the manager's current or one of his two latest requests.
    static std::optional<TransferPrio> WasPlayerRecentManagerRequest(int32_t playerID);

    // ---- Offers between clubs.
    static void MakeOffer(Player& offeree, const PlayerTransferOffer& offer);
    // Resolves the open offers: each player joins the best offer's club.
    static void ProcessOffers(bool endOfWindow);
    static void ClearActiveOffers(bool endOfWindow);
    static void InformMyClubIfNeeded(Club* oldClub, Club* joiningClub, Player& player, const PlayerTransferOffer* ourOffer,
                                     const PlayerTransferOffer* winningOffer);
    // The fee an offer mail names.
    static int32_t GetTransferNegotiationPayement(int32_t forMailType, int32_t fullOffer, int32_t offerType);
    // The board sells the user's player over his head when the club is deep in debt.
    static bool AreBoardSellingPlayer(Club& biddingClub, Player& player, int32_t offer, int32_t wage, int32_t term);

    // ---- The transfer list and the screens' searches.
    // Appends the player to the transfer list; a player listed already is logged and kept once.
    static void ListPlayer(Player& player);
    static void UnlistPlayer(Player& player);
    static bool IsPlayerTransferListed(const Player& player);
    // Clubs that buy the player now: the user's three best offers mailed, or the board selling to the best.
    static bool FindImmediateBuyersForPlayer(Player& player, int32_t valuation, bool sellByBoard);
    // One club's offer for the user's player, and whether the club can afford it.
    static bool GetImmediateBuyerOffer(Player& player, int32_t valuation, bool sellByBoard, Club& offerClub,
                                       double transferWindowScalar, int32_t& fullOffer, int32_t& wageOffer);
    // The free agents and the listed players the filter's pool holds, filtered; without a filter
    // all of them. None for a pool the filter does not know.
    static std::optional<std::vector<Player*>> GetAvailablePlayers(const PlayerFilter* filter);
    static std::optional<std::vector<Player*>> FilterPlayers(const std::vector<Player*>* availablePlayers,
                                                             const PlayerFilter& filter);

    // ---- The user's bids.
    static void PlayerTransferBidMade(Player& player, int32_t fee, bool accepted, bool newBid);
    static void StopPlayerTransferBidsThisWindow(const Player& player);
    static void PlayerWagesProposed(Player& player, bool rejectedOutright);
    static void PlayerWagesRejected(const Player& player);
    static int32_t GetNumPlayerBids(const Player& player);
    static bool HasHadBidAccepted(const Player& player);
    static int32_t GetLastPlayerBidAmount(const Player& player);
    static bool IsPlayerBidOpen(const Player& player, PlayerBidState& bidState);
    static void ClearPlayerBid(Player& player);
    // At a window's opening and close: only free agents' approaches past the fee stage stay.
    static void ClearPlayerBids();
    // Idle approaches lapse after four days.
    static void UpdatePlayerBids();
    static bool HasOfferBeenMadeForPlayer(const Player* player);
    // The fee an offer stands for when the offers are resolved; numBids the offers for the player.
    static int32_t GetBidAmount(Player& player, const PlayerTransferOffer& offer, int32_t numBids);
    // A test aid: club 2 bids for a random player of the user's squad.
    static void MakeDebugPlayerBid();

    // ---- Loans, recommendations and free youth.
    // Lends a computer club's player at once to a club searching for his position, domestic first.
    static void QuickLoanPlayer(Player* player);
    // Up to two clubs searching for his position offer to borrow one of the user's players, or the
    // staff lend him at once.
    static void FindLoanTargetsForPlayer(Player& player, int32_t delay);
    static void SendLoanOfferForMyPlayer(Player* player, Club* fromClub, int32_t delay);
    // A computer club offers the user one of its prospects on loan.
    static void FindLoaneeOffer();
    // The month a new loan ends: the next month or two, a quarter on, or the season's end.
    static int32_t GetRandomLoanExpireMonth();
    // The opening weekly loan fee a club offers for the player; gives the step and the most it goes to.
    static int32_t GetLoanFeeBaseOffer(Player& player, Club& fromClub, int32_t& increments, int32_t& maxFeeOffer);
    // The user's scout recommends a teenager whose contract runs out within the transfer budget.
    static void FindYouthPlayerToRecommend();
    // The user's under-23 manager recommends a player for a place his squad lacks.
    static void FindU23PlayerToRecommend(bool inTransferWindow);
    // The user's overseas scout recommends a player from abroad.
    static void RecommendOverseasPlayer();
    // The youth pool's young players without an open bid go to clubs with an under-23 side, in turn.
    static void DistributeFreeYouth();

    // ---- The user's scout searches, one per position.
    // Refuses a second search of a position with a warning, and a search no screen could file.
    static void AddScoutSearch(const PlayerSearchRequestPtr& request);
    static void CancelScoutSearch(PlayingPosition position);
    // The paid quick search: done at the next daily step.
    static void OptimizeScoutSearch(PlayingPosition position);
    static void ExpediteScoutSearches();
    static bool DoesScoutSearchAlreadyExist(PlayingPosition position);
    // The days a search takes, from the user's club and scout.
    static int32_t GetSearchDuration();
    static int32_t GetActiveScoutSearchCount();
    static int32_t GetMaxScoutSearches();
    static int32_t GetRemainingScoutSearches();
    static void ClearScoutSearches();
    // The daily step: each search counts a day; a search due shortlists what it found.
    static void UpdateScoutSearches();

    // ---- Scout reports.
    // Starts a report on the player, finished once its days have run out.
    static void AddScoutReport(int32_t playerID, int32_t duration);
    static const std::vector<PlayerScoutReport>& GetScoutReportList() { return scoutReports; }
    // Counts down the running reports and mails the user those that finish.
    static void UpdateScoutReports();
    static void SendScoutingCompleteEmail(Player* scoutedPlayer);
    static bool IsOverseasPlayer(const Player* player);
    static bool IsScoutReportInProgress(int32_t playerID);
    static bool IsScoutReportAvailable(int32_t playerID);
    static int32_t GetRemainingScoutingReoprtDuration(int32_t playerID);
    // Removes the first report on the player, when there is one.
    static void RemoveScoutReportForRetiredPlayer(int32_t playerID);
    static int32_t GetNumActiveScoutingAssignments();
    static int32_t GetScoutReportDuration(const Player& player);
    static int32_t GetScoutReportCost(const Player* player);

    // ---- Histories and the shortlist.
    // Records a move of the user's club and keeps his transfer totals and record fees.
    static void AddToTransferHistory(Player& transferPlayer, const host::Date& transferDate, Club* transferFrom,
                                     Club* transferTo, int32_t transferFee);
    // Records a move of interest to the user's country or a top division.
    static void AddToGlobalTransferHistory(Player& transferPlayer, const host::Date& transferDate, Club* transferFrom,
                                           Club* transferTo, int32_t transferFee);
    // Moves older than a week leave the global history.
    static void UpdateGlobalTransferHistory();
    static bool HasPlayerJoinedAClubRecently(const Player& player);
    static bool HasPlayerBeenSoldByUsThisSeason(const Player& transferPlayer);
    static int32_t GetNumPlayersBoughtByUsThisWindow();
    static void ClearTransferHistory();
    static void ClearGlobalTransferHistory();
    static const std::vector<TransferHistory>& GetTransferHistory() { return transferHistory; }
    static const std::vector<TransferHistory>& GetGlobalTransferHistory() { return globalTransferHistory; }
    // A player listed already keeps who listed him and when.
    static void AddShortlistedPlayer(const Player& player, StaffType staff);
    static void RemoveShortlistedPlayer(const Player& player);
    static bool IsShortlisted(const Player& player);
    // Max for a player not on the list.
    static StaffType GetShortlistedBy(const Player& player);
    static std::vector<int32_t> GetShortlistedPlayerIDs();
    // The manager's entries leave after two weeks; everybody else's stay.
    static void UpdateShortListedPlayers();
    static void ClearShortlistedPlayers();

    // ---- "PlayerTransfers.txt".
    static std::string SaveText();
    // Throws, naming the file, on anything it cannot read whole; then the registry is unchanged.
    static void LoadText(const std::string& text);
    // After a load, with or without a file: the transfer list again from the players' own state.
    static void RebuildTransferList();

    // At start-up: the day's rows that are the market's own work, and its saved part.
    static void Install();

    // Every transfer-listed player of every club, in the order of listing.
    static inline std::vector<Player*> s_transferList;
    // The id the next search receives.
    static inline int32_t s_IDIter = 0;
    // The step of the five-day cycle last run: 1 to 4, 0 before the first and after the fifth.
    static inline int32_t s_searchDay = 0;
    // The clubs' open searches by the position sought; None holds the under-23 searches. A
    // position's list, once made, is only emptied until the registry is reset.
    static inline host::InsertionMap<PlayingPosition, std::vector<PlayerSearchRequestPtr>> s_searchRequests;
    // The offers made for each player and not yet resolved, by player id.
    static inline host::InsertionMap<int32_t, PlayerOfferList> s_activeOffers;
    // The user's open bids by player id.
    static inline host::InsertionMap<int32_t, PlayerBidDetails> openPlayerBids;
    // The user's scout searches, at most one per position.
    static inline host::InsertionMap<PlayingPosition, PlayerSearchRequestPtr> s_scoutSearches;
    static inline int32_t offersMadeToday = 0;
    // The manager's recommendations this window, oldest first.
    static inline std::vector<SearchRequest> _prevManagerRequests;
    // The manager's open recommendation to the user.
    static inline SearchRequest _currentManagerRequest;
    // Search steps left before the open recommendation lapses.
    static inline int32_t _manReqDeadline = 0;
    // The transfers of the user's club.
    static inline std::vector<TransferHistory> transferHistory;
    // Recent transfers of interest elsewhere.
    static inline std::vector<TransferHistory> globalTransferHistory;
    static inline host::InsertionMap<int32_t, ShortlistInfo> playerShortlist;
    // Running and finished scout reports, in the order they were started.
    static inline std::vector<PlayerScoutReport> scoutReports;
    static inline host::Event<> OnScoutSearchCreated;
    static inline host::Event<> OnScoutReportCreated;
    // Set when the load of "PlayerTransfers.txt" has run.
    static inline bool loadComplete = false;
};
