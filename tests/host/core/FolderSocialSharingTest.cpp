/*
 * Posts shares to a folder-backed sharing client, then reads back the JSON files it leaves to see
 * what was kept. The outcome of each post comes through a callback that appends to one vector, so
 * the tests compare both that vector and the folder under the fixture's data folder.
 */
#include "host/core/Files.h"
#include "host/core/SocialSharing.h"

#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Network = host::SocialSharing::Network;

class FolderSocialSharingTest : public HostFixture {
protected:
    std::string Folder() const { return DataFolder() + "/shared"; }

    nlohmann::json Read(const std::string& name) const
    {
        return nlohmann::json::parse(host::Files::ReadText(Folder() + "/" + name));
    }

    std::vector<std::string> answers;
    host::SocialSharing::Answer Note()
    {
        // Captures the fixture itself, so the returned callback may be used only while the test is
        // alive.
        return [this](bool shared, const std::string& error) { answers.push_back(shared ? "shared" : "failed: " + error); };
    }
};

// Each share is kept as its own file; the frame beside it only when the host could capture one.
TEST_F(FolderSocialSharingTest, EachShareIsKeptWithTheFrameWhenOneWasDrawn)
{
    bool drawn = true;
    // Stands in for the frame capture. It holds the flag by reference, so clearing the flag later
    // changes what this same client gets.
    host::FolderSocialSharing sharing(Folder(), [&](const std::string& path) {
        if (drawn) host::Files::WriteText(path, "png");
        return drawn;
    });
    ASSERT_TRUE(sharing.Available());
    EXPECT_TRUE(sharing.Post({Network::ShortMessage, "Socialshare", "https://example.org/", false}, Note()));
    EXPECT_TRUE(sharing.Post({Network::Photo, "HEADLINE", "", true}, Note()));
    drawn = false;
    // Asks for an image just as the second share does; only the capture's false differs, and the
    // share still succeeds.
    EXPECT_TRUE(sharing.Post({Network::Social, "", "", true}, Note()));

    EXPECT_EQ(answers, (std::vector<std::string>{"shared", "shared", "shared"}));
    const nlohmann::json first = Read("share-1.json");
    EXPECT_EQ(first["network"], "short-message");
    EXPECT_EQ(first["text"], "Socialshare");
    EXPECT_EQ(first["link"], "https://example.org/");
    EXPECT_FALSE(first.contains("image"));
    EXPECT_EQ(Read("share-2.json")["image"], "share-2.png");
    EXPECT_TRUE(host::Files::FileExists(Folder() + "/share-2.png"));
    EXPECT_EQ(Read("share-3.json")["network"], "social");
    EXPECT_FALSE(Read("share-3.json").contains("image")) << "headless: no frame to capture";
}

// A folder that cannot be written is the client's failure, in its own words; nothing is claimed.
TEST_F(FolderSocialSharingTest, AFolderThatCannotBeWrittenFailsTheShare)
{
    // A plain file takes the path, so no folder can be made there.
    host::Files::WriteText(DataFolder() + "/taken", "a file where the folder should be");
    host::FolderSocialSharing sharing(DataFolder() + "/taken", nullptr);
    // Post still returns true here; the failure arrives through the answer.
    EXPECT_TRUE(sharing.Post({Network::Social, "text", "", false}, Note()));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].rfind("failed: ", 0), 0u);
    // Note adds the prefix itself, so only a longer text proves that the client gave a reason.
    EXPECT_GT(answers[0].size(), std::string("failed: ").size());
}

} // namespace
