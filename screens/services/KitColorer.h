#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"

#include <cstdint>
#include <vector>

namespace host {
class GameObject;
class Image;
} // namespace host

// A shirt preview: its primary images take the kit's first colour, its secondary ones the second.
class KitColorer : public host::Component {
public:
    std::vector<host::Image*> _primaryImages;
    std::vector<host::Image*> _secondaryImages;

    void SetColors(host::Color colour1, host::Color colour2);

    // One shirt per kit style under `parent`, the shirt of style s wearing pattern s; the first shown.
    static std::vector<KitColorer*> CreatePreviews(host::GameObject* parent, int styles);
    // Shows the preview of the choice counted from 1 and hides the others.
    static void ShowStyle(const std::vector<KitColorer*>& previews, int32_t choice);
    static void SetColors(const std::vector<KitColorer*>& previews, host::Color colour1, host::Color colour2);
};
