/*
 * Checks how the trophy catalogue picks a picture and its shadow for a country, a competition kind
 * and a tier, and that only one catalogue is in force at a time. Some tests fill the lists with
 * small named sprites, so that a result is recognised by name; others have the catalogue draw its
 * own. SetTrophy then writes to the image and shadow widgets made in SetUp, and the tests read
 * those back.
 */
#include "support/HostFixture.h"

#include "host/ui/Image.h"
#include "ui/trophies/TrophyArt.h"
#include "ui/trophies/TrophyManager.h"

namespace {

// The pixels don't matter here: the sprite is a blank 4x4 carrier for a name that the tests can
// compare.
std::shared_ptr<host::Sprite> Named(const std::string& name)
{
    auto texture = std::make_shared<host::Texture>(4, 4);
    return std::make_shared<host::Sprite>(texture, host::Rect(0, 0, 4, 4), host::SpriteBorder{}, name);
}

class TrophyManagerTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The drawn art is shared by all the tests of the process, so it is cleared both before
        // and after each one.
        TrophyArt::Clear();
        manager = host::GameObject::Create("Trophies")->AddComponent<TrophyManager>();
        host::GameObject* widgets = host::GameObject::Create("Widgets");
        image = widgets->AddComponent<host::Image>();
        shadow = host::GameObject::Create("Shadow", widgets)->AddComponent<host::Image>();
    }
    void TearDown() override
    {
        TrophyArt::Clear();
        HostFixture::TearDown();
    }

    TrophyManager* manager = nullptr;
    host::Image* image = nullptr;
    host::Image* shadow = nullptr;
};

TEST_F(TrophyManagerTest, TheFirstPlacedCatalogueStaysTheOneInstance)
{
    EXPECT_EQ(TrophyManager::Instance.Get(), manager);
    host::GameObject* second = host::GameObject::Create("More trophies");
    second->AddComponent<TrophyManager>();
    // The second catalogue is looked for after a step, by which time its whole object must be gone
    // and not just the component.
    host::App::Step();
    EXPECT_EQ(TrophyManager::Instance.Get(), manager);
    EXPECT_EQ(host::GameObject::Find("More trophies"), nullptr);

    // Once the catalogue has gone with its scene, the next one placed takes over.
    host::Object::DestroyImmediate(manager->gameObject());
    TrophyManager* next = host::GameObject::Create("Next")->AddComponent<TrophyManager>();
    EXPECT_EQ(TrophyManager::Instance.Get(), next);
}

TEST_F(TrophyManagerTest, TheCountryKindAndTierPickTheTrophy)
{
    // Tiers count from 1, so tier 3 of the English leagues is the third entry, EL3. Country::Max
    // reads the world list for a league and for a cup alike. No trophy is expected for tier 0, a
    // tier past the end of its list, or a country whose list this test leaves unfilled.
    manager->_worldTrophies = {Named("World1"), Named("World2")};
    manager->_englandLeagueTrophies = {Named("EL1"), Named("EL2"), Named("EL3")};
    manager->_englandCupTrophies = {Named("EC1")};
    manager->_USCupTrophies = {Named("UC1")};
    const struct {
        Country country;
        bool league;
        int tier;
        const char* expected; // empty: no trophy
    } cases[] = {
        {Country::Max, true, 2, "World2"},       {Country::Max, false, 1, "World1"},
        {Country::England, true, 3, "EL3"},      {Country::England, false, 1, "EC1"},
        {Country::US, false, 1, "UC1"},          {Country::England, false, 2, ""},
        {Country::England, true, 0, ""},         {Country::Max, true, 3, ""},
        {Country::Wales, true, 1, ""},           {Country::Spain, true, 1, ""},
    };
    const auto untouched = Named("Before");
    for (const auto& c : cases) {
        // A fresh picture goes in before each case, so a null sprite afterwards can only come from
        // the call. The shadow is compared by pointer: when no trophy is found the image is
        // emptied but the shadow keeps what it had.
        image->SetSprite(Named("Old"));
        shadow->SetSprite(untouched);
        manager->SetTrophy(c.country, c.league, c.tier, *image, shadow);
        const std::string what = std::to_string(static_cast<int>(c.country)) + (c.league ? " league " : " cup ") +
                                 std::to_string(c.tier);
        if (*c.expected == '\0') {
            EXPECT_EQ(image->sprite(), nullptr) << what;
            EXPECT_EQ(shadow->sprite(), untouched) << what;
        } else {
            // Stops the test here, since the next line reads through the sprite.
            ASSERT_NE(image->sprite(), nullptr) << what;
            EXPECT_EQ(image->sprite()->Name(), c.expected) << what;
        }
    }
}

TEST_F(TrophyManagerTest, TheShadowIsTheTrophysOwnOrNoneWithALog)
{
    manager->UseDrawnTrophies(32);
    // The shadow is found through the trophy's name: EnglandCup4 leads to
    // TrophyShadows/EnglandCup4Shadow.
    manager->SetTrophy(Country::England, false, 4, *image, shadow);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->Name(), "EnglandCup4");
    ASSERT_NE(shadow->sprite(), nullptr);
    EXPECT_EQ(shadow->sprite()->Name(), "TrophyShadows/EnglandCup4Shadow");

    // Without a shadow widget only the trophy changes.
    manager->SetTrophy(Country::Max, true, 1, *image, nullptr);
    EXPECT_EQ(image->sprite()->Name(), "World1");

    // A trophy the game did not draw has no shadow resource.
    manager->_spainCupTrophies = {Named("Stray")};
    host::Log::ResetCounts();
    manager->SetTrophy(Country::Spain, false, 1, *image, shadow);
    EXPECT_EQ(image->sprite()->Name(), "Stray");
    // The widget still held the English cup's shadow from the first call. It must be emptied, or
    // the new trophy would stand over another one's shadow.
    EXPECT_EQ(shadow->sprite(), nullptr);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Warning), "Cannot find shadow file TrophyShadows/StrayShadow");
}

TEST_F(TrophyManagerTest, DrawnTrophiesCoverEveryLeagueAndCupTier)
{
    manager->UseDrawnTrophies(32);
    // A size here is the highest tier that SetTrophy can serve, so the English leagues go up to
    // tier 7 and the English cups to tier 4.
    EXPECT_EQ(manager->_worldTrophies.size(), static_cast<size_t>(TrophyManager::WorldTrophyCount));
    EXPECT_EQ(manager->_englandLeagueTrophies.size(), 7u);
    EXPECT_EQ(manager->_englandCupTrophies.size(), 4u);
    EXPECT_EQ(manager->_scotlandLeagueTrophies.size(), 3u);
    EXPECT_EQ(manager->_USCupTrophies.size(), 1u);

    // Each picture is drawn: metal at the plinth's centre, and a translucent shadow on the floor.
    const host::Sprite& trophy = *manager->_germanyLeagueTrophies[0];
    // Nearly opaque at the plinth and nearly clear in the corner, which shows that a shape was
    // drawn on a see-through background and the picture was not simply filled.
    EXPECT_GT(trophy.GetTexture()->GetPixel(16, 25).a, 0.9f);
    EXPECT_LT(trophy.GetTexture()->GetPixel(1, 1).a, 0.01f);
    // Loaded by the same path that SetTrophy builds from the name, and only after UseDrawnTrophies
    // has made it.
    const auto shade = TrophyArt::LoadShadow("TrophyShadows/GermanyLeague1Shadow");
    ASSERT_NE(shade, nullptr);
    const float alpha = shade->GetTexture()->GetPixel(18, 28).a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.6f);
}

} // namespace
