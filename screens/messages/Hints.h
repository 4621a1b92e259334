#pragma once

#include "host/core/Component.h"

#include <string>

namespace host {
class Text;
}

// One of the game's 25 hints, drawn when the component starts (the loading screen carries one).
class Hints : public host::Component {
public:
    // Configured; may be absent.
    host::Text* _hintText = nullptr;
    // Configured; nothing reads it.
    std::string message;

protected:
    void Start() override;
};
