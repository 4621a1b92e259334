#pragma once

#include "host/core/Color.h"
#include "host/ui/Camera3D.h"
#include "host/ui/Graphic.h"
#include "host/ui/Mesh3D.h"

#include <memory>
#include <vector>

namespace host {

// Draws its meshes as its camera sees them, into its rectangle over a background colour: faces
// turned away are left out, what comes nearer than the near plane is cut off there, each face is
// shaded flat by one fixed light, and the faces are painted from the farthest to the nearest
// (ground parts first, beneath them all), as one piece.
class SceneView3D : public Graphic {
public:
    SceneView3D() { SetRaycastTarget(false); }

    Camera3D camera;
    Color background = Color(0.55f, 0.75f, 0.92f);

    // Meshes drawn, in order; they must outlive the view or be removed first.
    void AddMesh(const Mesh3D* mesh);
    void ClearMeshes() { m_meshes.clear(); }

    // Projects, culls, clips, shades and sorts the faces for a view of `size` pixels; Draw runs it.
    void Project(Vector2 size, float alpha);
    // The triangles the last projection kept.
    int TriangleCount() const { return static_cast<int>(m_order.size()); }
    // Their corners from the view's bottom-left corner in painting order, three a triangle, and
    // the colour of each corner.
    const std::vector<Vector2>& Positions() const { return m_positions; }
    const std::vector<Color>& Colours() const { return m_colours; }

    void Draw(UiDrawList& list, float alpha) override;
    bool IsRaycastHit(Vector2) const override { return false; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SceneView3D>(*this); }

private:
    // One kept face in view pixels: a triangle, or the polygon left where the near plane and
    // the band round the view cut it.
    struct Face {
        static constexpr int kMaxCorners = 8;
        float depth = 0.0f;
        Vector2 corners[kMaxCorners];
        int cornerCount = 3;
        Color color;
    };
    struct Frame;

    void ProjectMesh(const Mesh3D& mesh, const Frame& frame);
    void ProjectTriangle(const Triangle3D& t, const Mesh3D& mesh, const Frame& frame, const Mesh3D::Part& part);
    // Cuts a face to a band round the view: corners far outside it are more than a rasteriser's
    // fixed-point sums can hold.
    static void ClipToBand(Face& face, Vector2 lo, Vector2 hi);

    std::vector<const Mesh3D*> m_meshes;
    std::vector<Face> m_faces;
    std::vector<int> m_ground;
    std::vector<int> m_order;
    std::vector<Vector2> m_positions;
    std::vector<Color> m_colours;
};

} // namespace host
