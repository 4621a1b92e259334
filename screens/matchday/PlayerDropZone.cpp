/*
 * Places a marker in a zone and links the two both ways; a null marker clears the zone's link and
 * moves nothing.
 */
#include "screens/matchday/PlayerDropZone.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "screens/matchday/PlayerSelectMarker.h"

void HoldInZone(host::GameObject* marker, host::GameObject* zone)
{
    marker->SetParent(zone);
    // Local position is relative to the parent, so this follows SetParent.
    host::RectTransform::Of(marker)->SetLocalPosition({0, 0});
}

void PlayerDropZone::SetMarker(PlayerSelectMarker* marker)
{
    _currentPlayer = marker;
    if (!marker) return;
    HoldInZone(marker->gameObject(), gameObject());
    marker->SetDropZone(this);
}
