#pragma once

#include "host/sdl/RenderBackend.h"
#include "host/ui/Affine2D.h"

#include <optional>
#include <vector>

namespace host {

// Collects the triangles of the screens for one backend, batching consecutive draws that use
// the same texture and clip into one call. Graphics add geometry in their local space; the
// list maps it to backend pixels with the transform set for that graphic.
class UiDrawList {
public:
    explicit UiDrawList(RenderBackend& backend);

    // Starts a new frame on `backend`, keeping the buffers grown in earlier frames so a steady
    // screen draws without allocating.
    void Restart(RenderBackend& backend);

    void SetTransform(const Affine2D& localToWorld) { m_transform = localToWorld; }
    const Affine2D& Transform() const { return m_transform; }
    // Clip in world space; nothing for none.
    void SetClip(const std::optional<Rect>& worldClip);

    // A quad: corners in local space (bottom-left, top-left, top-right, bottom-right); uv from
    // the texture's top-left corner (0..1).
    void AddQuad(const Texture* texture, const Vector2 corners[4], const Rect& uv, Color color);
    void AddRect(const Texture* texture, const Rect& local, const Rect& uv, Color color);
    // A fan or strip already triangulated: local positions, their uvs, one colour.
    void AddTriangles(const Texture* texture, const std::vector<Vector2>& positions, const std::vector<Vector2>& uvs,
                      const std::vector<int>& indices, Color color);
    // Sends what is batched to the backend.
    void Flush();

    int DrawCalls() const { return m_drawCalls; }

private:
    void Begin(const Texture* texture);
    Vector2 ToBackend(Vector2 local) const;

    RenderBackend* m_backend;
    Affine2D m_transform;
    float m_screenHeight;
    const Texture* m_texture = nullptr;
    std::optional<Rect> m_clip;
    std::vector<RenderVertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

} // namespace host
