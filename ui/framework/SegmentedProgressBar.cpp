/*
 * Colours segment images by two counts that both start at the first segment. Awake applies the
 * configured counts through SetProgress, so they pass the same range check as a caller's.
 */
#include "ui/framework/SegmentedProgressBar.h"

#include "host/core/Log.h"
#include "host/ui/Image.h"

#include <algorithm>

void SegmentedProgressBar::Awake() { SetProgress(_activeCount, _potentialCount); }

void SegmentedProgressBar::SetProgress(int active, int potential)
{
    const int count = static_cast<int>(_segments.size());
    if (active > count || potential > count) {
        host::Log::Error("Segmented Progress bar value out of range");
        return;
    }
    _activeCount = std::max(active, 0);
    _potentialCount = std::max(potential, 0);
    for (int i = 0; i < count; ++i) {
        host::Image* segment = _segments[static_cast<size_t>(i)];
        if (!segment) continue;
        // Active wins over potential: of 5 segments with counts 2 and 4, the first two are active,
        // the next two potential and the last inactive.
        segment->SetColor(i < _activeCount ? _activeColor : i < _potentialCount ? _potentialColor : _inactiveColor);
    }
}
