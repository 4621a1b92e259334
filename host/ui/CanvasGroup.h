#pragma once

#include "host/core/Component.h"
#include "host/ui/UiKinds.h"

namespace host {

// Opacity and touch settings for an object and everything below it. Nested groups multiply
// their opacity and combine their flags, unless a group ignores the ones above it.
class CanvasGroup : public Component {
public:
    using KindOf = CanvasGroup;
    static constexpr uint32_t kKind = UiKind::CanvasGroup;
    CanvasGroup() { AddKinds(kKind); }

    float alpha() const { return m_alpha; }
    void SetAlpha(float v) { m_alpha = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    // The combined settings that apply to `object` from its own group and those above it.
    static float EffectiveAlpha(const GameObject* object);
    static bool EffectiveInteractable(const GameObject* object);
    static bool EffectiveBlocksRaycasts(const GameObject* object);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace host
