#include "host/ui/MeshGraphic.h"

#include "host/ui/UiDrawList.h"

namespace host {

void MeshGraphic::Clear()
{
    positions.clear();
    uvs.clear();
    indices.clear();
}

void MeshGraphic::AddQuad(Vector2 bl, Vector2 tl, Vector2 tr, Vector2 br)
{
    const int base = static_cast<int>(positions.size());
    positions.insert(positions.end(), {bl, tl, tr, br});
    uvs.resize(positions.size() - 4);
    uvs.insert(uvs.end(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshGraphic::Draw(UiDrawList& list, float alpha)
{
    // Indices that point past the positions would read outside the vertex list: drop the mesh.
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(positions.size())) return;
    }
    list.AddTriangles(texture.get(), positions, uvs, indices, DrawColor(m_color, alpha));
}

} // namespace host
