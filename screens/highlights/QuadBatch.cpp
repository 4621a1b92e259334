/*
 * Fills the vertex, texture coordinate and colour arrays of one mesh and rebuilds its index list
 * each frame. Quad_Create gives a group its own run of vertices, and the writers find their place
 * in that run by a checked offset. In a frame the groups are queued, Batch_SortList orders the
 * queue, Batch_AddSorted turns it into indices and Apply uploads the arrays. What the writers
 * store stays until it is written again, so an unchanged group only needs queueing.
 */
#include "screens/highlights/QuadBatch.h"

#include "host/core/Log.h"
#include "host/ui/Material.h"
#include "host/ui/MeshRenderer.h"

#include <algorithm>
#include <cmath>

using host::Vector2;
using host::Vector3;

// A negative capacity counts as 0. The arrays get their full size here and are not resized later,
// so the vertex numbers handed out stay valid: 10 quads make 40 vertices and 60 indices.
QuadBatch::QuadBatch(int Capacity, int layer) : m_capacity(std::max(0, Capacity))
{
    host::GameObject* go = host::GameObject::Create("QUAD BATCH");
    go->SetLayer(layer);
    host::MeshRenderer* mr = go->AddComponent<host::MeshRenderer>();
    mr->mesh().MarkDynamic();
    auto material = std::make_shared<host::Material>(host::Material::SpriteShaderName);
    material->SetRenderQueue(RenderQueue);
    mr->SetMaterial(std::move(material));
    m_go = go;
    m_mr = mr;
    const size_t quads = static_cast<size_t>(m_capacity);
    m_vertices.resize(quads * 4);
    m_uv.resize(quads * 4);
    m_cols.resize(quads * 4);
    m_tri.resize(quads * 6);
    m_sortList.reserve(quads);
}

// Runs are handed out in call order and none is taken back, so m_vertsUsed only grows. A refused
// group keeps 0 layers, which makes LayerStart turn down later writes to it; a smaller group may
// still fit afterwards.
void QuadBatch::Quad_Create(TQuadEle& group, int iLayers)
{
    iLayers = std::max(0, iLayers);
    group.iFirstVertex = m_vertsUsed;
    if (m_vertsUsed + 4 * iLayers > m_capacity * 4) {
        host::Log::Error("The quad batch of " + std::to_string(m_capacity) + " quads has no room for " + std::to_string(iLayers) +
                         " more: the group draws nothing");
        iLayers = 0;
    }
    group.iLayers = group.iLayersCreated = iLayers;
    group.indices.resize(static_cast<size_t>(iLayers) * 6);
    for (int k = 0; k < iLayers; ++k) {
        const int v = m_vertsUsed + 4 * k;
        // Two triangles share the diagonal from v to v + 2. The numbers count from the start of
        // the batch, not of the group, so Quad_Add can copy them as they are: the second layer of
        // a group at vertex 8 gets 12, 13, 14, 14, 15, 12.
        const int32_t quad[6] = {v, v + 1, v + 2, v + 2, v + 3, v};
        std::copy(quad, quad + 6, group.indices.begin() + 6 * k);
    }
    std::fill_n(m_cols.begin() + m_vertsUsed, 4 * iLayers, host::Color32{255, 255, 255, 255});
    m_vertsUsed += 4 * iLayers;
}

// The queue keeps the group's address, so the group must stay alive and in place until
// Batch_AddSorted has run.
void QuadBatch::Quad_AddToSorted(TQuadEle& group, int iZ)
{
    group.iSort = iZ;
    // Each group at most once a frame, so the queue stays within its room.
    if (m_sortList.size() >= static_cast<size_t>(m_capacity)) {
        host::Log::Error("The quad batch's queue is full: a group is left out this frame");
        return;
    }
    m_sortList.push_back(&group);
}

void QuadBatch::Batch_SortList()
{
    // Equal keys in the order of their vertices, so that a frame draws the same every time.
    std::sort(m_sortList.begin(), m_sortList.end(), [](const TQuadEle* a, const TQuadEle* b) {
        return a->iSort != b->iSort ? a->iSort < b->iSort : a->iFirstVertex < b->iFirstVertex;
    });
}

// Restarts the index list, so a direct Quad_Add must come after this call to be kept; its quads
// then follow the sorted ones.
void QuadBatch::Batch_AddSorted()
{
    m_indicesUsed = 0;
    for (const TQuadEle* group : m_sortList) Quad_Add(*group);
    m_sortList.clear();
}

void QuadBatch::Quad_Add(const TQuadEle& group)
{
    // Lowering iLayers shows only the first layers: 2 of 5 copy 12 indices. The clamp keeps a
    // larger value from reading past the group's own indices.
    const int count = std::clamp(group.iLayers, 0, group.iLayersCreated) * 6;
    if (m_indicesUsed + count > static_cast<int>(m_tri.size())) {
        host::Log::Error("The quad batch's index list is full: a group is left out this frame");
        return;
    }
    std::copy_n(group.indices.begin(), count, m_tri.begin() + m_indicesUsed);
    m_indicesUsed += count;
}

// The vertex arrays go up whole, but only this frame's indices, so a group that was not queued is
// not drawn.
void QuadBatch::Apply()
{
    host::MeshRenderer* mr = m_mr.Get();
    if (!mr) return;
    host::Mesh& mesh = mr->mesh();
    const int vertices = static_cast<int>(m_vertices.size());
    mesh.SetVertices(m_vertices.data(), vertices);
    mesh.SetUV(0, m_uv.data(), vertices);
    mesh.SetColors(m_cols.data(), vertices);
    mesh.SetTriangles(m_tri.data(), m_indicesUsed);
    mesh.RecalculateBounds();
    mesh.Apply();
}

void QuadBatch::SetTexture(std::shared_ptr<host::Texture> texture)
{
    if (host::MeshRenderer* mr = m_mr.Get()) mr->material()->SetTexture("_MainTex", std::move(texture));
}

// The arrays stay, so the writers still work afterwards, while Apply and SetTexture find no
// renderer and do nothing.
void QuadBatch::Destroy()
{
    if (host::GameObject* go = m_go.Get()) host::Object::Destroy(go);
    m_go.Reset();
    m_mr.Reset();
}

// iVertBase counts vertices, not layers. In a group of 3 layers at vertex 40, base 8 gives 48,
// while base 12 is refused. The limit is iLayersCreated, so layers not drawn at present can be
// written too.
int QuadBatch::LayerStart(const TQuadEle& q, int iVertBase, int layers) const
{
    if (iVertBase < 0 || iVertBase % 4 != 0 || iVertBase + 4 * layers > 4 * q.iLayersCreated) {
        host::Log::Error("A quad group of " + std::to_string(q.iLayersCreated) + " layers has none at vertex " +
                         std::to_string(iVertBase));
        return -1;
    }
    return q.iFirstVertex + iVertBase;
}

// The corners are absolute positions; of pos only z is used.
void QuadBatch::SetCorners(int v, Vector3 pos, Vector2 a, Vector2 b, Vector2 c, Vector2 d)
{
    const Vector2 corners[4] = {a, b, c, d};
    for (int k = 0; k < 4; ++k) m_vertices[static_cast<size_t>(v + k)] = Vector3(corners[k].x, corners[k].y, pos.z);
}

void QuadBatch::SetElementUV(int v, const SpritePageElement& e)
{
    m_uv[static_cast<size_t>(v)] = {e.fU0, e.fV0};
    m_uv[static_cast<size_t>(v + 1)] = {e.fU1, e.fV0};
    m_uv[static_cast<size_t>(v + 2)] = {e.fU1, e.fV1};
    m_uv[static_cast<size_t>(v + 3)] = {e.fU0, e.fV1};
}

void QuadBatch::SetQuadVerts(TQuadEle& q, int iVertBase, Vector3 pos, const SpritePageElement& e)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    const float l = pos.x + 0.7f * e.iTLX, r = pos.x + 0.7f * e.iBRX;
    const float t = pos.y - 0.8f * e.iTLY, b = pos.y - 0.8f * e.iBRY;
    SetCorners(v, pos, {l, t}, {r, t}, {r, b}, {l, b});
    SetElementUV(v, e);
}

void QuadBatch::SetQuadVerts2(TQuadEle& q, int iVertBase, Vector3 pos, const SpritePageElement& e)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    const float l = pos.x + e.iTLX, r = pos.x + e.iBRX, t = pos.y - e.iTLY, b = pos.y - e.iBRY;
    SetCorners(v, pos, {l, t}, {r, t}, {r, b}, {l, b});
    SetElementUV(v, e);
}

void QuadBatch::SetQuad(TQuadEle& q, Vector3 pos, const SpritePageElement& e)
{
    const int v = LayerStart(q, 0);
    if (v < 0) return;
    const float l = pos.x + 2.0f * e.iTLX, r = pos.x + 2.0f * e.iBRX, t = pos.y - 2.0f * e.iTLY, b = pos.y - 2.0f * e.iBRY;
    SetCorners(v, pos, {l, t}, {r, t}, {r, b}, {l, b});
    SetElementUV(v, e);
}

// Moves the top edge by s to the right and by s down; the bottom edge stays.
void QuadBatch::SetQuadVertsSkew(TQuadEle& q, int iVertBase, Vector3 pos, const SpritePageElement& e, float s)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    const float l = pos.x + e.iTLX, r = pos.x + e.iBRX, t = pos.y - e.iTLY, b = pos.y - e.iBRY;
    SetCorners(v, pos, {l + s, t - s}, {r + s, t - s}, {r, b}, {l, b});
    SetElementUV(v, e);
}

void QuadBatch::SetQuadVertsWH(TQuadEle& q, int iVertBase, Vector3 pos, const SpritePageElement& e, float w, float h)
{
    SetQuadVertsWHSkew(q, iVertBase, pos, e, w, h, 0.0f);
}

// Here pos is the middle of the bottom edge, w half the width and h the full height. The element
// gives only the texture coordinates.
void QuadBatch::SetQuadVertsWHSkew(TQuadEle& q, int iVertBase, Vector3 pos, const SpritePageElement& e, float w, float h, float s)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    SetCorners(v, pos, {pos.x - w + s, pos.y + h}, {pos.x + w + s, pos.y + h}, {pos.x + w, pos.y}, {pos.x - w, pos.y});
    SetElementUV(v, e);
}

// S is half the side of a square centred on pos. At r = 0 both a and b equal S, which gives the
// upright square; a growing r turns it clockwise.
void QuadBatch::SetQuadVertsRotScale(TQuadEle& q, int iVertBase, Vector3 pos, const SpritePageElement& e, float r, float S)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    const float c = std::cos(r), n = std::sin(r);
    const float b = (c - n) * S, a = (n + c) * S;
    SetCorners(v, pos, {pos.x - b, pos.y + a}, {pos.x + a, pos.y + b}, {pos.x + b, pos.y - a}, {pos.x - a, pos.y - b});
    SetElementUV(v, e);
}

void QuadBatch::SetQuadPosSize(TQuadEle& q, int iVertBase, Vector3 pos, float size)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    SetCorners(v, pos, {pos.x - size, pos.y + size}, {pos.x + size, pos.y + size}, {pos.x + size, pos.y - size},
               {pos.x - size, pos.y - size});
}

// Corners 2 and 3 share the tip, so the second triangle has no area and a single one shows. With
// pos (10, 0), xs 1 and yz 5 the base runs from 9 to 11 and the tip is (12, 5). Texture
// coordinates are left as they were.
void QuadBatch::SetQuadSpecial(TQuadEle& q, int iVertBase, Vector3 pos, float xs, float yz)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    const Vector2 tip(pos.x + 2.0f * xs, pos.y + yz);
    SetCorners(v, pos, {pos.x - xs, pos.y}, {pos.x + xs, pos.y}, tip, tip);
}

void QuadBatch::SetQuadRect(TQuadEle& q, int iVertBase, float x, float y, float z, float a, float y2)
{
    const int v = LayerStart(q, iVertBase);
    if (v < 0) return;
    SetCorners(v, Vector3(x, y, z), {x, y}, {a, y}, {a, y2}, {x, y2});
}

// (u, v) and (s, t) are opposite corners as fractions of the element: U from 0.2 to 0.6 with u
// 0.25 and s 0.75 becomes 0.3 to 0.5. Call it after a writer that sets the element's full
// coordinates, which would undo the crop.
void QuadBatch::SetQuadUVCrop(TQuadEle& q, int iVertBase, const SpritePageElement& e, float u, float v, float s, float t)
{
    const int first = LayerStart(q, iVertBase);
    if (first < 0) return;
    const float u0 = e.fU0 + (e.fU1 - e.fU0) * u, u1 = e.fU0 + (e.fU1 - e.fU0) * s;
    const float v0 = e.fV0 + (e.fV1 - e.fV0) * v, v1 = e.fV0 + (e.fV1 - e.fV0) * t;
    m_uv[static_cast<size_t>(first)] = {u0, v0};
    m_uv[static_cast<size_t>(first + 1)] = {u1, v0};
    m_uv[static_cast<size_t>(first + 2)] = {u1, v1};
    m_uv[static_cast<size_t>(first + 3)] = {u0, v1};
}

void QuadBatch::SetQuadEleColours(TQuadEle& q, int iVertBase, host::Color32 col, int n)
{
    const int v = LayerStart(q, iVertBase, n);
    if (v < 0) return;
    std::fill_n(m_cols.begin() + v, 4 * n, col);
}

void QuadBatch::SetQuadEleAlpha(TQuadEle& q, int iVertBase, uint8_t alpha, int n)
{
    const int v = LayerStart(q, iVertBase, n);
    if (v < 0) return;
    for (int i = 0; i < 4 * n; ++i) m_cols[static_cast<size_t>(v + i)].a = alpha;
}

// Unlike iVertBase, vertex may be any one of the group, not just the first of a layer.
void QuadBatch::SetVertexY(const TQuadEle& q, int vertex, float y)
{
    if (vertex < 0 || vertex >= 4 * q.iLayersCreated) {
        host::Log::Error("A quad group of " + std::to_string(q.iLayersCreated) + " layers has no vertex " + std::to_string(vertex));
        return;
    }
    m_vertices[static_cast<size_t>(q.iFirstVertex + vertex)].y = y;
}
