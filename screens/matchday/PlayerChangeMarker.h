#pragma once

#include "host/core/Component.h"

class PlayerChangeDropZone;

// A marker of the in-match changes screen: only what its zones need of it so far.
class PlayerChangeMarker : public host::Component {
public:
    PlayerChangeDropZone* _currentDropZone = nullptr;

    void SetDropZone(PlayerChangeDropZone* zone) { _currentDropZone = zone; }
    PlayerChangeDropZone* GetDropZone() const { return _currentDropZone; }
};
