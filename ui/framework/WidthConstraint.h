#pragma once

#include "host/core/Component.h"

namespace host {
class RectTransform;
}

// Hangs this object under the narrower of two reference rectangles and stretches it across.
class WidthConstraint : public host::Component {
public:
    // Configured.
    host::RectTransform* myRect = nullptr;
    host::RectTransform* defaultWidth = nullptr;
    host::RectTransform* maxWidth = nullptr;

    void UpdateConstraints();

protected:
    void Start() override { UpdateConstraints(); }
};
