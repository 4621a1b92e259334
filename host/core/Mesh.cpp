/*
 * Empties a mesh and measures its bounds; clearing raises the version, while measuring does not.
 */
#include "host/core/Mesh.h"

#include <algorithm>

namespace host {

void Mesh::Clear()
{
    m_positions.clear();
    m_uv0.clear();
    m_uv1.clear();
    m_colours.clear();
    m_indices.clear();
    m_boundsMin = m_boundsMax = Vector2();
    ++m_version;
}

void Mesh::RecalculateBounds()
{
    if (m_positions.empty()) {
        m_boundsMin = m_boundsMax = Vector2();
        return;
    }
    // Starts from the first point, not zero: positions spanning x 5 to 8 must not give a box
    // reaching back to 0.
    m_boundsMin = m_boundsMax = Vector2(m_positions[0].x, m_positions[0].y);
    for (const Vector3& p : m_positions) {
        m_boundsMin = Vector2(std::min(m_boundsMin.x, p.x), std::min(m_boundsMin.y, p.y));
        m_boundsMax = Vector2(std::max(m_boundsMax.x, p.x), std::max(m_boundsMax.y, p.y));
    }
}

} // namespace host
