#pragma once

#include "host/core/ObjectRef.h"
#include "host/core/Vector2.h"

#include <vector>

namespace host {

class Component;
class RectTransform;

// Told when the size of a watched rectangle has changed.
class IRectSizeChangedHandler {
public:
    virtual ~IRectSizeChangedHandler() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The notice of rectangles whose size changed: after each layout pass every watched rectangle is
// compared with the size it had at the last pass, and its watcher told when it differs. Only
// watched rectangles are looked at, so a frame pays for the watchers alone.
class RectSizeNotice {
public:
    // `watcher` is a component that implements IRectSizeChangedHandler; watching again replaces
    // its rectangle. The size now counts as seen.
    static void Watch(Component* watcher, RectTransform* rect);
    static void Unwatch(const Component* watcher);
    // Run by the layout pass.
    static void Dispatch();
    static void Reset();

private:
    struct Entry {
        ObjectRef<Component> watcher;
        IRectSizeChangedHandler* handler = nullptr;
        ObjectRef<RectTransform> rect;
        Vector2 size;
    };
    static inline std::vector<Entry> s_entries;
};

} // namespace host
