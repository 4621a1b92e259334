#pragma once

#include "host/core/Component.h"

class PlayerChangeMarker;

// A zone of the in-match changes screen; it behaves as the team selection's zones do.
class PlayerChangeDropZone : public host::Component {
public:
    PlayerChangeMarker* _currentPlayer = nullptr;

    PlayerChangeMarker* GetMarker() const { return _currentPlayer; }
    void SetMarker(PlayerChangeMarker* marker);
    void ClearMarker() { _currentPlayer = nullptr; }
};
