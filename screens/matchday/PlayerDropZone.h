#pragma once

#include "host/core/Component.h"

class PlayerSelectMarker;

// A zone's marker is its child, at its middle.
void HoldInZone(host::GameObject* marker, host::GameObject* zone);

// One place a marker can be dropped in: a pitch slot or a bench seat. It holds at most one.
class PlayerDropZone : public host::Component {
public:
    PlayerSelectMarker* _currentPlayer = nullptr;

    PlayerSelectMarker* GetMarker() const { return _currentPlayer; }
    // Holds the marker as its child, at its middle.
    void SetMarker(PlayerSelectMarker* marker);
    // The marker's own link is cleared by its ClearZone.
    void ClearMarker() { _currentPlayer = nullptr; }
};
