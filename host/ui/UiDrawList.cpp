#include "host/ui/UiDrawList.h"

namespace host {

UiDrawList::UiDrawList(RenderBackend& backend) : m_backend(&backend), m_screenHeight(backend.Size().y) {}

void UiDrawList::Restart(RenderBackend& backend)
{
    m_backend = &backend;
    m_screenHeight = backend.Size().y;
    m_transform = Affine2D::Identity();
    m_texture = nullptr;
    m_clip.reset();
    m_vertices.clear();
    m_indices.clear();
    m_drawCalls = 0;
}

Vector2 UiDrawList::ToBackend(Vector2 local) const
{
    const Vector2 world = m_transform.TransformPoint(local);
    return {world.x, m_screenHeight - world.y};
}

void UiDrawList::SetClip(const std::optional<Rect>& worldClip)
{
    if (worldClip == m_clip) return;
    Flush();
    m_clip = worldClip;
    if (worldClip) {
        m_backend->SetClip(Rect(worldClip->x, m_screenHeight - worldClip->yMax(), worldClip->width, worldClip->height));
    } else {
        m_backend->SetClip(std::nullopt);
    }
}

void UiDrawList::Begin(const Texture* texture)
{
    if (texture != m_texture) Flush();
    m_texture = texture;
}

void UiDrawList::AddQuad(const Texture* texture, const Vector2 corners[4], const Rect& uv, Color color)
{
    if (color.a <= 0.0f) return;
    Begin(texture);
    const int base = static_cast<int>(m_vertices.size());
    const Vector2 uvs[4] = {{uv.x, uv.yMax()}, {uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}};
    for (int i = 0; i < 4; ++i) m_vertices.push_back({ToBackend(corners[i]), color, uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + i);
}

void UiDrawList::AddRect(const Texture* texture, const Rect& local, const Rect& uv, Color color)
{
    const Vector2 corners[4] = {local.Min(), {local.x, local.yMax()}, local.Max(), {local.xMax(), local.y}};
    AddQuad(texture, corners, uv, color);
}

void UiDrawList::AddTriangles(const Texture* texture, const std::vector<Vector2>& positions,
                              const std::vector<Vector2>& uvs, const std::vector<int>& indices, Color color)
{
    if (color.a <= 0.0f || positions.empty()) return;
    Begin(texture);
    const int base = static_cast<int>(m_vertices.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        m_vertices.push_back({ToBackend(positions[i]), color, i < uvs.size() ? uvs[i] : Vector2{}});
    }
    for (int i : indices) m_indices.push_back(base + i);
}

void UiDrawList::Flush()
{
    if (!m_indices.empty()) {
        m_backend->DrawTriangles(m_vertices, m_indices, m_texture);
        ++m_drawCalls;
    }
    m_vertices.clear();
    m_indices.clear();
}

} // namespace host
