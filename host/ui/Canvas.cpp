/*
 * Keeps a registry of enabled canvases and fits the root ones to the screen. Enabling a canvas
 * enters it, and disabling or destroying removes it; RootCanvases filters and sorts that registry,
 * and ForceUpdateCanvases fits and lays out each result.
 */
#include "host/ui/Canvas.h"

#include "host/core/GameObject.h"
#include "host/core/Screen.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/RectSizeNotice.h"
#include "host/ui/RectMath.h"
#include "host/ui/RectTransform.h"

#include <algorithm>

namespace host {

namespace {

// Holds plain pointers without owning them, so a canvas has to leave before it is destroyed.
std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint64_t NextOrder()
{
    static uint64_t last = 0;
    return ++last;
}

} // namespace

Vector2 Canvas::referenceResolution() const
{
    return (m_referenceResolution.x > 0 && m_referenceResolution.y > 0) ? m_referenceResolution
                                                                          : Screen::ReferenceResolution();
}

bool Canvas::IsRootCanvas() const
{
    const GameObject* object = gameObject();
    if (!object) return false;
    // Any canvas further up makes this one nested, even if that one is disabled.
    for (const GameObject* o = object->parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

float Canvas::scaleFactor() const
{
    return RectMath::CanvasScaleFactor(Screen::Size(), referenceResolution(), m_match);
}

void Canvas::UpdateRootRect()
{
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || !IsRootCanvas()) return;
    const float scale = scaleFactor();
    const Vector2 screen = Screen::Size();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale must cover the screen: 1600x900 at scale 2 gets a size of 800x450.
    rt->SetSizeDelta(scale > 0 ? screen / scale : screen);
    rt->SetAnchoredPosition(screen * 0.5f);
    rt->SetLocalScale({scale, scale});
    rt->SetLocalRotation(0);
}

void Canvas::OnEnable() { Register(); }
void Canvas::OnDisable() { Unregister(); }
void Canvas::OnDestroy() { Unregister(); }

void Canvas::Register()
{
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) {
        // The number is given once and kept, so a canvas switched off and on again returns to its
        // old place among equals.
        if (m_order == 0) m_order = NextOrder();
        r.push_back(this);
    }
}

void Canvas::Unregister() { std::erase(Registry(), this); }

std::vector<Canvas*> Canvas::RootCanvases()
{
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry()) {
        if (c->IsAlive() && c->isActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->m_sortingOrder != b->m_sortingOrder) return a->m_sortingOrder < b->m_sortingOrder;
        return a->m_order < b->m_order;
    });
    return roots;
}

bool Canvas::IsShownByCanvases(const GameObject* object)
{
    // Nested canvases count as well as the root. Only the canvases' own enabled flags are checked,
    // not whether the objects are active.
    for (const GameObject* o = object; o; o = o->parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>(); c && !c->enabled()) return false;
    }
    return true;
}

void Canvas::ForceUpdateCanvases()
{
    // The root rectangle is fitted before its tree is laid out, as the layout starts from that
    // size. The list is a copy, so changes to the registry during layout do not disturb the loop.
    for (Canvas* canvas : RootCanvases()) {
        canvas->UpdateRootRect();
        LayoutRebuilder::RebuildTree(canvas->gameObject());
    }
    // Comes after the loop, so size notices go out once all root canvases are laid out.
    RectSizeNotice::Dispatch();
}

} // namespace host
