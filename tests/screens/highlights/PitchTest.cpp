/*
 * Checks how Pitch builds its grass, line and stadium meshes from files on disk. Each test writes
 * a full set of small artwork through PackedArt, calls Pitch::Create with a weather, a pattern and
 * a home colour, and then reads the results from Pitch's static members. Because those members
 * outlive a test, the fixture clears them before the host is torn down. The artwork is made so
 * that the texture or element chosen can be told from a width or a coordinate.
 */
#include "PackedArt.h"

#include "host/ui/Material.h"
#include "host/ui/MeshRenderer.h"
#include "match/ZBLData.h"
#include "screens/highlights/Pitch.h"
#include "screens/highlights/QrpMesh.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PitchTest : public HostFixture {
protected:
    void TearDown() override
    {
        // The meshes are static and would otherwise carry over into the next test, so they go
        // while the host fixture is still up.
        Pitch::Destroy();
        Pitch::pPitchMesh.reset();
        Pitch::pLinesMesh.reset();
        HostFixture::TearDown();
    }

    // Every texture the pitch may ask for, each told apart by its width; a stadium page of
    // `stadiumElements` elements with two crowd quads, one of each kind, and a seat.
    void WriteArt(PackedArt& art, int stadiumElements)
    {
        const char* names[] = {"ZBL/Grass_SquarePhotoB44", "ZBL/Grass_SquarePhotSnow2", "ZBL/SQUARES", "ZBL/HORIZ",
                               "ZBL/CIRCLES", "ZBL/SNOW2", "ZBL/LINE"};
        // Widths run from 10 for the first name to 16 for the last, so a check for width 13 means
        // ZBL/HORIZ and 16 means ZBL/LINE.
        for (int i = 0; i < 7; ++i) art.Image(names[i], 10 + i, 2, {200, 200, 200, 255});
        art.Image("ZBL/STAD/Image", 64, 64, {255, 0, 0, 255});
        std::vector<PackedArt::Element> elements;
        for (int i = 0; i < stadiumElements; ++i)
            elements.push_back({0, 0, 4, 4, i / 16.0f, (i + 1) / 16.0f, 0, 4});
        art.Elements("ZBL/STAD", elements);
        std::vector<uint8_t> stad;
        PackedArt::Put(stad, 3, 4);
        // The elements differ per quad, and the third coordinate is ten times the element, so each
        // quad can be recognised after loading: 50, 40 and 30 in file order.
        for (int element : {5, 4, 3}) {
            PackedArt::Put(stad, 0, 4);
            PackedArt::Put(stad, 0, 4);
            PackedArt::Put(stad, static_cast<uint32_t>(element), 4);
            for (int k = 0; k < 4; ++k) {
                PackedArt::PutFloat(stad, 160.0f + k);
                PackedArt::PutFloat(stad, 0);
                PackedArt::PutFloat(stad, 10.0f * element);
                PackedArt::Put(stad, 0xFFFFFFFFu, 4);
            }
            stad.resize(stad.size() + 20);
        }
        art.Write("ZBL/STAD/Stad.bin", stad);
        // Two triangles of a line quad and one naming a vertex the file lacks.
        std::vector<uint8_t> lines;
        PackedArt::Put(lines, 4, 2);
        for (int v = 0; v < 4; ++v)
            for (float f : {855.0f, 100.0f * v, 0.0f, 0.5f, 0.5f}) PackedArt::PutFloat(lines, f);
        PackedArt::Put(lines, 9, 2);
        // With four vertices the valid indices are 0 to 3. The 7 spoils only the last triangle, so
        // the loader has to drop that one and keep the two before it.
        for (int index : {0, 1, 2, 2, 3, 0, 0, 1, 7}) PackedArt::Put(lines, static_cast<uint32_t>(index), 2);
        art.Write("ZBL/Lines.bin", lines);
    }

    host::Material& PitchMaterial() const { return *Pitch::pPitchMesh->mr()->material(); }
};

TEST_F(PitchTest, TheGrassPatternAndTintFollowTheWeather)
{
    PackedArt art("pitch-weather");
    WriteArt(art, 9);
    struct Case {
        ZBLData::EWeather weather;
        ZBLData::EPitch pattern;
        int grassWidth, patternWidth;
        host::Color tint;
    };
    // The last row asks for circles in snow and still expects width 15, the snow pattern, instead
    // of 14: snow overrides the chosen pattern as well as the grass.
    const Case cases[] = {
        {ZBLData::EWeather::Fine, ZBLData::EPitch::Squares, 10, 12, {0.94f, 1, 0.5f, 1}},
        {ZBLData::EWeather::Rain, ZBLData::EPitch::Lines, 10, 13, {0.6f, 1, 0.6f, 1}},
        {ZBLData::EWeather::Fine, ZBLData::EPitch::Circles, 10, 14, {0.94f, 1, 0.5f, 1}},
        {ZBLData::EWeather::Snow, ZBLData::EPitch::Circles, 11, 15, {0.85f, 1, 0.85f, 1}},
    };
    for (const Case& c : cases) {
        // Create is called again without Destroy, and the static mesh then has to show the new
        // weather. The material is fetched afresh each time for that reason, and the checks after
        // the loop see the snow pitch.
        Pitch::Create(9, static_cast<int>(c.weather), static_cast<int>(c.pattern), {0, 0, 255, 255});
        host::Material& material = PitchMaterial();
        EXPECT_EQ(material.shader(), host::Material::Shader::Pitch);
        EXPECT_EQ(material.GetTexture("_MainTex")->Width(), c.grassWidth);
        EXPECT_EQ(material.GetTexture("_ColourTex")->Width(), c.patternWidth);
        EXPECT_EQ(material.GetColor("_BaseColour"), c.tint);
        EXPECT_EQ(Pitch::pPitchMesh->go()->name(), "PITCH");
        EXPECT_EQ(Pitch::pPitchMesh->go()->layer(), 9);
    }
    const host::Mesh& grass = Pitch::pPitchMesh->mr()->mesh();
    EXPECT_EQ(grass.uv(0)[2], (host::Vector2{13, -18}));
    EXPECT_EQ(grass.vertices()[0], (host::Vector3{-1125, 1584, 0}));
    // The lines keep their two whole triangles; the third is refused.
    EXPECT_EQ(Pitch::pLinesMesh->mr()->mesh().triangles().size(), 6u);
    EXPECT_EQ(Pitch::pLinesMesh->go()->parent(), Pitch::pPitchMesh->go());
    EXPECT_EQ(Pitch::pLinesMesh->mr()->material()->GetTexture("_MainTex")->Width(), 16);
}

TEST_F(PitchTest, TheStandsTakeTheHomeColourAndTheCrowdChangesFramesAboutHalfTheTime)
{
    PackedArt art("pitch-stands");
    WriteArt(art, 9);
    Pitch::Create(9, 0, 0, {0, 0, 255, 255});
    ASSERT_TRUE(Pitch::pStadUMesh);
    QrpMesh& stadium = *Pitch::pStadUMesh;
    EXPECT_EQ(stadium.go()->name(), "Stadium");
    EXPECT_EQ(stadium.iAnim58Count, 1);
    EXPECT_EQ(stadium.iAnim74Count, 1);
    // Vertex 4 opens the second quad, that of element 4. Its stored x of 160 becomes 1200 and its
    // stored third coordinate of 40 becomes a height of 300, both by the factor 7.5.
    EXPECT_EQ(stadium.verts[4], (host::Vector3{7.5f * 160, 7.5f * 40, 0}));
    EXPECT_EQ(stadium.mr()->mesh().triangles().size(), 18u);
    // Element 3's pixels (the first four columns past 3/16 of the width) turned blue; element 2's not.
    const std::vector<host::Color32> pixels = Pitch::pStadiumSP.tex->GetPixels32();
    // Pixel rows count from the bottom, so row 63 is the top one of this 64-row image, where the
    // elements lie. Element 3 starts at column 3/16 * 64 = 12 and element 2 at column 8.
    const auto top = [&pixels](int x) { return pixels[static_cast<size_t>(63 * 64 + x)]; };
    EXPECT_EQ(top(12), (host::Color32{1, 1, 255, 255}));
    EXPECT_EQ(top(8), (host::Color32{255, 0, 0, 255}));

    int eights = 0;
    const SpritePageElement& eight = Pitch::pStadiumSP.GetElement(8);
    // A fixed seed gives the same 400 draws on every run. Even odds would give about 200 frames of
    // element 8, with a standard deviation of 10, so the limits of 150 and 250 leave wide room.
    // The exact float comparison holds because sixteenths have no rounding.
    host::RandomGenerator random(54);
    for (int i = 0; i < 400; ++i) {
        stadium.DoSimpleAnim(Pitch::pStadiumSP, random);
        const host::Vector2 uv = stadium.mr()->mesh().uv(0)[0];
        eights += uv.x == eight.fU0;
        EXPECT_TRUE(uv.x == eight.fU0 || uv.x == Pitch::pStadiumSP.GetElement(5).fU0);
    }
    EXPECT_GT(eights, 150);
    EXPECT_LT(eights, 250);
}

TEST_F(PitchTest, AStadiumPageOfUnderNineElementsDrawsNoStands)
{
    PackedArt art("pitch-short-stadium");
    // Eight elements end at index 7, while the crowd's second frame is element 8. The stands are
    // left out as a whole, but the grass is still made.
    WriteArt(art, 8);
    Pitch::Create(9, 0, 0, {0, 0, 255, 255});
    EXPECT_FALSE(Pitch::pStadUMesh);
    EXPECT_TRUE(Pitch::pPitchMesh);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
}

} // namespace
