/*
 * Puts a marker into a zone and links the two both ways; null empties the zone's side only.
 */
#include "screens/matchday/PlayerChangeDropZone.h"

#include "host/core/GameObject.h"
#include "screens/matchday/PlayerChangeMarker.h"
#include "screens/matchday/PlayerDropZone.h"

void PlayerChangeDropZone::SetMarker(PlayerChangeMarker* marker)
{
    _currentPlayer = marker;
    if (!marker) return;
    HoldInZone(marker->gameObject(), gameObject());
    marker->SetDropZone(this);
}
