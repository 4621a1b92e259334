#pragma once

#include "host/core/Component.h"

#include <string>
#include <string_view>

namespace host {
class Image;
class Text;
} // namespace host

// One recent result in a club's form: its short term in the slot, the slot coloured by the result.
class FormSlot : public host::Component {
public:
    // Configured; when not, the slot's own image and its first child's text.
    host::Text* _text = nullptr;
    host::Image* _background = nullptr;

    // A result's short term as the current language writes it ("WonShort", "DrawnShort" or
    // "LostShort", any length); a term of none of them leaves the colour as it was.
    void SetForm(std::string_view result);

private:
    void FindWidgets();
};
