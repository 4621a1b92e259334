#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"

#include <vector>

namespace host {
class Image;
}

// A bar of separate segments: those reached, those within reach, and the rest.
class SegmentedProgressBar : public host::Component {
public:
    std::vector<host::Image*> _segments;
    host::Color _activeColor{0, 1, 0, 1};
    host::Color _potentialColor{1, 0.92157f, 0.01569f, 1};
    host::Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    int _activeCount = 0;
    // Counted from the first segment, not from the reached ones.
    int _potentialCount = 0;

    // A count past the segments is logged and changes nothing; a negative one counts as none.
    void SetProgress(int active, int potential);

protected:
    void Awake() override;
};
