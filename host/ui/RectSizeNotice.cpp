/*
 * Polls the watched rectangles and calls a watcher when its rectangle's size differs from the
 * stored one. Watch stores the current size, so only later changes are reported; Dispatch
 * compares, notifies and finally drops entries whose objects are gone.
 */
#include "host/ui/RectSizeNotice.h"

#include "host/core/Component.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace host {

void RectSizeNotice::Watch(Component* watcher, RectTransform* rect)
{
    auto* handler = dynamic_cast<IRectSizeChangedHandler*>(watcher);
    if (!handler || !rect) return;
    Unwatch(watcher);
    s_entries.push_back({watcher, handler, rect, rect->rect().Size()});
}

void RectSizeNotice::Unwatch(const Component* watcher)
{
    std::erase_if(s_entries, [watcher](const Entry& e) { return !e.watcher || e.watcher.Get() == watcher; });
}

void RectSizeNotice::Dispatch()
{
    // By index: a watcher told may watch or unwatch.
    for (size_t i = 0; i < s_entries.size(); ++i) {
        Entry& e = s_entries[i];
        const RectTransform* rect = e.rect.Get();
        if (!rect || !e.watcher) continue;
        const Vector2 size = rect->rect().Size();
        if (size == e.size) continue;
        // Stored before the call, because a handler that watches can reallocate the vector and
        // leave `e` dangling.
        e.size = size;
        e.handler->OnRectTransformDimensionsChange();
    }
    std::erase_if(s_entries, [](const Entry& e) { return !e.watcher || !e.rect; });
}

void RectSizeNotice::Reset() { s_entries.clear(); }

} // namespace host
