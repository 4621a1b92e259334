#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/sdl/Texture.h"

#include <vector>

namespace host {

// Paints filled shapes into a texture with smooth edges (each pixel is sampled 4 x 4 times).
// Coordinates are texture pixels from the top-left corner, y downward. Used for the icons,
// badges, kits and panel shapes the game draws itself.
class VectorPainter {
public:
    explicit VectorPainter(Texture& target) : m_target(target) {}

    void FillPolygon(const std::vector<Vector2>& points, Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    void FillRect(float x, float y, float w, float h, Color color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    // A straight band of the given width between two points.
    void StrokeLine(Vector2 a, Vector2 b, float width, Color color);
    // Only what lies inside this polygon is painted by the following calls (empty: no limit).
    void SetClipPolygon(std::vector<Vector2> points) { m_clip = std::move(points); }

private:
    void Blend(int x, int y, Color color, float coverage);

    Texture& m_target;
    std::vector<Vector2> m_clip;
};

} // namespace host
