#pragma once

#include "model/StaffKeyPair.h"
#include "model/StaffType.h"

#include <cstdint>
#include <memory>
#include <vector>

class Club;

// Where a staff search or offer stands (StaffTransferMarket::TransferStage).
enum class TransferStage : int32_t {
    Searching = 0,
    ApplicantsFound = 1,
    OfferMade = 2,
    ResponseMade = 3,
    AwaitingDeletion = 4,
};

// A club's search for a staff role. The club and the staff market share it, so a search one side
// has dropped stays valid for the other.
struct StaffSearchRequest {
    static constexpr const char* JsonTypeName = "StaffSearchRequest";

    int32_t _requestID = 0;
    bool _active = false;
    int32_t _requesteeID = 0;
    Club* _requestee = nullptr;
    TransferStage _stage = TransferStage::Searching;
    StaffType _type = StaffType::Manager;
    std::vector<StaffKeyPair> _applicants;
    std::vector<int32_t> _rejectees;
    int32_t _searchDuration = 0;
    int32_t _totalDays = 0;

    // The saved members: the club is found again by its id.
    template <class V>
    void Visit(V& v)
    {
        v("_requestID", _requestID);
        v("_active", _active);
        v("_requesteeID", _requesteeID);
        v("_stage", _stage);
        v("_type", _type);
        v("_applicants", _applicants);
        v("_rejectees", _rejectees);
        v("_searchDuration", _searchDuration);
        v("_totalDays", _totalDays);
    }
};

// A club's offer for a staff member, usually answering one of its searches.
struct StaffTransferOffer {
    static constexpr const char* JsonTypeName = "StaffTransferOffer";

    int32_t _linkedRequestID = -1;
    std::shared_ptr<StaffSearchRequest> _linkedRequest;
    int32_t _clubID = -1;
    Club* _club = nullptr;
    int32_t _wageAmount = 0;
    int32_t _feeAmount = 0;

    // The saved members: the request and the club are found again by their ids.
    template <class V>
    void Visit(V& v)
    {
        v("_linkedRequestID", _linkedRequestID);
        v("_clubID", _clubID);
        v("_wageAmount", _wageAmount);
        v("_feeAmount", _feeAmount);
    }
};
