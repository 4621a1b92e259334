/*
 * Builds a triangle model from two growing lists, materials and parts, with triangles and child
 * parts referring to entries by index. Nothing here removes or reorders an entry, so an index
 * handed out stays good. Materials and parts have to exist before the triangles that use them,
 * since AddTriangle silently drops a triangle with an unknown index.
 */
#include "host/ui/Mesh3D.h"

#include <algorithm>

namespace host {

int Mesh3D::AddMaterial(const std::string& name, Color color)
{
    const int found = FindMaterial(name);
    if (found >= 0) return found;
    m_materials.push_back({name, color});
    return MaterialCount() - 1;
}

int Mesh3D::FindMaterial(const std::string& name) const
{
    for (size_t i = 0; i < m_materials.size(); ++i)
        if (m_materials[i].name == name) return static_cast<int>(i);
    return -1;
}

void Mesh3D::SetMaterialColor(int index, Color color)
{
    if (index >= 0 && index < MaterialCount()) m_materials[static_cast<size_t>(index)].color = color;
}

// Names are not checked for duplicates; FindPart returns the earliest match.
int Mesh3D::AddPart(const std::string& name, int parent, bool ground)
{
    // Only an earlier part can be a parent, so the hierarchy has no loops.
    Part part;
    part.name = name;
    // Tested before the push: with three parts, 0 to 2 are accepted, while 3, the new part's own
    // index, becomes -1.
    part.parent = IsValidPart(parent) ? parent : -1;
    part.ground = ground;
    m_parts.push_back(std::move(part));
    return PartCount() - 1;
}

int Mesh3D::FindPart(const std::string& name) const
{
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].name == name) return static_cast<int>(i);
    return -1;
}

void Mesh3D::SetShown(int part, bool shown)
{
    if (IsValidPart(part)) m_parts[static_cast<size_t>(part)].shown = shown;
}

void Mesh3D::SetDepthBias(int part, float bias)
{
    if (IsValidPart(part)) m_parts[static_cast<size_t>(part)].depthBias = bias;
}

bool Mesh3D::IsShown(int part) const { return IsValidPart(part) && m_parts[static_cast<size_t>(part)].shown; }

bool Mesh3D::IsVisible(int part) const
{
    // Ends because a parent's index is always smaller than its child's. An index past the end
    // fails IsShown before its parent is read, and a negative one skips the loop and fails the
    // final check.
    for (int p = part; p >= 0; p = m_parts[static_cast<size_t>(p)].parent)
        if (!IsShown(p)) return false;
    return IsValidPart(part);
}

std::vector<int> Mesh3D::PartMaterials(int part) const
{
    std::vector<int> used;
    if (!IsValidPart(part)) return used;
    for (const Triangle3D& t : m_parts[static_cast<size_t>(part)].triangles)
        if (std::find(used.begin(), used.end(), t.material) == used.end()) used.push_back(t.material);
    return used;
}

void Mesh3D::AddTriangle(int part, Vector3 a, Vector3 b, Vector3 c, int material)
{
    if (!IsValidPart(part) || material < 0 || material >= MaterialCount()) return;
    m_parts[static_cast<size_t>(part)].triangles.push_back({a, b, c, material});
}

void Mesh3D::AddQuad(int part, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, int material)
{
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    // Swapping b and d reverses the winding but keeps a-c as the shared diagonal. Corners (0,0,0),
    // (1,0,0), (1,1,0), (0,1,0) give normal (0,0,1), so an outward of (0,0,-1) triggers the swap.
    if (Vector3::Dot(normal, outward) < 0.0f) std::swap(b, d);
    AddTriangle(part, a, b, c, material);
    AddTriangle(part, a, c, d, material);
}

int Mesh3D::TriangleCount() const
{
    size_t count = 0;
    for (const Part& p : m_parts) count += p.triangles.size();
    return static_cast<int>(count);
}

} // namespace host
