/*
 * Folds the settings of the enabled groups from an object upward into one value, starting from
 * full opacity or true so that an object without groups is unrestricted.
 */
#include "host/ui/CanvasGroup.h"

#include "host/core/GameObject.h"

namespace host {

namespace {

// Calls visit on each group from `object` upward until one ignores its parents.
template <typename Visit>
void ForEachGroup(const GameObject* object, Visit visit)
{
    for (const GameObject* o = object; o; o = o->parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        visit(*group);
        // Tested after the visit, so a group that cuts off its parents still counts itself.
        if (group->ignoreParentGroups()) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object)
{
    float alpha = 1.0f;
    // Nested groups of 0.5 and 0.4 give 0.2.
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject* object)
{
    bool value = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { value = value && g.interactable(); });
    return value;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject* object)
{
    bool value = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { value = value && g.blocksRaycasts(); });
    return value;
}

} // namespace host
