/*
 * Recomputes the layout of a whole object tree, first for widths and then for heights. Each pass
 * gathers sizes from the children up to their parents, then applies them from the parents down.
 * Heights can therefore build on widths that are already set. GetSizes is a separate query that
 * merges the answers of one object's layout components into a single set of sizes.
 */
#include "host/LayoutRebuilder.h"

#include "host/GameObject.h"
#include "host/LayoutElement.h"
#include "host/LayoutGroup.h"
#include "host/RectTransform.h"

#include <algorithm>

namespace host {

namespace {

// A value of -1 is no answer; the highest priority with an answer wins.
template <typename Getter>
float Query(const GameObject* object, Getter get, float fallback)
{
    float value = fallback;
    int priority = -1000000;
    for (Component* c : object->GetAllComponents()) {
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element || !c->enabled()) continue;
        const float v = get(*element);
        if (v < 0) continue;
        const int p = element->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority) {
            // Equal priorities take the larger answer: 30 and 50 give 50, but a 10 of higher
            // priority beats both.
            value = std::max(value, v);
        }
    }
    return value;
}

// Both walks start from an active object, so each child only needs its own flag.
void CalculateInputs(GameObject* object, int axis)
{
    if (!object->activeSelf()) return;
    // Children go first, so a parent that sums up its children finds their inputs ready.
    for (GameObject* child : object->children()) CalculateInputs(child, axis);
    for (Component* c : object->GetAllComponents()) {
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element || !c->enabled()) continue;
        if (axis == 0) element->CalculateLayoutInputHorizontal();
        else element->CalculateLayoutInputVertical();
    }
}

void SetLayouts(GameObject* object, int axis)
{
    if (!object->activeSelf()) return;
    // The object's own size first (fitters), then its children's places (groups).
    if (auto* fitter = object->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        if (axis == 0) fitter->SetLayoutHorizontal();
        else fitter->SetLayoutVertical();
    }
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->enabled()) {
        if (axis == 0) group->SetLayoutHorizontal();
        else group->SetLayoutVertical();
    }
    // Children follow their parent, because their own layout starts from the size the parent has
    // just given them.
    for (GameObject* child : object->children()) SetLayouts(child, axis);
}

} // namespace

void LayoutRebuilder::RebuildTree(GameObject* root)
{
    // Checks the ancestors too; the walks below test only each object's own flag.
    if (!root || !root->activeInHierarchy()) return;
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

// Starts from the topmost object, not from the given one, so everything in the same tree is laid
// out again.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (rect && rect->gameObject()) RebuildTree(rect->gameObject()->root());
}

bool LayoutRebuilder::IgnoresLayout(const GameObject* object)
{
    const LayoutElement* element = object->GetComponent<LayoutElement>();
    // A disabled element does not take its object out of the layout.
    return element && element->enabled() && element->ignoreLayout();
}

LayoutSizes LayoutRebuilder::GetSizes(const RectTransform* rect, int axis)
{
    LayoutSizes sizes;
    if (!rect || !rect->gameObject()) return sizes;
    const GameObject* object = rect->gameObject();
    if (axis == 0) {
        sizes.min = Query(object, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f);
        sizes.preferred = Query(object, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f);
        sizes.flexible = Query(object, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f);
    } else {
        sizes.min = Query(object, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
        sizes.preferred = Query(object, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
        sizes.flexible = Query(object, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
    }
    // Preferred is never below the minimum: 80 and 50 become 80 and 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

} // namespace host
