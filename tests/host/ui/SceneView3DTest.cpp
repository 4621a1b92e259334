#include "host/ui/Camera3D.h"
#include "host/ui/Mesh3D.h"
#include "host/ui/SceneView3D.h"

#include <gtest/gtest.h>

using host::Color;
using host::Mesh3D;
using host::SceneView3D;
using host::Vector2;
using host::Vector3;

namespace {

const Vector2 kView{200, 100};

// An upright square `size` wide centred on (x, y, z), its front towards -z (the camera).
void Square(Mesh3D& mesh, int part, Vector3 c, float size, int material, Vector3 facing = {0, 0, -1})
{
    const float h = size / 2;
    mesh.AddQuad(part, c + Vector3(-h, -h, 0), c + Vector3(-h, h, 0), c + Vector3(h, h, 0), c + Vector3(h, -h, 0), facing, material);
}

// The camera at the origin looking along +z, a 90-degree view: 50 pixels a unit at depth one.
class SceneView3DTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.camera.fieldOfView = 90.0f;
        view.camera.nearClipPlane = 1.0f;
        red = mesh.AddMaterial("Red", Color(1, 0, 0));
        blue = mesh.AddMaterial("Blue", Color(0, 0, 1));
        part = mesh.AddPart("Part");
        view.AddMesh(&mesh);
    }
    int Project()
    {
        view.Project(kView, 1.0f);
        return view.TriangleCount();
    }

    Mesh3D mesh;
    SceneView3D view;
    int red = 0, blue = 0, part = 0;
};

} // namespace

TEST_F(SceneView3DTest, PointsLandWhereThePerspectiveSays)
{
    const auto centre = view.camera.WorldToViewPoint({0, 0, 5}, kView);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 100.0f, 1e-3f);
    EXPECT_NEAR(centre->y, 50.0f, 1e-3f);
    EXPECT_NEAR(centre->z, 5.0f, 1e-4f);
    const auto offset = view.camera.WorldToViewPoint({1, -2, 5}, kView);
    ASSERT_TRUE(offset);
    EXPECT_NEAR(offset->x, 110.0f, 1e-3f);
    EXPECT_NEAR(offset->y, 30.0f, 1e-3f);
    EXPECT_FALSE(view.camera.WorldToViewPoint({0, 0, 0.5f}, kView));  // nearer than the near plane
    // Turned right a quarter, the camera sees +x straight ahead.
    view.camera.rotation = host::Quaternion::Euler(0, 90, 0);
    const auto ahead = view.camera.WorldToViewPoint({5, 0, 0}, kView);
    ASSERT_TRUE(ahead);
    EXPECT_NEAR(ahead->x, 100.0f, 1e-3f);
}

TEST_F(SceneView3DTest, FacesTurnedAwayOrOffTheViewAreLeftOut)
{
    Square(mesh, part, {0, 0, 5}, 1, red);
    EXPECT_EQ(Project(), 2);
    Square(mesh, part, {0, 0, 6}, 1, red, {0, 0, 1});   // its back to the camera
    Square(mesh, part, {40, 0, 5}, 1, red);             // far right of the view
    Square(mesh, part, {0, 0, -5}, 1, red, {0, 0, 1});  // behind the camera
    EXPECT_EQ(Project(), 2);
}

TEST_F(SceneView3DTest, TheNearPlaneCutsAFaceThroughIt)
{
    // A floor triangle with two corners ahead and one behind the camera, seen from above.
    mesh.AddTriangle(part, {-1, -1, 6}, {1, -1, 6}, {0, -1, -2}, red);
    view.Project(kView, 1.0f);
    // Cut into a four-cornered piece: two triangles, all of it on the plane or beyond.
    ASSERT_EQ(view.TriangleCount(), 1);
    EXPECT_EQ(view.Positions().size(), 6u);
    for (Vector2 p : view.Positions()) EXPECT_LE(p.y, 50.0f + 1e-3f);

    // A ground reaching far behind: cut again to a band round the view, so no corner lands
    // thousands of pixels out, and the view's middle below the horizon is still covered.
    mesh.SetShown(part, false);
    const int floor = mesh.AddPart("Floor");
    mesh.AddQuad(floor, {-500, -1, -500}, {500, -1, -500}, {500, -1, 500}, {-500, -1, 500}, {0, 1, 0}, blue);
    view.Project(kView, 1.0f);
    ASSERT_GT(view.TriangleCount(), 0);
    for (Vector2 p : view.Positions()) {
        EXPECT_GE(p.x, -kView.x - 1e-2f);
        EXPECT_LE(p.x, 2 * kView.x + 1e-2f);
        EXPECT_GE(p.y, -kView.y - 1e-2f);
        EXPECT_LE(p.y, 2 * kView.y + 1e-2f);
    }
}

TEST_F(SceneView3DTest, FarFacesArePaintedFirstAndTheGroundBeneathAll)
{
    Square(mesh, part, {0, 0, 3}, 1, red);
    Square(mesh, part, {0, 0, 9}, 1, blue);
    const int ground = mesh.AddPart("Ground", -1, true);
    const int green = mesh.AddMaterial("Green", Color(0, 1, 0));
    mesh.AddQuad(ground, {-5, -1, 1.5f}, {5, -1, 1.5f}, {5, -1, 20}, {-5, -1, 20}, {0, 1, 0}, green);
    view.Project(kView, 1.0f);
    const std::vector<Color>& colours = view.Colours();
    ASSERT_EQ(colours.size(), 18u);
    EXPECT_GT(colours[0].g, 0.0f);   // the ground, though nearer than the blue square
    EXPECT_GT(colours[6].b, 0.0f);   // then the far square
    EXPECT_GT(colours[12].r, 0.0f);  // the near one last, over it
}

TEST_F(SceneView3DTest, HiddenPartsAndTheirChildrenAreNotDrawn)
{
    const int child = mesh.AddPart("Child", part);
    Square(mesh, child, {0, 0, 5}, 1, red);
    EXPECT_EQ(Project(), 2);
    mesh.SetShown(part, false);
    EXPECT_FALSE(mesh.IsVisible(child));
    EXPECT_EQ(Project(), 0);
    mesh.SetShown(part, true);
    mesh.SetShown(child, false);
    EXPECT_EQ(Project(), 0);
    // A part under a parent that does not exist has none.
    EXPECT_EQ(mesh.part(mesh.AddPart("Orphan", 99)).parent, -1);
}

TEST_F(SceneView3DTest, FlatShadingDarkensFacesTurnedFromTheLight)
{
    // The light comes from above: a face looking up is brighter than one looking at the camera.
    Square(mesh, part, {0, 0, 5}, 1, red);
    mesh.AddQuad(part, {-1, -1, 3}, {1, -1, 3}, {1, -1, 4}, {-1, -1, 4}, {0, 1, 0}, red);
    view.Project(kView, 0.5f);
    ASSERT_EQ(view.Colours().size(), 12u);
    const Color upright = view.Colours()[0];  // the far square first
    const Color floor = view.Colours()[6];
    EXPECT_GT(floor.r, upright.r);
    EXPECT_LE(floor.r, 1.0f);
    EXPECT_FLOAT_EQ(floor.a, 0.5f);
}

TEST_F(SceneView3DTest, MaterialsAreFoundByNameAndTintedOnce)
{
    EXPECT_EQ(mesh.AddMaterial("Red", Color(0, 1, 0)), red);  // the one there already
    EXPECT_EQ(mesh.FindMaterial("Seat"), -1);
    Square(mesh, part, {0, 0, 5}, 1, red);
    Square(mesh, part, {0, 0, 6}, 1, blue);
    Square(mesh, part, {0, 0, 7}, 1, red);
    EXPECT_EQ(mesh.PartMaterials(part), (std::vector<int>{red, blue}));
    // A triangle of a material that does not exist is refused, not drawn with another's.
    mesh.AddTriangle(part, {0, 0, 5}, {0, 1, 5}, {1, 1, 5}, 42);
    EXPECT_EQ(mesh.TriangleCount(), 6);
}
