/*
 * Follows a posted screen request to where it ends up: with the installed server if there is one,
 * otherwise in a bounded record that drops its oldest entry. Server and record outlive a single
 * test, so the fixture clears both before and after each one. The last test stands apart and
 * checks the texts that scene ids map to in landscape and portrait.
 */
#include "model/SceneID.h"
#include "model/ScreenRequests.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ScreenRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScreenRequests::SetServer(nullptr);
        ScreenRequests::HardReset();
    }
    // Runs the same clearing again, so no pointer to a test's local server stays installed.
    void TearDown() override { SetUp(); }
};

struct Collector : ScreenRequestServer {
    // Keeps a copy, so the request can be examined after the post has returned.
    void Serve(const ScreenRequestVariant& request) override { served.push_back(request); }
    std::vector<ScreenRequestVariant> served;
};

TEST_F(ScreenRequestsTest, WithoutAServerTheLatestRequestsAreRecorded)
{
    // Three warnings too many plus the save notice make four over the limit: texts "0" to "3" are
    // dropped and "4" becomes the oldest.
    for (size_t i = 0; i < ScreenRequests::MaxRecorded + 3; ++i)
        ScreenRequests::Post(ScreenRequest::Warning{"t", std::to_string(i)});
    ScreenRequests::Post(ScreenRequest::NotifiedSave{});

    ASSERT_EQ(ScreenRequests::Recorded().size(), ScreenRequests::MaxRecorded);
    const auto warnings = ScreenRequests::RecordedOf<ScreenRequest::Warning>();
    EXPECT_EQ(warnings.front().text, "4") << "the oldest are dropped first";
    EXPECT_EQ(warnings.back().text, std::to_string(ScreenRequests::MaxRecorded + 2));
    EXPECT_EQ(ScreenRequests::RecordedOf<ScreenRequest::NotifiedSave>().size(), 1u);
    // Recording a save notice without a server does not mark one as pending.
    EXPECT_FALSE(ScreenRequests::NotifiedSavePending());
    EXPECT_FALSE(ScreenRequests::CalendarStripActive());
}

TEST_F(ScreenRequestsTest, AnInstalledServerGetsEveryRequestAndNothingIsRecorded)
{
    Collector screens;
    ScreenRequests::SetServer(&screens);
    ScreenRequests::Post(ScreenRequest::LoadScene{SceneID::MatchDay});
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Fixtures, false});

    ASSERT_EQ(screens.served.size(), 2u);
    // std::get throws on another request type, so this checks type and order as well as the scene.
    EXPECT_EQ(std::get<ScreenRequest::LoadScene>(screens.served[0]).scene, SceneID::MatchDay);
    EXPECT_EQ(std::get<ScreenRequest::ShowPanel>(screens.served[1]).panel, ScreenRequest::Panel::Fixtures);
    EXPECT_TRUE(ScreenRequests::Recorded().empty());
}

TEST(SceneNames, EachSceneIdNamesItsSceneAndPortraitTwin)
{
    struct Case {
        SceneID id;
        const char* landscape;
        const char* portrait;
    };
    // Scenes without a portrait version repeat the landscape name; the others add " Port".
    const Case cases[] = {
        {SceneID::Startup, "Startup", "Startup"},
        {SceneID::UserCreation, "User Creation", "User Creation"},
        {SceneID::Loading, "Loading", "Loading"},
        {SceneID::Hub, "Game Hub", "Game Hub Port"},
        {SceneID::Unemployment, "Unemployment", "Unemployment Port"},
        {SceneID::MatchDay, "Match Day", "Match Day Port"},
        {SceneID::PostMatch, "Post Match", "Post Match Port"},
        {SceneID::Stadium, "Stadium", "Stadium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape);
        EXPECT_EQ(SceneName(c.id, true), c.landscape);
        EXPECT_EQ(SceneName(c.id, false), c.portrait);
        EXPECT_TRUE(IsScene(c.landscape, c.id));
        EXPECT_TRUE(IsScene(c.portrait, c.id));
    }
    EXPECT_EQ(SceneName(SceneID::PostLogin), "") << "PostLogin names no scene";
    // An id without a name must not match an empty scene name, although the two texts are equal.
    EXPECT_FALSE(IsScene("", SceneID::PostLogin));
    EXPECT_FALSE(IsScene("Game Hub", SceneID::MatchDay));
    EXPECT_EQ(SceneName(static_cast<SceneID>(42)), "");
}

} // namespace
