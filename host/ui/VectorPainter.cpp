/*
 * Fills shapes into a pixel target with smooth edges. Circles, rectangles and lines are first
 * turned into polygons, and FillPolygon tests 16 points in each pixel against the shape and, if
 * one is set, the clip polygon. The share that lies inside goes to Blend as coverage.
 */
#include "host/ui/VectorPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// Where the polygon's edges cross the row at y: a point of the row is inside (even-odd rule) when
// an odd number of crossings lie to its right. Worked out once per sample row, not per sample.
void RowCrossings(const std::vector<Vector2>& poly, float y, std::vector<float>& crossings)
{
    crossings.clear();
    const size_t n = poly.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        // Comparing with > on both ends counts a corner shared by two edges once as the outline
        // passes through the row, and skips level edges, so the division never meets zero.
        if ((a.y > y) != (b.y > y)) crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
    }
}

bool InsideRow(const std::vector<float>& crossings, float x)
{
    // Each crossing to the right flips the state, so they need no sorting. For crossings at 2 and
    // 8, x 5 sees one and is inside, while x 1 sees two and is outside.
    bool inside = false;
    for (float c : crossings)
        if (x < c) inside = !inside;
    return inside;
}

} // namespace

void VectorPainter::Blend(int x, int y, Color color, float coverage)
{
    if (coverage <= 0) return;
    const Color dst = m_target.GetPixel(x, y);
    const float a = color.a * coverage;
    // Source over destination with straight alpha: opaque white at coverage 0.5 over opaque black
    // gives alpha 1 and grey 0.5. Dividing by `outA` keeps the colour undimmed over a transparent
    // pixel.
    const float outA = a + dst.a * (1 - a);
    if (outA <= 0) return;
    const auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
    m_target.SetPixel(x, y, Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA));
}

void VectorPainter::FillPolygon(const std::vector<Vector2>& points, Color color)
{
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vector2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Cut to the target, so a shape wholly outside leaves an empty range and no pixel is touched.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(m_target.Width() - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(m_target.Height() - 1, static_cast<int>(std::ceil(maxY)));
    constexpr int kSamples = 4;
    std::vector<float> shape[kSamples];
    std::vector<float> clip[kSamples];
    for (int y = y0; y <= y1; ++y) {
        for (int sy = 0; sy < kSamples; ++sy) {
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, the same in x.
            const float py = y + (sy + 0.5f) / kSamples;
            RowCrossings(points, py, shape[sy]);
            if (!m_clip.empty()) RowCrossings(m_clip, py, clip[sy]);
        }
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = x + (sx + 0.5f) / kSamples;
                    if (InsideRow(shape[sy], px) && (m_clip.empty() || InsideRow(clip[sy], px))) ++hits;
                }
            }
            // 8 hits of 16 give coverage 0.5; none makes Blend return at once.
            Blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
    m_target.MarkChanged();
}

void VectorPainter::FillCircle(Vector2 centre, float radius, Color color)
{
    std::vector<Vector2> points;
    // More sides for larger circles: radius 40 gives 60, radius 10 stays at the minimum of 16.
    const int steps = std::max(16, static_cast<int>(radius * 1.5f));
    for (int i = 0; i < steps; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * i / steps;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    FillPolygon(points, color);
}

void VectorPainter::FillRect(float x, float y, float w, float h, Color color)
{
    FillPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, color);
}

void VectorPainter::FillRoundedRect(float x, float y, float w, float h, float radius, Color color)
{
    // Held to half the shorter side so the corner arcs cannot cross: 100 by 20 allows at most 10.
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    std::vector<Vector2> points;
    const Vector2 corners[4] = {{x + w - radius, y + radius}, {x + w - radius, y + h - radius},
                                {x + radius, y + h - radius}, {x + radius, y + radius}};
    const float pi = std::numbers::pi_v<float>;
    for (int c = 0; c < 4; ++c) {
        // The arcs start at -90, 0, 90 and 180 degrees and have nine points each. The straight
        // sides come from joining one arc's end to the next one's start.
        const float start = -pi / 2 + c * pi / 2;
        for (int i = 0; i <= 8; ++i) {
            const float a = start + (pi / 2) * i / 8;
            points.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
        }
    }
    FillPolygon(points, color);
}

void VectorPainter::StrokeLine(Vector2 a, Vector2 b, float width, Color color)
{
    const Vector2 d = b - a;
    const float len = d.Length();
    // A line without length has no direction, and the division below would be by zero.
    if (len <= 0) return;
    // The normal scaled to half the width: for d (10, 0) and width 4 it is 2 long, giving a band 4
    // across. The ends are cut square at `a` and `b`.
    const Vector2 n = Vector2(-d.y, d.x) * (width / 2 / len);
    FillPolygon({a + n, b + n, b - n, a - n}, color);
}

} // namespace host
