/*
 * Turns triangle meshes into flat coloured triangles in view pixels, where painting order alone
 * decides what covers what. Draw calls Project, which fixes a Frame and sends the visible parts
 * through ProjectMesh to ProjectTriangle, where faces are culled, cut, shaded and stored. m_ground
 * and m_order hold indices into m_faces, so the three are cleared and refilled together. Once
 * sorted, the faces are split into triangles in m_positions and m_colours, which Draw hands to the
 * draw list.
 */
#include "host/ui/SceneView3D.h"

#include "host/ui/RectTransform.h"
#include "host/ui/UiDrawList.h"

#include <algorithm>

namespace host {

namespace {

// The one light, from high up over the viewer's left shoulder at the default view.
const Vector3 kLight = Vector3(-0.35f, 0.85f, -0.4f).Normalized();
// Adds up to 1 with kDiffuse: a face square to the light keeps its material colour, one turned
// from it gets 0.58 of it.
constexpr float kAmbient = 0.58f;
constexpr float kDiffuse = 0.42f;

} // namespace

// The camera's axes and the view's size, fixed for one projection.
struct SceneView3D::Frame {
    Vector3 eye;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    float nearPlane = 0.0f;
    // Pixels one world unit covers at depth 1: with 600, a point 2 right and 4 deep lands 300
    // pixels right of the centre.
    float focal = 0.0f;
    Vector2 centre;
    Vector2 size;
    float alpha = 1.0f;

    Vector3 ToCamera(Vector3 w) const
    {
        const Vector3 d = w - eye;
        return {Vector3::Dot(d, right), Vector3::Dot(d, up), Vector3::Dot(d, forward)};
    }
    Vector2 ToView(Vector3 c) const { return centre + Vector2(c.x, c.y) * (focal / c.z); }
};

void SceneView3D::AddMesh(const Mesh3D* mesh)
{
    if (mesh) m_meshes.push_back(mesh);
}

void SceneView3D::Project(Vector2 size, float alpha)
{
    Frame frame;
    frame.eye = camera.position;
    frame.right = camera.Right();
    frame.up = camera.Up();
    frame.forward = camera.Forward();
    // Kept above zero because ToView divides by depth, and a cut corner lies right on this plane.
    frame.nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    frame.focal = camera.FocalLength(size.y);
    frame.centre = size * 0.5f;
    frame.size = size;
    frame.alpha = alpha;

    m_faces.clear();
    m_ground.clear();
    m_order.clear();
    for (const Mesh3D* mesh : m_meshes) ProjectMesh(*mesh, frame);
    // Painted far to near; ground faces, which lie beneath everything, before them all as made.
    std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) {
        return m_faces[static_cast<size_t>(a)].depth > m_faces[static_cast<size_t>(b)].depth;
    });
    m_order.insert(m_order.begin(), m_ground.begin(), m_ground.end());

    m_positions.clear();
    m_colours.clear();
    for (int index : m_order) {
        const Face& face = m_faces[static_cast<size_t>(index)];
        // Splits the convex polygon into a fan around corner 0: four corners give triangles 0-1-2
        // and 0-2-3.
        for (int k = 1; k + 1 < face.cornerCount; ++k) {
            m_positions.insert(m_positions.end(), {face.corners[0], face.corners[k], face.corners[k + 1]});
            m_colours.insert(m_colours.end(), {face.color, face.color, face.color});
        }
    }
}

void SceneView3D::ProjectMesh(const Mesh3D& mesh, const Frame& frame)
{
    for (int p = 0; p < mesh.PartCount(); ++p) {
        if (!mesh.IsVisible(p)) continue;
        const Mesh3D::Part& part = mesh.part(p);
        for (const Triangle3D& t : part.triangles) ProjectTriangle(t, mesh, frame, part);
    }
}

// Each pass keeps what lies inside one edge and feeds the next. Cutting a convex polygon along one
// line adds at most one corner, so the four that the near plane can leave grow to eight at most,
// which is kMaxCorners.
void SceneView3D::ClipToBand(Face& face, Vector2 lo, Vector2 hi)
{
    // One edge of the band at a time: x >= lo.x, x <= hi.x, y >= lo.y, y <= hi.y.
    for (int edge = 0; edge < 4 && face.cornerCount >= 3; ++edge) {
        const bool onX = edge < 2;
        const float limit = edge == 0 ? lo.x : edge == 1 ? hi.x : edge == 2 ? lo.y : hi.y;
        // Flips the comparison for the upper limits: with hi.x at 1600, x = 1500 gives -(1500 -
        // 1600) = 100, so it is inside.
        const float sign = edge % 2 == 0 ? 1.0f : -1.0f;
        const auto inside = [&](Vector2 v) { return sign * ((onX ? v.x : v.y) - limit) >= 0.0f; };
        Vector2 out[Face::kMaxCorners];
        int count = 0;
        for (int i = 0; i < face.cornerCount; ++i) {
            const Vector2 p = face.corners[i];
            const Vector2 q = face.corners[(i + 1) % face.cornerCount];
            const bool pIn = inside(p);
            if (pIn && count < Face::kMaxCorners) out[count++] = p;
            if (pIn != inside(q) && count < Face::kMaxCorners) {
                const float pa = onX ? p.x : p.y;
                const float qa = onX ? q.x : q.y;
                out[count++] = p + (q - p) * ((limit - pa) / (qa - pa));
            }
        }
        face.cornerCount = count;
        for (int i = 0; i < count; ++i) face.corners[i] = out[i];
    }
}

void SceneView3D::ProjectTriangle(const Triangle3D& t, const Mesh3D& mesh, const Frame& frame, const Mesh3D::Part& part)
{
    // Left unnormalised, as only the sign counts here. A triangle without area has a zero normal
    // and is dropped too, so the shading below has a real direction to normalise.
    const Vector3 normal = Vector3::Cross(t.b - t.a, t.c - t.a);
    if (Vector3::Dot(normal, frame.eye - t.a) <= 0.0f) return;  // turned away, or seen edge on

    const Vector3 in[3] = {frame.ToCamera(t.a), frame.ToCamera(t.b), frame.ToCamera(t.c)};
    // The corners on the near plane's far side, with the points where edges cross it.
    Vector3 kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector3& p = in[i];
        const Vector3& q = in[(i + 1) % 3];
        const bool pIn = p.z >= frame.nearPlane;
        const bool qIn = q.z >= frame.nearPlane;
        if (pIn) kept[count++] = p;
        // Finds where the edge meets the plane: from depth 0.5 to 2.5 with the plane at 1, that is
        // (1 - 0.5) / 2 = 0.25 of the way.
        if (pIn != qIn) kept[count++] = p + (q - p) * ((frame.nearPlane - p.z) / (q.z - p.z));
    }
    if (count < 3) return;

    Face face;
    face.cornerCount = count;
    float depth = 0.0f;
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (int i = 0; i < count; ++i) {
        const Vector2 v = frame.ToView(kept[i]);
        face.corners[i] = v;
        depth += kept[i].z;
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    if (hi.x < 0.0f || hi.y < 0.0f || lo.x > frame.size.x || lo.y > frame.size.y) return;  // off the view
    const Vector2 band = frame.size;
    // The band reaches one view size past each side, -800 to 1600 for a view 800 wide; faces
    // within it skip the cut.
    if (lo.x < -band.x || lo.y < -band.y || hi.x > 2 * band.x || hi.y > 2 * band.y) {
        ClipToBand(face, band * -1.0f, band * 2.0f);
        if (face.cornerCount < 3) return;
    }
    // A part laid on another (a sign on a roof) is painted as if a little nearer.
    face.depth = depth / static_cast<float>(count) - part.depthBias;

    const float light = std::max(0.0f, Vector3::Dot(normal.Normalized(), kLight));
    const float shade = kAmbient + kDiffuse * light;
    const Color base = mesh.material(t.material).color;
    face.color = Color(base.r * shade, base.g * shade, base.b * shade, base.a * frame.alpha);

    const int index = static_cast<int>(m_faces.size());
    m_faces.push_back(face);
    (part.ground ? m_ground : m_order).push_back(index);
}

void SceneView3D::Draw(UiDrawList& list, float alpha)
{
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect area = rt->rect();
    // Kept faces may reach past the rectangle, as far as the band's edges, so the clip has to trim
    // them.
    list.SetClip(list.Transform().TransformRectBounds(area));
    list.AddRect(nullptr, area, Rect(0, 0, 1, 1), DrawColor(background, alpha));
    // Refills the positions on each call, so the shift below does not add up from frame to frame.
    Project({area.width, area.height}, alpha);
    // Positions run from the view's bottom-left corner; the list wants the rectangle's own space.
    for (Vector2& p : m_positions) p += area.Min();
    list.AddColouredTriangles(m_positions.data(), m_colours.data(), static_cast<int>(m_positions.size()));
}

} // namespace host
