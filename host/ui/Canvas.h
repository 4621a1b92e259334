#pragma once

#include "host/core/Component.h"
#include "host/core/Vector2.h"
#include "host/ui/UiKinds.h"

#include <vector>

namespace host {

class RectTransform;

// The root of a set of screens: it spans the whole drawing area, scaled from a reference
// resolution (the orientation's, unless one is set) by matching width or height. A canvas
// below another canvas only marks a part that panels switch on and off together; when
// disabled, nothing below it is drawn or hit.
class Canvas : public Component {
public:
    using KindOf = Canvas;
    static constexpr uint32_t kKind = UiKind::Canvas;
    Canvas() { AddKinds(kKind); }

    Vector2 referenceResolution() const;
    void SetReferenceResolution(Vector2 v) { m_referenceResolution = v; }
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float v) { m_match = v; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int v) { m_sortingOrder = v; }

    bool IsRootCanvas() const;
    float scaleFactor() const;
    // Fits the root rectangle to the drawing area; done every frame before layout.
    void UpdateRootRect();

    // Enabled root canvases, lowest sorting order first (drawn first), then in creation order.
    static std::vector<Canvas*> RootCanvases();
    // Whether everything from `object` up to its root canvas lets it be seen (no disabled canvas).
    static bool IsShownByCanvases(const GameObject* object);
    // Lays out and fits every root canvas (what the frame does before drawing).
    static void ForceUpdateCanvases();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void Unregister();

    Vector2 m_referenceResolution;  // zero: the orientation's
    float m_match = 0.5f;
    int m_sortingOrder = 0;
    uint64_t m_order = 0;
};

} // namespace host
