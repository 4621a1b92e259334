#pragma once

#include "host/core/Json.h"
#include "markets/transfers/TransferMarketRecords.h"
#include "model/PlayerSearchRequest.h"

#include <cstdint>
#include <vector>

// The root of "PlayerTransfers.txt": the registry's saved state, its maps keyed by text (a
// position's name, a player id in decimal), records by id only.
struct TransferSaveData {
    host::JsonMap<std::vector<PlayerSearchRequest>> _searchRequests;
    host::JsonMap<PlayerOfferList> _activeOffers;
    host::JsonMap<PlayerBidDetails> _openPlayerBids;
    int32_t IDIter = 0;
    int32_t searchDay = 0;
    // The manager's past recommendations.
    std::vector<SearchRequest> searchRequests;
    host::JsonMap<PlayerSearchRequest> _scoutSearches;
    std::vector<TransferHistory> transferHistory;
    std::vector<TransferHistory> globalTransferHistory;
    host::JsonMap<ShortlistInfo> playerShortlist;
    std::vector<PlayerScoutReport> scoutReports;

    static constexpr const char* JsonTypeName = "TransferSaveData";
    template <class V>
    void Visit(V& v)
    {
        v("_searchRequests", _searchRequests);
        v("_activeOffers", _activeOffers);
        v("_openPlayerBids", _openPlayerBids);
        v("IDIter", IDIter);
        v("searchDay", searchDay);
        v("searchRequests", searchRequests);
        v("_scoutSearches", _scoutSearches);
        v("transferHistory", transferHistory);
        v("globalTransferHistory", globalTransferHistory);
        v("playerShortlist", playerShortlist);
        v("scoutReports", scoutReports);
    }
};
