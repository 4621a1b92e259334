#include "model/PlayerSearchRequest.h"

#include "model/Club.h"

PlayerSearchRequest::PlayerSearchRequest(Club* requestee, PlayingPosition pos, PlayingPosition backup,
                                         TransferPrio prio, int32_t minRating, int32_t targetRating,
                                         int32_t maxPrice)
    : _requestee(requestee),
      _requesteeID(requestee ? requestee->_clubID : -1),
      _position(pos),
      _backupPosition(backup),
      _priority(prio),
      _minRating(minRating),
      _targetRating(targetRating),
      _maxPrice(maxPrice)
{
}
