/*
 * Keeps a list of markers without duplicates and in the order they were added. Removing one that
 * is not there does nothing.
 */
#include "screens/matchday/MultiPlayerDropZone.h"

#include <algorithm>

void MultiPlayerDropZone::AddMarker(PlayerSelectMarker* marker)
{
    if (std::find(_containerMarkers.begin(), _containerMarkers.end(), marker) == _containerMarkers.end())
        _containerMarkers.push_back(marker);
}

void MultiPlayerDropZone::RemoveMarker(PlayerSelectMarker* marker)
{
    auto it = std::find(_containerMarkers.begin(), _containerMarkers.end(), marker);
    if (it != _containerMarkers.end()) _containerMarkers.erase(it);
}
