/*
 * Draws a sprite, or a plain coloured rectangle without one, as simple, nine-part or partly filled
 * geometry. Draw works out the colour and rectangle once and hands them to one of three paths,
 * which add textured rectangles or a triangle fan to the draw list. Local y runs upward while
 * texture v runs downward, so code that cuts up the sprite has to flip the vertical direction.
 */
#include "host/ui/Image.h"

#include "host/ui/RectTransform.h"
#include "host/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host {

namespace {

// Where a ray from `c` at angle `a` (radians, counter-clockwise from +x) leaves rectangle r.
Vector2 RayToEdge(const Rect& r, Vector2 c, float a)
{
    const float dx = std::cos(a), dy = std::sin(a);
    float t = 1e30f;
    // Expects c inside r or on its edge. Each edge the ray heads for gives a distance and the
    // nearest wins. The 1e-6 limits skip edges almost parallel to the ray: straight up, the float
    // cosine is tiny rather than zero.
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - c.y) / dy);
    if (t > 1e29f) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

} // namespace

Rect Image::SpriteUv() const
{
    if (!m_sprite || !m_sprite->GetTexture()) return {0, 0, 1, 1};
    const float w = static_cast<float>(m_sprite->GetTexture()->Width());
    const float h = static_cast<float>(m_sprite->GetTexture()->Height());
    const Rect& s = m_sprite->GetRect();
    // Turns pixels into texture fractions: a 128 by 64 sprite at (64, 32) in a 256 by 256 texture
    // gives 0.25, 0.125, 0.5, 0.25.
    return {s.x / w, s.y / h, s.width / w, s.height / h};
}

Rect Image::DrawnRect(const Rect& r) const
{
    // Empty rectangles leave here, before the height becomes a divisor.
    if (!m_preserveAspect || !m_sprite || r.width <= 0 || r.height <= 0) return r;
    const float aspect = m_sprite->AspectRatio();
    // A 200 by 100 rectangle with aspect 1 is too wide, so the sprite is drawn 100 wide, starting
    // 50 further right.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Draw(UiDrawList& list, float alpha)
{
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color c = DrawColor(m_color, alpha);
    const Rect r = rt->rect();
    // Slicing needs a sprite with borders; otherwise these types take the simple path. DrawSliced
    // relies on this check when it uses m_sprite directly.
    const bool sliced = (m_type == Type::Sliced || m_type == Type::Tiled) && m_sprite && !m_sprite->Border().IsZero();
    if (sliced) DrawSliced(list, r, c);
    else if (m_type == Type::Filled) DrawFilled(list, r, c);
    else DrawSimple(list, r, c);
}

void Image::DrawSimple(UiDrawList& list, const Rect& r, Color c)
{
    list.AddRect(m_sprite ? m_sprite->GetTexture().get() : nullptr, DrawnRect(r), SpriteUv(), c);
}

void Image::DrawSliced(UiDrawList& list, const Rect& r, Color c)
{
    const SpriteBorder& b = m_sprite->Border();
    const Rect uv = SpriteUv();
    const Rect& px = m_sprite->GetRect();
    // Borders shrink together when the rectangle is smaller than both borders.
    const float sx = (b.left + b.right) > r.width && (b.left + b.right) > 0 ? r.width / (b.left + b.right) : 1.0f;
    const float sy = (b.top + b.bottom) > r.height && (b.top + b.bottom) > 0 ? r.height / (b.top + b.bottom) : 1.0f;
    // Borders of 20 and 20 in a width of 30 are scaled by 0.75 to 15 each, leaving no middle
    // column. The texture cuts below use the unscaled borders, so the border art is squeezed, not
    // cropped.
    const float xs[4] = {r.x, r.x + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
    const float ys[4] = {r.y, r.y + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
    // Texture v runs downward: the bottom border is at the end of the sprite's rows.
    const float us[4] = {uv.x, uv.x + uv.width * b.left / px.width, uv.xMax() - uv.width * b.right / px.width, uv.xMax()};
    const float vs[4] = {uv.yMax(), uv.yMax() - uv.height * b.bottom / px.height, uv.y + uv.height * b.top / px.height,
                         uv.y};
    const Texture* texture = m_sprite->GetTexture().get();
    for (int iy = 0; iy < 3; ++iy) {
        for (int ix = 0; ix < 3; ++ix) {
            if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
            const Rect cell(xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]);
            // vs falls as ys rises, so the cell's upper line, iy + 1, has the smaller v and starts
            // the texture rectangle.
            const Rect cellUv(us[ix], vs[iy + 1], us[ix + 1] - us[ix], vs[iy] - vs[iy + 1]);
            list.AddRect(texture, cell, cellUv, c);
        }
    }
}

void Image::DrawFilled(UiDrawList& list, const Rect& full, Color c)
{
    if (m_fillAmount <= 0.0f) return;
    if (m_fillMethod != FillMethod::Horizontal && m_fillMethod != FillMethod::Vertical) {
        DrawRadial(list, full, c);
        return;
    }
    const Rect r = DrawnRect(full);
    Rect uv = SpriteUv();
    Rect part = r;
    const float f = m_fillAmount;
    if (m_fillMethod == FillMethod::Horizontal) {
        part.width = r.width * f;
        const float uw = uv.width * f;
        // Filling 0.25 from the right turns a rectangle 200 wide at x 0 into one 50 wide at 150.
        // The texture start moves by the same share, so the sprite is uncovered rather than
        // stretched.
        if (m_fillOrigin == 1) {
            part.x = r.xMax() - part.width;
            uv.x = uv.xMax() - uw;
        }
        uv.width = uw;
    } else {
        part.height = r.height * f;
        const float vh = uv.height * f;
        if (m_fillOrigin == 1) {
            part.y = r.yMax() - part.height;  // from the top
        } else {
            uv.y = uv.yMax() - vh;  // from the bottom: the last rows of the texture
        }
        uv.height = vh;
    }
    list.AddRect(m_sprite ? m_sprite->GetTexture().get() : nullptr, part, uv, c);
}

// Picks a centre, a start angle and a sweep from the method and origin, then sends rays to the
// rectangle's edge and joins them into a fan. Angles grow counter-clockwise, so a clockwise fill
// steps downward.
void Image::DrawRadial(UiDrawList& list, const Rect& full, Color c)
{
    const Rect r = DrawnRect(full);
    const float pi = std::numbers::pi_v<float>;
    Vector2 centre = r.Center();
    float startAngle = -pi / 2;  // from the bottom
    float sweep = 2 * pi;
    if (m_fillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {r.Min(), {r.x, r.yMax()}, r.Max(), {r.xMax(), r.y}};
        const float starts[4] = {pi / 2, 0, -pi / 2, pi};  // clockwise from the edge after each corner
        const int o = std::clamp(m_fillOrigin, 0, 3);
        centre = corners[o];
        startAngle = starts[o];
        sweep = pi / 2;
    } else {
        const float starts[4] = {-pi / 2, pi, pi / 2, 0};  // bottom, left, top, right
        startAngle = starts[std::clamp(m_fillOrigin, 0, 3)];
        if (m_fillMethod == FillMethod::Radial180) {
            // Half a disc on the origin's edge, swept clockwise from one end of that edge.
            const Vector2 edges[4] = {{r.Center().x, r.y}, {r.x, r.Center().y}, {r.Center().x, r.yMax()},
                                      {r.xMax(), r.Center().y}};
            const float edgeStarts[4] = {pi, pi / 2, 0, -pi / 2};
            const int o = std::clamp(m_fillOrigin, 0, 3);
            centre = edges[o];
            startAngle = edgeStarts[o];
            sweep = pi;
        }
    }
    // Counter-clockwise, a partial sweep starts from the other end of the span.
    if (!m_fillClockwise && m_fillMethod != FillMethod::Radial360) startAngle -= sweep;
    // From the lower-left corner, a clockwise quarter runs from pi / 2 down to 0, a
    // counter-clockwise one from 0 up to pi / 2.
    const float direction = m_fillClockwise ? -1.0f : 1.0f;
    const float total = sweep * m_fillAmount;
    // A full turn gets about 48 steps and smaller sweeps their share, but at least 2: half of a
    // quarter turn works out at 48 * 0.5 * 0.25, or 6.
    const int steps = std::max(2, static_cast<int>(std::ceil(48 * m_fillAmount * sweep / (2 * pi))));
    const Rect uv = SpriteUv();
    auto uvOf = [&](Vector2 p) {
        const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
        const float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
        return Vector2{uv.x + u * uv.width, uv.yMax() - v * uv.height};
    };
    std::vector<Vector2> positions{centre};
    std::vector<Vector2> uvs{uvOf(centre)};
    std::vector<int> indices;
    for (int i = 0; i <= steps; ++i) {
        const float a = startAngle + direction * total * i / steps;
        const Vector2 p = RayToEdge(r, centre, a);
        positions.push_back(p);
        uvs.push_back(uvOf(p));
        if (i > 0) {
            // Vertex 0 is the centre and ray i is stored at i + 1, so each triangle joins the
            // centre, the previous ray and this one. The first ray has no predecessor and adds no
            // triangle.
            indices.push_back(0);
            indices.push_back(i);
            indices.push_back(i + 1);
        }
    }
    list.AddTriangles(m_sprite ? m_sprite->GetTexture().get() : nullptr, positions, uvs, indices, c);
}

// The layout is asked for the sprite's size in texture pixels, or 0 without a sprite.
float Image::preferredWidth() const { return m_sprite ? m_sprite->GetRect().width : 0.0f; }
float Image::preferredHeight() const { return m_sprite ? m_sprite->GetRect().height : 0.0f; }

} // namespace host
