#pragma once

#include "host/core/Component.h"

namespace host {
class Text;
}

// The hub's scrolling news line. Until the news exist it shows the line that there is none.
class NewsBar : public host::Component {
public:
    // Configured.
    host::Text* _text = nullptr;

    void Startup();
};
