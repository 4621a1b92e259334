#pragma once

#include "host/core/Component.h"

#include <vector>

class PlayerSelectMarker;

// A zone that holds several markers; the layout supplies them.
class MultiPlayerDropZone : public host::Component {
public:
    std::vector<PlayerSelectMarker*> _containerMarkers;

    // Once each.
    void AddMarker(PlayerSelectMarker* marker);
    void RemoveMarker(PlayerSelectMarker* marker);
    const std::vector<PlayerSelectMarker*>& GetMarkers() const { return _containerMarkers; }
};
