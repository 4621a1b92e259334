#pragma once

#include "host/core/Component.h"

// On the objects of the scenes that always run in landscape: turns the screen when enabled.
class ResetToLandscapeOnEnable : public host::Component {
public:
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<ResetToLandscapeOnEnable>(*this); }

protected:
    void OnEnable() override;
};
