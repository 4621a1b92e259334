#include "host/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {

// FNV-1a over raw bytes: a quick key before the exact comparison.
uint64_t Mix(uint64_t hash, const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Whole pixels around `r`, one more on each side for the rasteriser's rounding.
Rect PixelBounds(const Rect& r)
{
    return Rect::MinMax({std::floor(r.x) - 1, std::floor(r.y) - 1}, {std::ceil(r.xMax()) + 1, std::ceil(r.yMax()) + 1});
}

bool IsEmpty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

void Grow(Rect& area, const Rect& r)
{
    if (IsEmpty(r)) return;
    if (IsEmpty(area)) {
        area = r;
        return;
    }
    area = Rect::MinMax({std::min(area.x, r.x), std::min(area.y, r.y)},
                        {std::max(area.xMax(), r.xMax()), std::max(area.yMax(), r.yMax())});
}

} // namespace

void UiDrawList::Frame::Clear()
{
    pieces.clear();
    vertices.clear();
    indices.clear();
}

UiDrawList::UiDrawList(RenderBackend& backend) : m_backend(&backend), m_screenHeight(backend.Size().y) {}

void UiDrawList::Restart(RenderBackend& backend)
{
    m_backend = &backend;
    m_screenHeight = backend.Size().y;
    m_transform = Affine2D::Identity();
    m_clip.reset();
    m_backendClip.reset();
    m_frame.Clear();
}

Vector2 UiDrawList::ToBackend(Vector2 local) const
{
    const Vector2 world = m_transform.TransformPoint(local);
    return {world.x, m_screenHeight - world.y};
}

void UiDrawList::SetClip(const std::optional<Rect>& worldClip)
{
    if (worldClip == m_clip) return;
    m_clip = worldClip;
    if (worldClip) m_backendClip = Rect(worldClip->x, m_screenHeight - worldClip->yMax(), worldClip->width, worldClip->height);
    else m_backendClip.reset();
}

void UiDrawList::AddQuad(const Texture* texture, const Vector2 corners[4], const Rect& uv, Color color)
{
    if (color.a <= 0.0f) return;
    const size_t firstVertex = m_frame.vertices.size();
    const size_t firstIndex = m_frame.indices.size();
    const Vector2 uvs[4] = {{uv.x, uv.yMax()}, {uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}};
    for (int i = 0; i < 4; ++i) m_frame.vertices.push_back({ToBackend(corners[i]), color, uvs[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) m_frame.indices.push_back(i);
    EndPiece(texture, firstVertex, firstIndex);
}

void UiDrawList::AddRect(const Texture* texture, const Rect& local, const Rect& uv, Color color)
{
    const Vector2 corners[4] = {local.Min(), {local.x, local.yMax()}, local.Max(), {local.xMax(), local.y}};
    AddQuad(texture, corners, uv, color);
}

void UiDrawList::AddTriangles(const Texture* texture, const std::vector<Vector2>& positions,
                              const std::vector<Vector2>& uvs, const std::vector<int>& indices, Color color)
{
    if (color.a <= 0.0f || positions.empty() || indices.empty()) return;
    const size_t firstVertex = m_frame.vertices.size();
    const size_t firstIndex = m_frame.indices.size();
    for (size_t i = 0; i < positions.size(); ++i) {
        m_frame.vertices.push_back({ToBackend(positions[i]), color, i < uvs.size() ? uvs[i] : Vector2{}});
    }
    m_frame.indices.insert(m_frame.indices.end(), indices.begin(), indices.end());
    EndPiece(texture, firstVertex, firstIndex);
}

void UiDrawList::EndPiece(const Texture* texture, size_t firstVertex, size_t firstIndex)
{
    Piece piece;
    piece.texture = texture;
    piece.textureId = texture ? texture->Id() : 0;
    piece.textureVersion = texture ? texture->Version() : 0;
    piece.clip = m_backendClip;
    piece.firstVertex = firstVertex;
    piece.vertexCount = m_frame.vertices.size() - firstVertex;
    piece.firstIndex = firstIndex;
    piece.indexCount = m_frame.indices.size() - firstIndex;
    const RenderVertex* vertices = &m_frame.vertices[firstVertex];
    Vector2 lo = vertices[0].position;
    Vector2 hi = lo;
    for (size_t i = 1; i < piece.vertexCount; ++i) {
        lo = {std::min(lo.x, vertices[i].position.x), std::min(lo.y, vertices[i].position.y)};
        hi = {std::max(hi.x, vertices[i].position.x), std::max(hi.y, vertices[i].position.y)};
    }
    piece.bounds = PixelBounds(Rect::MinMax(lo, hi));
    if (piece.clip) piece.bounds = Rect::Intersect(piece.bounds, PixelBounds(*piece.clip));
    uint64_t hash = 14695981039346656037ull;
    hash = Mix(hash, &piece.textureId, sizeof piece.textureId);
    hash = Mix(hash, &piece.textureVersion, sizeof piece.textureVersion);
    if (piece.clip) hash = Mix(hash, &*piece.clip, sizeof(Rect));
    hash = Mix(hash, vertices, piece.vertexCount * sizeof(RenderVertex));
    piece.hash = Mix(hash, &m_frame.indices[firstIndex], piece.indexCount * sizeof(int));
    m_frame.pieces.push_back(piece);
}

bool UiDrawList::Same(const Frame& a, const Piece& pa, const Frame& b, const Piece& pb)
{
    return pa.hash == pb.hash && pa.textureId == pb.textureId && pa.textureVersion == pb.textureVersion &&
           pa.clip == pb.clip && pa.vertexCount == pb.vertexCount && pa.indexCount == pb.indexCount &&
           std::memcmp(&a.vertices[pa.firstVertex], &b.vertices[pb.firstVertex], pa.vertexCount * sizeof(RenderVertex)) == 0 &&
           std::memcmp(&a.indices[pa.firstIndex], &b.indices[pb.firstIndex], pa.indexCount * sizeof(int)) == 0;
}

// The pieces both frames share, in the same order, draw the same pixels wherever no other piece
// of either frame reaches: the bounds of all the others are the changed area.
Rect UiDrawList::ChangedArea() const
{
    Rect area;
    size_t next = 0;
    for (const Piece& piece : m_frame.pieces) {
        size_t match = next;
        while (match < m_last.pieces.size() && !Same(m_frame, piece, m_last, m_last.pieces[match])) ++match;
        if (match == m_last.pieces.size()) {
            Grow(area, piece.bounds);
            continue;
        }
        for (size_t gone = next; gone < match; ++gone) Grow(area, m_last.pieces[gone].bounds);
        next = match + 1;
    }
    for (size_t gone = next; gone < m_last.pieces.size(); ++gone) Grow(area, m_last.pieces[gone].bounds);
    return area;
}

void UiDrawList::SendBatch(const Piece& first, const std::optional<Rect>& area)
{
    if (m_indices.empty()) return;
    std::optional<Rect> clip = first.clip;
    if (area) clip = clip ? Rect::Intersect(*clip, *area) : *area;
    m_backend->SetClip(clip);
    m_backend->DrawTriangles(m_vertices, m_indices, first.texture);
    m_vertices.clear();
    m_indices.clear();
}

int UiDrawList::Send(const std::optional<Rect>& area)
{
    int calls = 0;
    const Piece* batch = nullptr;
    m_vertices.clear();
    m_indices.clear();
    for (const Piece& piece : m_frame.pieces) {
        if (area && !piece.bounds.Overlaps(*area)) continue;
        if (batch && (piece.texture != batch->texture || piece.clip != batch->clip)) {
            SendBatch(*batch, area);
            ++calls;
        }
        if (m_indices.empty()) batch = &piece;
        const int base = static_cast<int>(m_vertices.size());
        const auto vertices = m_frame.vertices.begin() + static_cast<std::ptrdiff_t>(piece.firstVertex);
        m_vertices.insert(m_vertices.end(), vertices, vertices + static_cast<std::ptrdiff_t>(piece.vertexCount));
        for (size_t i = 0; i < piece.indexCount; ++i) m_indices.push_back(base + m_frame.indices[piece.firstIndex + i]);
    }
    if (batch) {
        SendBatch(*batch, area);
        ++calls;
    }
    return calls;
}

int UiDrawList::Present(Color clear)
{
    const Vector2 size = m_backend->Size();
    const Rect screen{0, 0, size.x, size.y};
    std::optional<Rect> area;
    // The kept image serves only the same backend at the same size over the same background.
    if (m_backend->HoldsLastFrame() && m_lastBackend == m_backend && m_lastSize == size && m_lastClear == clear)
        area = Rect::Intersect(ChangedArea(), screen);
    m_drawCalls = 0;
    const Piece* previous = nullptr;
    for (const Piece& piece : m_frame.pieces) {
        if (!previous || piece.texture != previous->texture || piece.clip != previous->clip) ++m_drawCalls;
        previous = &piece;
    }
    int sent = 0;
    if (!area) {
        m_backend->BeginFrame(clear);
        sent = Send(std::nullopt);
        m_lastArea = screen;
    } else if (!IsEmpty(*area)) {
        m_backend->BeginFrameIn(clear, *area);
        sent = Send(area);
        m_lastArea = *area;
    } else {
        m_lastArea = Rect{};
    }
    m_backend->SetClip(std::nullopt);
    std::swap(m_frame, m_last);
    m_frame.Clear();
    m_lastBackend = m_backend;
    m_lastSize = size;
    m_lastClear = clear;
    return sent;
}

} // namespace host
