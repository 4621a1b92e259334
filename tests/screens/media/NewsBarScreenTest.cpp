// The hub's bar with the week's moves scrolling through it, in both layouts.
#include "ui/QueuedHubWorld.h"

#include "support/GoldenImage.h"

#include "host/sdl/SdlRenderBackend.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "media/NewsBarNews.h"
#include "ui/hub/NewsBar.h"

#include <filesystem>

namespace {

// Adds only a clean-up to the hub world, because the transfer history is global and outlives a
// single test.
class NewsBarScreenTest : public QueuedHubWorld {
protected:
    void TearDown() override
    {
        // Without this, the moves recorded here would turn up in the news of whichever test ran
        // next in the same process.
        TransferMarket::ClearGlobalTransferHistory();
        QueuedHubWorld::TearDown();
    }
};

TEST_P(NewsBarScreenTest, TheHubsBarScrollsTheWeeksMovesAndMatchesItsStoredImage)
{
    host::SoftwareRenderBackend backend(landscape ? 960 : 540, landscape ? 540 : 960);
    ASSERT_TRUE(backend.IsValid());
    // The renderer goes in before the scene is built, and comes out again below before this local
    // object is destroyed.
    host::UiSystem::Install(&backend);
    mine->_clubName = "Harbour Town";
    rivalA->_clubName = "Quayside Albion";
    rivalB->_clubName = "Millbrook";
    // Each player is added to the club that his record names last, so the squads agree with the
    // moves told in the news.
    Player& sold = AddPlayer(rivalA);
    sold._playerName = "J.Marlow";
    Player& freeMove = AddPlayer(mine);
    freeMove._playerName = "T.Okafor";
    // Two kinds of move are recorded before the hub is built: one today for 2500000, and one two
    // days earlier for a fee of 0. Both must reach the bar.
    TransferMarket::AddToGlobalTransferHistory(sold, today, mine, rivalA, 2500000);
    TransferMarket::AddToGlobalTransferHistory(freeMove, today.AddDays(-2), rivalB, mine, 0);
    BuildHubScene();
    NewsBar* bar = home->newsBar;
    ASSERT_NE(bar, nullptr);
    // Three seconds: the first move well across.
    host::App::RunFrames(180);
    // Stops the test on a wrong count, which also protects the read of the first string below.
    ASSERT_EQ(bar->newsText.size(), 2u);
    EXPECT_EQ(bar->newsText, NewsBarNews::GetTransferNews());
    // Each string enters at the bar's right edge as laid out, not where the edge was before the layout.
    const float width = bar->gameObject()->GetComponent<host::RectTransform>()->rect().width;
    EXPECT_FLOAT_EQ(*bar->startPos, width);
    const host::Text* first = bar->textFields[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), bar->newsText[0]);
    // Strings travel from x = width towards 0, so a value strictly between the two means this one
    // has started and not yet crossed.
    const float x = first->gameObject()->GetComponent<host::RectTransform>()->anchoredPosition().x;
    EXPECT_GT(x, 0.0f) << "the first move is still crossing the bar";
    EXPECT_LT(x, width);
    // The picture holds moving text, so it depends on the exact 180 frames run above; another
    // count would shift the string.
    golden::ExpectMatchesGolden(backend, std::filesystem::path(__FILE__).parent_path() / "golden",
                                std::string("news-bar-transfers-") + (landscape ? "landscape" : "portrait") + ".png");
    host::UiSystem::Uninstall();
    host::TextTextureCache::Clear();
    host::ProceduralArt::Clear();
}

// The layout name becomes the test's suffix, with false for Landscape and true for Portrait.
INSTANTIATE_TEST_SUITE_P(Layouts, NewsBarScreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
