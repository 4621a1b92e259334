#pragma once

#include "host/core/Component.h"

#include <memory>

namespace host {
class Sprite;
}

// Shows the game's logo on the image of its object when it is created.
class LogoUtility : public host::Component {
public:
    // Configured.
    std::shared_ptr<host::Sprite> standardLogo;
    std::shared_ptr<host::Sprite> windowsProLogo;

    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<LogoUtility>(*this); }

protected:
    void Awake() override;
};
