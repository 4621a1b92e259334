/*
 * Walks the object tree of each root canvas and hands its graphics to one draw list, which is then
 * presented to the backend. Alpha, world matrix and clip go down the recursion by value, so what
 * an object changes reaches its descendants but not its siblings. The immediate GUI is added after
 * the canvases and so lies on top of them. The figures of the last frame stay in file statics for
 * the getters.
 */
#include "host/ui/UiRenderer.h"

#include "host/core/GameObject.h"
#include "host/sdl/RenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiDrawList.h"

#include <optional>

namespace host {

namespace {

int s_sentCalls = 0;
Rect s_drawnArea;

void DrawObject(GameObject* object, UiDrawList& list, float alpha, const Affine2D& parentWorld,
                std::optional<Rect> clip)
{
    if (!object->activeSelf()) return;
    // A disabled canvas hides its whole subtree, just as an inactive object does.
    if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    if (const CanvasGroup* group = object->GetComponent<CanvasGroup>(); group && group->enabled()) {
        // A group at 0.5 inside another at 0.5 draws at 0.25, or at 0.5 when it ignores its
        // parents.
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    if (alpha <= 0.0f) return;  // nothing below a transparent group can show

    const RectTransform* rt = RectTransform::Of(object);
    // An object without a RectTransform passes its parent's matrix on unchanged.
    const Affine2D world = rt ? parentWorld * rt->LocalMatrix() : parentWorld;
    const Mask* mask = object->GetComponent<Mask>();
    const bool masking = mask && mask->enabled() && rt;

    // A graphic wholly outside the clip (a list row scrolled out of its view) is not drawn at
    // all, so its text is neither laid out nor rendered; its children are still visited.
    const bool outside = clip && rt && !clip->Overlaps(world.TransformRectBounds(rt->rect()));
    // A mask with its graphic hidden skips its own drawing but still clips its children.
    if (!(masking && !mask->showMaskGraphic())) {
        object->ForEachComponent([&](Component* c) {
            auto* graphic = KindCast<Graphic>(c);
            if (!graphic || !graphic->enabled() || (outside && graphic->DrawsInsideRect())) return;
            list.SetClip(clip);
            list.SetTransform(world);
            graphic->Draw(list, alpha);
        });
    }
    if (masking) {
        // Narrowed after the object's own graphics are drawn, so a mask limits its children and
        // not itself. The clip is the bounds of the transformed rectangle, and nested masks
        // intersect.
        const Rect area = world.TransformRectBounds(rt->rect());
        clip = clip ? Rect::Intersect(*clip, area) : area;
    }
    for (GameObject* child : object->children()) DrawObject(child, list, alpha, world, clip);
}

} // namespace

int UiRenderer::LastSentCalls() { return s_sentCalls; }

Rect UiRenderer::LastDrawnArea() { return s_drawnArea; }

int UiRenderer::RenderFrame(RenderBackend& backend, Color clear)
{
    int calls = 0;
    s_sentCalls = 0;
    s_drawnArea = Rect{};
    if (backend.DrawsAnything()) {
        // Static so that the last frame survives for comparison. The constructor sees just the
        // first backend, hence the Restart on each frame.
        static UiDrawList list(backend);
        list.Restart(backend);
        for (Canvas* canvas : Canvas::RootCanvases()) {
            DrawObject(canvas->gameObject(), list, 1.0f, Affine2D::Identity(), std::nullopt);
        }
        ImmediateGui::Draw(list, backend.Size().y);
        list.SetClip(std::nullopt);
        s_sentCalls = list.Present(clear);
        s_drawnArea = list.LastDrawnArea();
        calls = list.DrawCalls();
        backend.EndFrame();
    }
    // Both run even when the backend draws nothing, so their per-frame state still moves on.
    ImmediateGui::EndFrame();
    TextTextureCache::EndFrame();
    return calls;
}

} // namespace host
