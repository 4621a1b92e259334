#include "PackedArt.h"

#include "host/sdl/Texture.h"
#include "screens/highlights/TSpritePage.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

class SpritePageTest : public HostFixture {};

TEST_F(SpritePageTest, ALoadedPageFillsItsRecordsWithinItsCapacityAndTurnsEdgesIntoV)
{
    PackedArt art("sprite-page-load");
    art.Image("ZBL/INGAME/Image", 64, 2048, {1, 2, 3, 255});
    art.SquareElements("ZBL/INGAME", 28);
    TSpritePage page = TSpritePage::Load("ZBL/INGAME", 1440, false);
    ASSERT_TRUE(page.tex);
    EXPECT_EQ(page.iElementCount, 28);
    EXPECT_EQ(page.pEles.size(), 1440u);
    // Edges of 10 and 20 pixels from the top of a 2048-row page.
    const SpritePageElement& e = page.GetElement(1);
    EXPECT_FLOAT_EQ(e.fV0, 1.0f - 10.0f / 2048.0f);
    EXPECT_FLOAT_EQ(e.fV1, 1.0f - 20.0f / 2048.0f);
    EXPECT_EQ(e.iTLY, -10);
    EXPECT_NE(e.uNameHash, 0u);
    // Without a capacity, the file's own count.
    EXPECT_EQ(TSpritePage::Load("ZBL/INGAME", 0, true).pEles.size(), 28u);
    // Past the filled elements there is nothing to read.
    EXPECT_EQ(page.GetElement(28).iBRX, 0);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 1);
}

TEST_F(SpritePageTest, PastingKeepsTheImageTopAtItsOffsetAndDropsRowsPastTheBottom)
{
    PackedArt art("sprite-page-paste");
    art.Image("PAGE/Image", 4, 1024, {0, 0, 0, 0});
    art.SquareElements("PAGE", 2);
    art.SquareElements("LAYER", 3);
    TSpritePage page = TSpritePage::Load("PAGE", 10, false);
    // 300 rows, each row its own number from the top; row 0 of the buffer is the bottom.
    std::vector<host::Color32> image(4 * 300);
    for (int row = 0; row < 300; ++row)
        for (int x = 0; x < 4; ++x) image[static_cast<size_t>(row * 4 + x)] = {static_cast<uint8_t>((299 - row) % 256), 1, 0, 255};
    EXPECT_EQ(page.LoadTo("LAYER", 2, 800, image, 300), 3);
    const std::vector<host::Color32> pixels = page.tex->GetPixels32();
    // Page rows from the top: 800 holds image row 0, 1023 image row 223; above 800 nothing.
    const auto fromTop = [&pixels](int row) { return pixels[static_cast<size_t>((1023 - row) * 4)]; };
    EXPECT_EQ(fromTop(799).a, 0);
    EXPECT_EQ(fromTop(800).r, 0);
    EXPECT_EQ(fromTop(900).r, 100);
    EXPECT_EQ(fromTop(1023).r, 223);
    // The layer's elements are lowered by the offset.
    EXPECT_FLOAT_EQ(page.pEles[2].fV0, 1.0f - 0.0f / 1024.0f - 800.0f / 1024.0f);
    EXPECT_FLOAT_EQ(page.pEles[3].fV1, 1.0f - 20.0f / 1024.0f - 800.0f / 1024.0f);
}

TEST_F(SpritePageTest, PastesOfAnotherWidthAndElementsPastTheCapacityAreRefused)
{
    PackedArt art("sprite-page-refused");
    art.Image("PAGE/Image", 4, 64, {0, 0, 0, 0});
    art.SquareElements("PAGE", 2);
    art.SquareElements("LAYER", 5);
    TSpritePage page = TSpritePage::Load("PAGE", 6, false);
    const std::vector<host::Color32> pixels = page.tex->GetPixels32();
    EXPECT_EQ(page.LoadTo("LAYER", 2, 0, std::vector<host::Color32>(5 * 10, {9, 9, 9, 255}), 10), 0);
    EXPECT_EQ(page.tex->GetPixels32(), pixels);
    // Four of five fit after the two.
    EXPECT_EQ(page.LoadTo("LAYER", 2, 0, std::vector<host::Color32>(4 * 10, {9, 9, 9, 255}), 10), 4);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
    // A missing page has no elements and no texture, logged.
    TSpritePage missing = TSpritePage::Load("NONE", 0, false);
    EXPECT_EQ(missing.iElementCount, 0);
    EXPECT_FALSE(missing.tex);
}

TEST_F(SpritePageTest, KeptImagesAreDecodedOnceAndEachLoadIsACopyOfItsOwn)
{
    PackedArt art("sprite-page-kept");
    art.Image("ART/Image", 4, 4, {10, 20, 30, 255});
    TSpritePage::KeepSources({"ART/Image"});
    // Written anew once kept: what was decoded then is what is read.
    art.Image("ART/Image", 4, 4, {99, 0, 0, 255});
    const std::shared_ptr<const host::Texture> source = TSpritePage::SourceTexture("ART/Image");
    const auto redOf = [](const auto& texture) { return texture ? texture->GetPixels32()[5].r : -1; };
    EXPECT_EQ(redOf(source), 10);
    EXPECT_EQ(TSpritePage::SourceTexture("ART/Image"), source);
    // A load is changed without touching the kept image.
    const std::shared_ptr<host::Texture> own = TSpritePage::LoadTexture("ART/Image");
    EXPECT_EQ(redOf(own), 10);
    if (own) own->SetPixels32(std::vector<host::Color32>(16, {1, 1, 1, 255}));
    EXPECT_EQ(redOf(source), 10);
    EXPECT_EQ(redOf(TSpritePage::LoadTexture("ART/Image")), 10);
    // Kept while any holder is left; then read from the file again.
    TSpritePage::KeepSources({});
    TSpritePage::DropSources();
    EXPECT_EQ(TSpritePage::SourceTexture("ART/Image"), source);
    TSpritePage::DropSources();
    EXPECT_EQ(redOf(TSpritePage::SourceTexture("ART/Image")), 99);
    // An image missing while kept is logged each time it is asked for, never kept as nothing.
    TSpritePage::KeepSources({"NONE/Image"});
    EXPECT_EQ(TSpritePage::SourceTexture("NONE/Image"), nullptr);
    TSpritePage::DropSources();
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), 2);
}

} // namespace
