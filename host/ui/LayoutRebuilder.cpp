/*
 * Runs layout over an object tree one axis at a time, and answers what a single rect asks for.
 * Within an axis, wishes are gathered from the leaves up and sizes are then applied from the root
 * down, so a group knows its children's wishes before it places them, and a child has its size
 * before it places its own children. The horizontal axis finishes for the whole tree before the
 * vertical one starts, because heights may depend on the widths just set.
 */
#include "host/ui/LayoutRebuilder.h"

#include "host/core/GameObject.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <cassert>

namespace host {

namespace {

// One answer of the object's layout elements: a value of -1 is no answer; the highest priority
// with an answer wins, equal priorities take the largest.
struct Answer {
    float value = 0.0f;
    int priority = -1000000;

    // Offers of 2 at priority 0, then 5 and 3 at priority 1, leave 5: a higher priority replaces
    // whatever was there, even a larger value, and a tie keeps the larger. With no valid offer the
    // value stays 0.
    void Offer(float v, int p)
    {
        if (v < 0) return;
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
};

// Found by kind bits, not dynamic_cast (asked of every component twice a frame): every layout
// element is a Graphic, a LayoutGroup or a LayoutElement.
ILayoutElement* LayoutElementOf(Component* c)
{
    ILayoutElement* element = nullptr;
    if (auto* graphic = KindCast<Graphic>(c)) element = graphic;
    else if (auto* group = KindCast<LayoutGroup>(c)) element = group;
    else if (auto* own = KindCast<LayoutElement>(c)) element = own;
    // Checked only in builds with asserts on; elsewhere an element of another class yields null
    // and both callers skip it, so a new kind of element needs its own branch above.
    assert(element == dynamic_cast<ILayoutElement*>(c) && "a layout element outside Graphic, LayoutGroup, LayoutElement");
    return element;
}

void CalculateInputs(GameObject* object, int axis)
{
    if (!object->activeSelf()) return;
    for (GameObject* child : object->children()) CalculateInputs(child, axis);
    object->ForEachComponent([axis](Component* c) {
        ILayoutElement* element = LayoutElementOf(c);
        if (!element || !c->enabled()) return;
        if (axis == 0) element->CalculateLayoutInputHorizontal();
        else element->CalculateLayoutInputVertical();
    });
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
    for (GameObject* child : object->children()) SetLayouts(child, axis);
}

} // namespace

void LayoutRebuilder::RebuildTree(GameObject* root)
{
    // Ancestors are checked once here, which is why the recursion needs to test only each object's
    // own active flag.
    if (!root || !root->activeInHierarchy()) return;
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect)
{
    if (rect && rect->gameObject()) RebuildTree(rect->gameObject()->root());
}

bool LayoutRebuilder::IgnoresLayout(const GameObject* object)
{
    const LayoutElement* element = object->GetComponent<LayoutElement>();
    return element && element->enabled() && element->ignoreLayout();
}

LayoutSizes LayoutRebuilder::GetSizes(const RectTransform* rect, int axis)
{
    LayoutSizes sizes;
    if (!rect || !rect->gameObject()) return sizes;
    // The three are settled separately, so the minimum may come from one component and the
    // preferred size from another.
    Answer min, preferred, flexible;
    rect->gameObject()->ForEachComponent([&](Component* c) {
        ILayoutElement* element = LayoutElementOf(c);
        if (!element || !c->enabled()) return;
        const int p = element->layoutPriority();
        min.Offer(axis == 0 ? element->minWidth() : element->minHeight(), p);
        preferred.Offer(axis == 0 ? element->preferredWidth() : element->preferredHeight(), p);
        flexible.Offer(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), p);
    });
    sizes.min = min.value;
    // Preferred never drops below the minimum: 50 and 30 give 50, and a missing preferred answer
    // gives the minimum.
    sizes.preferred = std::max(preferred.value, sizes.min);
    sizes.flexible = flexible.value;
    return sizes;
}

} // namespace host
