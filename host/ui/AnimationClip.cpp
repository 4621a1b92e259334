/*
 * Plays keyframed values onto a tree of objects. Sample runs each track in turn; a track finds its
 * target by path, interpolates its keys at the given time and writes the value to the matching
 * component. Add keeps the keys in time order, which Evaluate depends on. Targets are looked up
 * again on every sample, so a replaced child is picked up by its name.
 */
#include "host/ui/AnimationClip.h"

#include "host/core/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <string_view>

namespace host {

namespace {

// Walks down one path segment at a time, taking the first live child of that name without going
// back to try a sibling. An empty path gives the root itself, and a segment without a match gives
// null.
GameObject* FindPath(GameObject* root, const std::string& path)
{
    GameObject* o = root;
    size_t start = 0;
    while (o && start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view name = std::string_view(path).substr(start, end - start);
        GameObject* next = nullptr;
        for (GameObject* child : o->children()) {
            if (child->IsAlive() && child->name() == name) {
                next = child;
                break;
            }
        }
        o = next;
        start = end + 1;
    }
    return o;
}

} // namespace

float AnimationTrack::Evaluate(float time) const
{
    // A track without keys yields 0, and Apply still writes that 0 to its target.
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after the time ends the segment. Keys (0, 10) and (2, 20) at time
        // 0.5 give t = 0.25 and the value 12.5.
        if (time <= keys[i].time) {
            const AnimationKey& a = keys[i - 1];
            const AnimationKey& b = keys[i];
            const float span = b.time - a.time;
            const float t = span > 0 ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

void AnimationTrack::Apply(GameObject* root, float time) const
{
    GameObject* target = FindPath(root, path);
    if (!target) return;
    const float v = Evaluate(time);
    // Handled before the component lookups, since it needs only the object itself.
    if (property == AnimatedProperty::Active) {
        target->SetActive(v >= 0.5f);
        return;
    }
    RectTransform* rt = RectTransform::Of(target);
    Graphic* graphic = target->GetComponent<Graphic>();
    switch (property) {
    case AnimatedProperty::PositionX:
        // Writes one axis and reads the other back, so separate X and Y tracks can drive the same
        // object.
        if (rt) rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
        break;
    case AnimatedProperty::PositionY:
        if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
        break;
    case AnimatedProperty::ScaleX:
        if (rt) rt->SetLocalScale({v, rt->localScale().y});
        break;
    case AnimatedProperty::ScaleY:
        if (rt) rt->SetLocalScale({rt->localScale().x, v});
        break;
    case AnimatedProperty::Alpha:
        // The break is inside the condition: without a canvas group, control falls through and the
        // value becomes the graphic's alpha.
        if (CanvasGroup* group = target->GetComponent<CanvasGroup>()) {
            group->SetAlpha(v);
            break;
        }
        [[fallthrough]];
    case AnimatedProperty::ColorA:
        if (graphic) {
            Color c = graphic->color();
            c.a = v;
            graphic->SetColor(c);
        }
        break;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
        if (graphic) {
            // The conditional below picks the channel to assign; the other channels keep their
            // current values.
            Color c = graphic->color();
            (property == AnimatedProperty::ColorR ? c.r : property == AnimatedProperty::ColorG ? c.g : c.b) = v;
            graphic->SetColor(c);
        }
        break;
    case AnimatedProperty::Active:
        break;
    }
}

AnimationClip& AnimationClip::Add(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys)
{
    std::sort(keys.begin(), keys.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    // The length only grows: a last key at 2 leaves a length of 5 alone, while one at 7 raises it
    // to 7.
    if (!keys.empty()) length = std::max(length, keys.back().time);
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

void AnimationClip::Sample(GameObject* root, float time) const
{
    // Tracks apply in the order they were added, so the later of two on the same property wins.
    for (const AnimationTrack& track : tracks) track.Apply(root, time);
}

} // namespace host
