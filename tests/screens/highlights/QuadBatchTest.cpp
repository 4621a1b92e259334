/*
 * Checks the batch that packs many quads into one mesh. Quad_Create hands a group a fixed run of
 * vertices, four per layer, and the writers fill positions, coordinates and colours inside that
 * run. For each frame, groups are queued with a sort key, and only then do sorting, adding indices
 * and applying put them in the mesh. Draw order therefore comes from the keys and not from the
 * order of creation, and a group that is not queued keeps its vertices but is not drawn.
 */
#include "host/ui/MeshRenderer.h"
#include "screens/highlights/QuadBatch.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using host::Vector3;

class QuadBatchTest : public HostFixture {
protected:
    // The first vertex of each layer, in the order the frame's indices draw them.
    std::vector<int> DrawnGroups() const
    {
        std::vector<int> firsts;
        const std::vector<int32_t>& tri = batch->mr()->mesh().triangles();
        // A quad has six indices, so every sixth one opens a new quad. Integer division by 4 and
        // multiplying back rounds it down to the quad's first vertex: 6 would give 4.
        for (size_t i = 0; i < tri.size(); i += 6) firsts.push_back(tri[i] / 4 * 4);
        return firsts;
    }

    void Frame()
    {
        // The order matters: the indices are added in the order the sort leaves, and Apply hands
        // the finished arrays to the mesh. The queue lasts one frame, so a group must be queued
        // again to be drawn again.
        batch->Batch_SortList();
        batch->Batch_AddSorted();
        batch->Apply();
    }

    void SetUp() override
    {
        HostFixture::SetUp();
        // The capacity of 8 counts quads, which makes 32 vertices, and 9 is the layer of the
        // batch's object.
        batch = std::make_unique<QuadBatch>(8, 9);
    }

    std::unique_ptr<QuadBatch> batch;
};

TEST_F(QuadBatchTest, GroupsAreDrawnByAscendingKeyAndOnlyWhenQueuedThatFrame)
{
    TQuadEle a, b, c;
    batch->Quad_Create(a, 1);
    batch->Quad_Create(b, 2);
    batch->Quad_Create(c, 1);
    EXPECT_EQ(batch->go()->name(), "QUAD BATCH");
    EXPECT_EQ(batch->go()->layer(), 9);
    EXPECT_EQ(batch->mr()->material()->renderQueue(), 3001);
    // The group a holds vertices 0 to 3, b with its two layers 4 to 11, and c 12 to 15.
    EXPECT_EQ(batch->iVertsUsed(), 16);
    EXPECT_EQ(b.indices, (std::vector<int32_t>{4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));

    // The second pass swaps the order of queueing but keeps each group's key, so the same picture
    // shows that only the keys count.
    for (bool reversed : {false, true}) {
        batch->Quad_AddToSorted(reversed ? b : a, reversed ? -5 : 3);
        batch->Quad_AddToSorted(reversed ? a : b, reversed ? 3 : -5);
        Frame();
        // b's two layers, then a; c is not queued.
        EXPECT_EQ(DrawnGroups(), (std::vector<int>{4, 8, 0})) << reversed;
    }
    // A frame that queues fewer draws only those, with the layers the group draws now.
    b.iLayers = 1;
    // The layer count may drop below the number created. The group then draws just its first
    // layer, six indices from vertex 4, and keeps the rest of its run.
    batch->Quad_AddToSorted(b, 0);
    Frame();
    EXPECT_EQ(batch->iIndicesUsed(), 6);
    EXPECT_EQ(DrawnGroups(), (std::vector<int>{4}));
    // Every vertex colour starts opaque white and the mesh carries the whole arrays.
    EXPECT_EQ(batch->mr()->mesh().colors()[15], (host::Color32{255, 255, 255, 255}));
    EXPECT_EQ(batch->mr()->mesh().vertices().size(), 32u);
}

TEST_F(QuadBatchTest, GroupsPastTheCapacityAndLayersPastAGroupAreRefused)
{
    TQuadEle big, over;
    batch->Quad_Create(big, 7);
    // One quad is left after the first seven. A group of two does not get part of its wish: it is
    // refused whole, and no vertices are used up.
    batch->Quad_Create(over, 2);
    EXPECT_EQ(over.iLayersCreated, 0);
    EXPECT_EQ(batch->iVertsUsed(), 28);
    SpritePageElement e;
    batch->SetQuadVerts(over, 0, Vector3(), e);
    batch->SetQuadVerts(big, 28, Vector3(), e);
    batch->SetQuadEleColours(big, 24, {1, 1, 1, 1}, 2);
    // One error comes from the refused creation and three from writes outside a group: one to a
    // group without layers, one at vertex 28 when big ends at 27, and one whose first layer at 24
    // fits but whose second would cover 28 to 31.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 4);
    batch->Quad_AddToSorted(over, 0);
    Frame();
    EXPECT_EQ(batch->iIndicesUsed(), 0);
}

TEST_F(QuadBatchTest, WritersPlaceTheFourCornersAndCoordinates)
{
    TQuadEle q;
    batch->Quad_Create(q, 2);
    SpritePageElement e{-10, -20, 10, 0, 0.25f, 0.5f, 0.75f, 0.5f, 0};
    const Vector3 at(100, 50, 2);
    const auto corners = [this](int first) {
        std::vector<Vector3> v(batch->vertices().begin() + first, batch->vertices().begin() + first + 4);
        return v;
    };
    struct Case {
        const char* what;
        int first;
        std::function<void()> write;
        std::vector<Vector3> expected;
    };
    // Corners run top left, top right, bottom right, bottom left, and a negative element y points
    // up. At (100, 50), verts2 uses the element as it is, so the top is 50 + 20 = 70, while quad
    // doubles it to 90. In the skewed width and height case the bottom spans 100 - 90 to 100 + 90,
    // and the top is the same span moved right by 25. The first two cases write at vertex 4, the
    // group's second layer.
    const Case cases[] = {
        {"verts", 4, [&] { batch->SetQuadVerts(q, 4, at, e); }, {{93, 66, 2}, {107, 66, 2}, {107, 50, 2}, {93, 50, 2}}},
        {"verts2", 4, [&] { batch->SetQuadVerts2(q, 4, at, e); }, {{90, 70, 2}, {110, 70, 2}, {110, 50, 2}, {90, 50, 2}}},
        {"quad", 0, [&] { batch->SetQuad(q, at, e); }, {{80, 90, 2}, {120, 90, 2}, {120, 50, 2}, {80, 50, 2}}},
        {"skew", 0, [&] { batch->SetQuadVertsSkew(q, 0, at, e, 20); }, {{110, 50, 2}, {130, 50, 2}, {110, 50, 2}, {90, 50, 2}}},
        {"wh skew", 0, [&] { batch->SetQuadVertsWHSkew(q, 0, at, e, 90, 70, 25); }, {{35, 120, 2}, {215, 120, 2}, {190, 50, 2}, {10, 50, 2}}},
        {"rot scale", 0, [&] { batch->SetQuadVertsRotScale(q, 0, at, e, 0.0f, 5.6f); },
         {{94.4f, 55.6f, 2}, {105.6f, 55.6f, 2}, {105.6f, 44.4f, 2}, {94.4f, 44.4f, 2}}},
        {"pos size", 0, [&] { batch->SetQuadPosSize(q, 0, at, 3); }, {{97, 53, 2}, {103, 53, 2}, {103, 47, 2}, {97, 47, 2}}},
        {"special", 0, [&] { batch->SetQuadSpecial(q, 0, at, 2, 12); }, {{98, 50, 2}, {102, 50, 2}, {104, 62, 2}, {104, 62, 2}}},
        {"rect", 0, [&] { batch->SetQuadRect(q, 0, 1, 2, 3, 4, 5); }, {{1, 2, 3}, {4, 2, 3}, {4, 5, 3}, {1, 5, 3}}},
    };
    for (const Case& c : cases) {
        c.write();
        const std::vector<Vector3> got = corners(c.first);
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(got[static_cast<size_t>(k)].x, c.expected[static_cast<size_t>(k)].x, 1e-4) << c.what << " " << k;
            EXPECT_NEAR(got[static_cast<size_t>(k)].y, c.expected[static_cast<size_t>(k)].y, 1e-4) << c.what << " " << k;
            EXPECT_EQ(got[static_cast<size_t>(k)].z, c.expected[static_cast<size_t>(k)].z) << c.what << " " << k;
        }
    }
    batch->SetQuadVerts(q, 0, at, e);
    EXPECT_EQ(batch->uv()[1], (host::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(batch->uv()[3], (host::Vector2{0.25f, 0.5f}));
    // A crop keeps the part of the element: its right half, the lower 70 %.
    batch->SetQuadUVCrop(q, 0, e, 0.5f, 0.3f, 1.0f, 1.0f);
    // U runs from 0.25 to 0.5, so starting halfway gives 0.25 + 0.5 * 0.25 = 0.375. V runs down
    // from 0.75 to 0.5, so skipping the top 30 % gives 0.75 - 0.3 * 0.25 = 0.675.
    EXPECT_FLOAT_EQ(batch->uv()[0].x, 0.375f);
    EXPECT_FLOAT_EQ(batch->uv()[0].y, 0.675f);
    EXPECT_FLOAT_EQ(batch->uv()[2].y, 0.5f);
    batch->SetQuadEleColours(q, 0, {9, 8, 7, 6}, 2);
    batch->SetQuadEleAlpha(q, 4, 168, 1);
    // The colour went to both layers, vertices 0 to 7, and the alpha only to the layer starting at
    // 4. Vertex 3 therefore keeps alpha 6, and vertex 7 changes its alpha alone.
    EXPECT_EQ(batch->cols()[3], (host::Color32{9, 8, 7, 6}));
    EXPECT_EQ(batch->cols()[7], (host::Color32{9, 8, 7, 168}));
}

} // namespace
