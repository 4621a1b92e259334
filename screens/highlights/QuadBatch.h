#pragma once

#include "host/core/Color32.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectRef.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "screens/highlights/SpritePageElement.h"
#include "screens/highlights/TQuadEle.h"

#include <memory>
#include <vector>

namespace host {
class MeshRenderer;
class Texture;
}

// Quad groups handed out from one dynamic mesh, queued with a sort key each frame and drawn back
// to front as that one mesh. Storage is made once for the capacity; a frame only rewrites it.
class QuadBatch {
public:
    static constexpr int RenderQueue = 3001;

    QuadBatch(int Capacity, int layer);

    // The group takes the next iLayers x 4 vertices; past the capacity it gets none (logged).
    void Quad_Create(TQuadEle& group, int iLayers);
    void Quad_AddToSorted(TQuadEle& group, int iZ);
    void Batch_SortList();
    void Batch_AddSorted();
    void Quad_Add(const TQuadEle& group);
    void Apply();
    void SetTexture(std::shared_ptr<host::Texture> texture);
    void Destroy();

    // Writers of one layer: vertices 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left from
    // the group's vertex iVertBase; texture coordinates (U0, V0), (U1, V0), (U1, V1), (U0, V1).
    void SetQuadVerts(TQuadEle& q, int iVertBase, host::Vector3 pos, const SpritePageElement& e);
    void SetQuadVerts2(TQuadEle& q, int iVertBase, host::Vector3 pos, const SpritePageElement& e);
    // Always the group's first layer, at double size.
    void SetQuad(TQuadEle& q, host::Vector3 pos, const SpritePageElement& e);
    void SetQuadVertsSkew(TQuadEle& q, int iVertBase, host::Vector3 pos, const SpritePageElement& e, float s);
    void SetQuadVertsWH(TQuadEle& q, int iVertBase, host::Vector3 pos, const SpritePageElement& e, float w, float h);
    void SetQuadVertsWHSkew(TQuadEle& q, int iVertBase, host::Vector3 pos, const SpritePageElement& e, float w, float h, float s);
    void SetQuadVertsRotScale(TQuadEle& q, int iVertBase, host::Vector3 pos, const SpritePageElement& e, float r, float S);
    void SetQuadPosSize(TQuadEle& q, int iVertBase, host::Vector3 pos, float size);
    // A slanted streak.
    void SetQuadSpecial(TQuadEle& q, int iVertBase, host::Vector3 pos, float xs, float yz);
    void SetQuadRect(TQuadEle& q, int iVertBase, float x, float y, float z, float a, float y2);
    void SetQuadUVCrop(TQuadEle& q, int iVertBase, const SpritePageElement& e, float u, float v, float s, float t);
    // The colours, or the alpha bytes, of n layers from iVertBase.
    void SetQuadEleColours(TQuadEle& q, int iVertBase, host::Color32 col, int n);
    void SetQuadEleAlpha(TQuadEle& q, int iVertBase, uint8_t alpha, int n);

    // Moves one vertex of a group (a point of a waving net) up or down the screen.
    void SetVertexY(const TQuadEle& q, int vertex, float y);

    // The batch's arrays (views of a group start at its first vertex).
    const std::vector<host::Vector3>& vertices() const { return m_vertices; }
    const std::vector<host::Vector2>& uv() const { return m_uv; }
    const std::vector<host::Color32>& cols() const { return m_cols; }
    const std::vector<int32_t>& tri() const { return m_tri; }
    int iVertsUsed() const { return m_vertsUsed; }
    int iIndicesUsed() const { return m_indicesUsed; }
    host::GameObject* go() const { return m_go.Get(); }
    host::MeshRenderer* mr() const { return m_mr.Get(); }

private:
    // The first vertex of a layer of q, or -1 when the layer lies outside the group (logged).
    int LayerStart(const TQuadEle& q, int iVertBase, int layers = 1) const;
    void SetCorners(int v, host::Vector3 pos, host::Vector2 a, host::Vector2 b, host::Vector2 c, host::Vector2 d);
    void SetElementUV(int v, const SpritePageElement& e);

    int m_capacity = 0;
    host::ObjectRef<host::GameObject> m_go;
    host::ObjectRef<host::MeshRenderer> m_mr;
    std::vector<host::Vector3> m_vertices;
    std::vector<host::Vector2> m_uv;
    std::vector<host::Color32> m_cols;
    std::vector<int32_t> m_tri;
    int m_vertsUsed = 0;
    int m_indicesUsed = 0;
    std::vector<TQuadEle*> m_sortList;
};
