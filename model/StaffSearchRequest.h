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
    int32_t _requestID = 0;
    bool _active = false;
    int32_t _requesteeID = -1;
    Club* _requestee = nullptr;
    TransferStage _stage = TransferStage::Searching;
    StaffType _type = StaffType::Manager;
    std::vector<StaffKeyPair> _applicants;
    std::vector<int32_t> _rejectees;
    int32_t _searchDuration = 0;
    int32_t _totalDays = 0;
};

// A club's offer for a staff member, usually answering one of its searches.
struct StaffTransferOffer {
    int32_t _linkedRequestID = -1;
    std::shared_ptr<StaffSearchRequest> _linkedRequest;
    int32_t _clubID = -1;
    Club* _club = nullptr;
    int32_t _wageAmount = 0;
    int32_t _feeAmount = 0;
};
