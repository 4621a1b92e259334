#pragma once

#include "host/core/Color32.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace host {

// Triangles in world units: positions, two sets of texture coordinates, colours and indices.
// Setting copies into buffers that keep their room, so a mesh refilled each frame with the same
// sizes allocates nothing; Apply marks it changed for whoever draws it.
class Mesh {
public:
    void SetVertices(const Vector3* positions, int count) { m_positions.assign(positions, positions + count); }
    // Coordinate set 0 or 1.
    void SetUV(int set, const Vector2* uvs, int count) { (set == 0 ? m_uv0 : m_uv1).assign(uvs, uvs + count); }
    void SetColors(const Color32* colours, int count) { m_colours.assign(colours, colours + count); }
    void SetTriangles(const int32_t* indices, int count) { m_indices.assign(indices, indices + count); }
    void Clear();
    // The box around the positions, in x and y.
    void RecalculateBounds();
    void MarkDynamic() { m_dynamic = true; }
    void Apply() { ++m_version; }

    const std::vector<Vector3>& vertices() const { return m_positions; }
    const std::vector<Vector2>& uv(int set) const { return set == 0 ? m_uv0 : m_uv1; }
    const std::vector<Color32>& colors() const { return m_colours; }
    const std::vector<int32_t>& triangles() const { return m_indices; }
    Vector2 boundsMin() const { return m_boundsMin; }
    Vector2 boundsMax() const { return m_boundsMax; }
    bool dynamic() const { return m_dynamic; }
    uint32_t version() const { return m_version; }

private:
    std::vector<Vector3> m_positions;
    std::vector<Vector2> m_uv0;
    std::vector<Vector2> m_uv1;
    std::vector<Color32> m_colours;
    std::vector<int32_t> m_indices;
    Vector2 m_boundsMin;
    Vector2 m_boundsMax;
    bool m_dynamic = false;
    uint32_t m_version = 0;
};

} // namespace host
