/*
 * Checks how world-space meshes reach the screen through an orthographic camera, and the material
 * and mesh rules that path relies on. A recording backend stands in for a real one: rendering a
 * frame fills its call list, which the tests then read for order, positions, colours and clips.
 * World and screen coordinates run upwards, while the recorded vertices and clips run downwards
 * from the top of a 1080-pixel screen. The other tests cover when a composed texture is rebuilt,
 * when mesh storage is reused, and which layer numbers are accepted.
 */
#include "host/core/Mesh.h"
#include "host/sdl/RenderBackend.h"
#include "host/ui/Material.h"
#include "host/ui/MeshRenderer.h"
#include "host/ui/OrthoCamera.h"
#include "host/ui/UiRenderer.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using host::Color32;
using host::Vector2;
using host::Vector3;

// Keeps what each frame sends: the vertices and texture of every call, and the clips.
class CaptureBackend : public host::RenderBackend {
public:
    // Holds its own copies of the vertices and indices, so they can be read after the frame; the
    // texture is only a pointer and must still be alive when it is inspected.
    struct Call {
        std::vector<host::RenderVertex> vertices;
        std::vector<int> indices;
        const host::Texture* texture = nullptr;
        std::optional<host::Rect> clip;
    };
    host::Vector2 Size() const override { return {1920, 1080}; }
    // Dropping the earlier calls means the list describes the latest frame alone. The clip is left
    // as it was and changes only through SetClip.
    void BeginFrame(host::Color) override { calls.clear(); }
    void DrawTriangles(const std::vector<host::RenderVertex>& vertices, const std::vector<int>& indices,
                       const host::Texture* texture) override
    {
        // Clipping is set separately from drawing, so the clip in force is stored with the call.
        calls.push_back({vertices, indices, texture, m_clip});
    }
    void SetClip(const std::optional<host::Rect>& clip) override { m_clip = clip; }
    void EndFrame() override {}

    std::vector<Call> calls;

private:
    std::optional<host::Rect> m_clip;
};

class SceneMeshTest : public UiFixture {
protected:
    // A renderer of one quad from (x, y) to (x + 10, y + 10) with its own texture of that width.
    host::MeshRenderer* QuadRenderer(const char* name, int layer, int queue, float x, float y, int textureWidth)
    {
        host::GameObject* object = host::GameObject::Create(name);
        object->SetLayer(layer);
        auto* renderer = object->AddComponent<host::MeshRenderer>();
        // Corners run top-left, top-right, bottom-right, bottom-left. The top pair is opaque red
        // and the bottom pair half-transparent blue, so a mixed-up vertex order shows in the
        // colours; the two triangles share the diagonal from 0 to 2.
        const Vector3 corners[4] = {{x, y + 10, 0}, {x + 10, y + 10, 0}, {x + 10, y, 0}, {x, y, 0}};
        const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        const Color32 colours[4] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 128}, {0, 0, 255, 128}};
        const int32_t triangles[6] = {0, 1, 2, 2, 3, 0};
        host::Mesh& mesh = renderer->mesh();
        mesh.SetVertices(corners, 4);
        mesh.SetUV(0, uvs, 4);
        mesh.SetColors(colours, 4);
        mesh.SetTriangles(triangles, 6);
        mesh.Apply();
        auto material = std::make_shared<host::Material>(host::Material::SpriteShaderName);
        material->SetRenderQueue(queue);
        // The width doubles as an identity: tests pass a different one for each renderer and read
        // the draw order back from the widths.
        material->SetTexture("_MainTex", std::make_shared<host::Texture>(textureWidth, 1));
        renderer->SetMaterial(material);
        return renderer;
    }

    host::OrthoCamera* Camera()
    {
        // The box spans x 100 to 500 and y 100 to 300, so its middle is (300,200), where the
        // camera's own position appears.
        host::RectTransform* rt = Box("Camera", nullptr, 100, 100, 400, 200);
        auto* camera = rt->gameObject()->AddComponent<host::OrthoCamera>();
        camera->position = {10, 0, -10};
        camera->orthographicSize = 50;  // 200 pixels show 100 units
        // One bit per layer: only layer 9 is seen by this camera.
        camera->cullingMask = 1u << 9;
        camera->clearColor = {0, 0.6f, 0, 1};
        return camera;
    }

    // The widths of the textures drawn, in order (the clear colour draws none).
    std::vector<int> DrawnTextures() const
    {
        std::vector<int> widths;
        for (const auto& call : backend.calls)
            if (call.texture) widths.push_back(call.texture->Width());
        return widths;
    }

    void Frame() { host::UiRenderer::RenderFrame(backend, {0, 0, 0, 1}); }

    CaptureBackend backend;
};

TEST_F(SceneMeshTest, ACameraDrawsItsLayersRenderersByQueueClippedToItsRectangle)
{
    host::OrthoCamera* camera = Camera();
    // Created before "early" but with a higher queue, so the expected order {4, 3} can come only
    // from sorting by queue, not from creation order.
    QuadRenderer("late", 9, 3001, 10, 0, 3);
    QuadRenderer("early", 9, 2000, 0, 0, 4);
    QuadRenderer("other layer", 3, 1000, 0, 0, 5);
    QuadRenderer("hidden", 9, 1000, 0, 0, 6)->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<int>{4, 3}));

    const CaptureBackend::Call& late = backend.calls.back();
    // World (10, 0) is the rectangle's middle (300, 200); two pixels a unit; y downward here.
    EXPECT_EQ(late.vertices[3].position, (Vector2{300, 1080 - 200}));
    // Vertex 1 is world (20,10), ten units right of and above the camera: 300 + 2 * 10 = 320
    // across and 200 + 2 * 10 = 220 up, then flipped to 1080 - 220 = 860.
    EXPECT_EQ(late.vertices[1].position, (Vector2{320, 1080 - 220}));
    EXPECT_EQ(camera->WorldToScreenPoint({20, 10, 0}), (Vector2{320, 220}));
    // V runs from the texture's top on screen; colours a vertex.
    EXPECT_EQ(late.vertices[0].uv, (Vector2{0, 0}));
    EXPECT_EQ(late.vertices[2].uv, (Vector2{1, 1}));
    EXPECT_FLOAT_EQ(late.vertices[2].color.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(late.vertices[0].color.b, 0.0f);
    ASSERT_TRUE(late.clip.has_value());
    // The clip starts at the rectangle's top edge, 300 up from the bottom, which is 780 down from
    // the top.
    EXPECT_EQ(*late.clip, (host::Rect{100, 1080 - 300, 400, 200}));

    camera->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(DrawnTextures().empty());
}

TEST_F(SceneMeshTest, MaterialsKnowTwoShadersAndComposeThePitchOnlyWhenAPropertyChanges)
{
    host::Material unknown("QRP/Nothing");
    // An unknown shader name falls back to the sprite shader with one logged error, and a colour
    // that was never set reads as white.
    EXPECT_EQ(unknown.shader(), host::Material::Shader::Sprite);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
    EXPECT_EQ(unknown.GetColor("_BaseColour"), host::Color::White());

    host::Material pitch(host::Material::PitchShaderName);
    auto grass = std::make_shared<host::Texture>(2, 1);
    grass->SetPixels32({{200, 100, 50, 255}, {100, 200, 50, 255}});
    auto pattern = std::make_shared<host::Texture>(1, 1);
    pattern->SetPixels32({{128, 255, 255, 255}});
    pitch.SetTexture("_MainTex", grass);
    pitch.SetTexture("_ColourTex", pattern);
    pitch.SetColor("_BaseColour", {1, 0.5f, 1, 1});
    const host::Texture* composed = pitch.DrawTexture({13, 18});
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(composed->Height(), host::Material::ComposedSize);
    EXPECT_EQ(composed->Width(), host::Material::ComposedSize * 13 / 18);
    // The first column is the grass's first texel, times the pattern, times the tint.
    const Color32 corner = composed->GetPixels32()[0];
    // Red is 200 * 128 / 255 = 100 after rounding; green is 100 halved by the tint; blue passes
    // through at 50.
    EXPECT_EQ(corner, (Color32{100, 50, 50, 255}));
    const uint32_t version = composed->Version();
    // With nothing changed, the same texture comes back at the same version, so it was not
    // composed again. Setting the tint must then raise the version.
    EXPECT_EQ(pitch.DrawTexture({13, 18}), composed);
    EXPECT_EQ(composed->Version(), version);
    pitch.SetColor("_BaseColour", {1, 1, 1, 1});
    EXPECT_GT(pitch.DrawTexture({13, 18})->Version(), version);
}

TEST_F(SceneMeshTest, MeshesKeepTheirBuffersWhileSizesStayAndLayersStayWithinThirtyTwo)
{
    host::Mesh mesh;
    std::vector<Vector3> points = {{-1, 2, 0}, {3, -4, 0}, {0, 0, 5}};
    mesh.SetVertices(points.data(), 3);
    const Vector3* buffer = mesh.vertices().data();
    points[1] = {7, 1, 0};
    mesh.SetVertices(points.data(), 3);
    // The same vertex count reuses the storage, so the data pointer stays put although the
    // contents changed.
    EXPECT_EQ(mesh.vertices().data(), buffer);
    mesh.RecalculateBounds();
    // The bounds come from the new points and ignore depth: x runs from -1 to 7 and y from 0 to 2.
    EXPECT_EQ(mesh.boundsMin(), (Vector2{-1, 0}));
    EXPECT_EQ(mesh.boundsMax(), (Vector2{7, 2}));
    const uint32_t version = mesh.version();
    mesh.Apply();
    EXPECT_EQ(mesh.version(), version + 1);

    host::GameObject* object = host::GameObject::Create("layered");
    object->SetLayer(31);
    object->SetLayer(32);
    object->SetLayer(-1);
    // Layers 32 and -1 are refused with an error apiece and leave 31 in place; a copy of the
    // object takes the layer with it.
    EXPECT_EQ(object->layer(), 31);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
    EXPECT_EQ(host::GameObject::Instantiate(*object)->layer(), 31);
}

} // namespace
