/*
 * Draws meshes as a flat, orthographic view inside the camera's own screen rectangle. Draw clips
 * to that rectangle, fills it with the clear colour, orders the renderers it may show, and hands
 * each one to DrawRenderer, which converts the mesh into the draw list's positions, coordinates
 * and colours. World z is dropped, so overlap between renderers follows their order alone. The
 * member buffers are shared by all renderers and refilled for each.
 */
#include "host/ui/OrthoCamera.h"

#include "host/core/GameObject.h"
#include "host/ui/Affine2D.h"
#include "host/ui/MeshRenderer.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

Color ToColor(Color32 c) { return Color::FromBytes(c.r, c.g, c.b, c.a); }

// The range of one coordinate set, per axis; one unit where it is flat.
void Range(const std::vector<Vector2>& uvs, Vector2& lo, Vector2& span)
{
    lo = uvs.empty() ? Vector2() : uvs[0];
    Vector2 hi = lo;
    for (const Vector2& uv : uvs) {
        lo = {std::min(lo.x, uv.x), std::min(lo.y, uv.y)};
        hi = {std::max(hi.x, uv.x), std::max(hi.y, uv.y)};
    }
    // Callers divide by the span, so a flat axis must not give zero.
    span = {hi.x - lo.x > 0.0f ? hi.x - lo.x : 1.0f, hi.y - lo.y > 0.0f ? hi.y - lo.y : 1.0f};
}

} // namespace

// orthographicSize is half the visible height in world units: a rect 600 high with size 5 gives
// 600 / 10 = 60 per world unit. A result of 0 collapses every mesh onto the centre.
float OrthoCamera::Scale() const
{
    const RectTransform* rt = rectTransform();
    if (!rt || orthographicSize <= 0.0f) return 0.0f;
    return rt->rect().height / (2.0f * orthographicSize);
}

// Measures against the world rectangle, whereas Draw works in the local one. A size of zero or
// less puts every point at the centre.
Vector2 OrthoCamera::WorldToScreenPoint(Vector3 world) const
{
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect area = rt->WorldRect();
    const float scale = orthographicSize > 0.0f ? area.height / (2.0f * orthographicSize) : 0.0f;
    return area.Center() + Vector2(world.x - position.x, world.y - position.y) * scale;
}

void OrthoCamera::Draw(UiDrawList& list, float alpha)
{
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect area = rt->rect();
    list.SetClip(list.Transform().TransformRectBounds(area));
    list.AddRect(nullptr, area, Rect(0, 0, 1, 1), DrawColor(clearColor, alpha));

    // Lowest queue first; renderers of one queue in the order they were made.
    m_order.clear();
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        GameObject* object = renderer->gameObject();
        // The material must be checked before the sort below, whose comparison dereferences it.
        if (!object || !object->activeInHierarchy() || !renderer->enabled() || !renderer->material()) continue;
        // One mask bit per layer: layer 5 is drawn only when the bit worth 32 is set.
        if ((cullingMask & (1u << object->layer())) == 0) continue;
        // upper_bound lands after equal queues, which keeps the order made: 3000 inserted into
        // 2000, 3000, 3100 goes third.
        const auto at = std::upper_bound(m_order.begin(), m_order.end(), renderer, [](const MeshRenderer* a, const MeshRenderer* b) {
            return a->material()->renderQueue() < b->material()->renderQueue();
        });
        m_order.insert(at, renderer);
    }
    const float scale = Scale();
    for (MeshRenderer* renderer : m_order) DrawRenderer(list, *renderer, scale, area.Center());
}

void OrthoCamera::DrawRenderer(UiDrawList& list, MeshRenderer& renderer, float scale, Vector2 centre)
{
    const Mesh& mesh = renderer.mesh();
    Material& material = *renderer.material();
    const std::vector<Vector3>& vertices = mesh.vertices();
    m_positions.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        m_positions[i] = centre + Vector2(vertices[i].x - position.x, vertices[i].y - position.y) * scale;

    // Drawn coordinates run from the texture's top-left; the mesh's V is 1 at the top.
    const bool pitch = material.shader() == Material::Shader::Pitch;
    const std::vector<Vector2>& source = mesh.uv(pitch ? 1 : 0);
    Vector2 repeats(1, 1);
    Vector2 lo(0, 0);
    Vector2 span(1, 1);
    if (pitch) {
        Vector2 mainLo;
        Vector2 mainSpan;
        Range(mesh.uv(0), mainLo, mainSpan);
        Range(source, lo, span);
        // Main-texture tiles per unit of the second set: if the first set spans 8 by 12 and the
        // second 2 by 2, the texture repeats 4 by 6 times per unit.
        repeats = {mainSpan.x / span.x, mainSpan.y / span.y};
    }
    m_uvs.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 uv = i < source.size() ? source[i] : Vector2();
        // The pitch's second set is stretched to 0..1 over its own range before V is flipped: with
        // a low of 2 and a span of 4, a V of 3 becomes 1 - 0.25 = 0.75.
        m_uvs[i] = pitch ? Vector2((uv.x - lo.x) / span.x, 1.0f - (uv.y - lo.y) / span.y) : Vector2(uv.x, 1.0f - uv.y);
    }
    const std::vector<Color32>& colours = mesh.colors();
    m_colours.resize(vertices.size());
    // Vertices without a colour of their own turn white, which keeps this list as long as the
    // positions.
    for (size_t i = 0; i < vertices.size(); ++i) m_colours[i] = i < colours.size() ? ToColor(colours[i]) : Color::White();
    m_indices.assign(mesh.triangles().begin(), mesh.triangles().end());
    list.AddMesh(material.DrawTexture(repeats), m_positions, m_uvs, m_colours, m_indices);
}

} // namespace host
