/*
 * Builds player search requests for clubs and for the user's scouts. The scout constructor
 * delegates to the club one, so the id, the owner and the active flag are set in one place.
 */
#include "model/PlayerSearchRequest.h"

#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"

// Takes the next id from the market each time it runs. A null requestee is accepted and stored as
// club id 0.
PlayerSearchRequest::PlayerSearchRequest(Club* requestee, PlayingPosition pos, PlayingPosition backup,
                                         TransferPrio prio, int32_t minRating, int32_t targetRating,
                                         int32_t maxPrice)
    : _position(pos),
      _backupPosition(backup),
      _requestPriority(prio),
      _minRating(minRating),
      _targetRating(targetRating),
      _maxPrice(maxPrice),
      _requestID(TransferMarket::GetNextRequestID()),
      _requesteeID(requestee ? requestee->_clubID : 0),
      _requestee(requestee),
      _active(true)
{
}

// Scout searches have FirstString as their priority.
PlayerSearchRequest::PlayerSearchRequest(Club* requestee, PlayingPosition pos, PlayingPosition backup,
                                         bool transferNotLoan, int32_t minRating, int32_t targetRating,
                                         int32_t maxWage, int32_t maxPrice, int32_t contractStatus, Country country)
    : PlayerSearchRequest(requestee, pos, backup, TransferPrio::FirstString, minRating, targetRating, maxPrice)
{
    _transferNotLoan = transferNotLoan;
    _contractStatus = contractStatus;
    _maxWage = maxWage;
    _country = country;
}
