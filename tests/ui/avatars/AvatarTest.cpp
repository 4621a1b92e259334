/*
 * Checks how packed ids become the sprites, colours and layout of an avatar, and how the manager,
 * club badges, competition badges and drop-down rows choose what they show. The fixture creates
 * the manager first and then one avatar, which the tests redraw through Drawn and inspect through
 * its image members. Expected sprites are taken from the art tables and compared as shared
 * pointers, so a test asks for the very same sprite and not one that looks alike. Several tables
 * of cases run on one object, so a row can see what the row before it left behind.
 */
#include "support/HostFixture.h"

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/Avatar.h"
#include "ui/avatars/AvatarArt.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/avatars/CompetitionDropDown.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/Text.h"
#include "ui/hub/ClubBadge.h"

#include <memory>
#include <string>

namespace {

using Ids = Avatar::Ids;

// Alpha is not compared. The tolerance of 0.001 absorbs float rounding but is smaller than one
// byte step, 1/255 or about 0.004, so neighbouring byte colours still differ.
bool SameColour(host::Color a, host::Color b)
{
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

// An image can be hidden by its own switch or by its object's, so both are read. Inactive parents
// are not noticed.
bool Shows(const host::Image* image) { return image->enabled() && image->gameObject()->activeSelf(); }

class AvatarTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // The manager is created before the avatar, so its instance is in place when the avatar is
        // built.
        art = AvatarManager::CreateInstance();
        avatar = Avatar::Create(host::GameObject::Create("Sheet"), 110.0f);
    }

    // Sends the ids through the packed seed, so packing and unpacking are exercised as well. The
    // same avatar is returned each time, and a later call overwrites what an earlier one drew.
    Avatar* Drawn(const Ids& ids)
    {
        avatar->SetFromSeed(ids.Pack());
        return avatar;
    }

    AvatarManager* art = nullptr;
    Avatar* avatar = nullptr;
};

TEST_F(AvatarTest, EachPartIsDrawnByItsIndexRule)
{
    // The ids are filled in the order gender, age, face, skin colour, hair style, facial hair,
    // hair colour, accessory, clothes. The part is a pointer to member, so one loop can look at a
    // different image for each row.
    struct Case {
        const char* what;
        Ids ids;
        host::Image* Avatar::*part;
        std::shared_ptr<host::Sprite> expected;
    };
    // The expected faces fit sets split in halves by age. For a woman face 12 gives 12 % 8 = 4,
    // plus 8 when older, so 12; for an older man it gives 12 + 16 = 28. Hair wraps by the size of
    // the set: 40 % 32 = 8 for women, while the 64 male styles hold 40 as it is.
    const auto& maleFaces = AvatarArt::Faces(false);
    const auto& femaleFaces = AvatarArt::Faces(true);
    const Case cases[] = {
        {"female face 12, older", {1, 1, 12}, &Avatar::_face, femaleFaces[12]},
        {"female face 12, younger", {1, 0, 12}, &Avatar::_face, femaleFaces[4]},
        {"male face 12, older", {0, 1, 12}, &Avatar::_face, maleFaces[28]},
        {"female hair 40", {1, 0, 0, 0, 40}, &Avatar::_hair, AvatarArt::HairStyles(true)[8]},
        {"male hair 40", {0, 0, 0, 0, 40}, &Avatar::_hair, AvatarArt::HairStyles(false)[40]},
        {"female facial hair", {1, 0, 0, 0, 0, 2}, &Avatar::_facialHair, nullptr},
        {"male facial hair 2", {0, 0, 0, 0, 0, 2}, &Avatar::_facialHair, AvatarArt::FacialHairStyles()[2]},
        {"facial hair 5 is none", {0, 0, 0, 0, 0, 5}, &Avatar::_facialHair, nullptr},
        {"accessory 7 is none", {0, 0, 0, 0, 0, 0, 0, 7}, &Avatar::_accessory, nullptr},
        {"accessory 3", {0, 0, 0, 0, 0, 0, 0, 3}, &Avatar::_accessory, AvatarArt::Accessories()[3]},
        {"female clothes 6", {1, 0, 0, 0, 0, 0, 0, 0, 6}, &Avatar::_clothes, AvatarArt::Clothes(true)[6]},
        {"female head", {1}, &Avatar::_head, AvatarArt::Heads()[1]},
    };
    for (const Case& c : cases) {
        Drawn(c.ids);
        const host::Image* image = avatar->*c.part;
        EXPECT_EQ(image->sprite(), c.expected) << c.what;
        // A part without a sprite must also be switched off, and one switched off by an earlier
        // row must come back on when a later row gives it a sprite.
        EXPECT_EQ(image->enabled(), c.expected != nullptr) << c.what;
    }
}

TEST_F(AvatarTest, ColoursWrapAndTintTheirParts)
{
    Ids ids;
    // There are nine skin and nine hair colours, so 9 % 9 = 0 and 13 % 9 = 4. Facial hair shares
    // the hair's tint, while ordinary clothes stay white and so keep the colours of their sprite.
    ids.skinColor = 9;
    ids.hairColor = 13;
    Drawn(ids);
    EXPECT_TRUE(SameColour(avatar->_head->color(), host::Color::FromBytes(252, 211, 179))) << "skin 9 draws as 0";
    EXPECT_TRUE(SameColour(avatar->_hair->color(), host::Color::FromBytes(161, 108, 13))) << "hair 13 draws as 4";
    EXPECT_TRUE(SameColour(avatar->_facialHair->color(), avatar->_hair->color()));
    EXPECT_TRUE(SameColour(avatar->_clothes->color(), host::Color::White()));
    EXPECT_TRUE(SameColour(AvatarManager::GetSkinColor(-3), host::Color(0, 0, 1, 1))) << "a negative id is blue";
    // 17 % 9 = 8, so both calls must give the last hair colour.
    EXPECT_TRUE(SameColour(AvatarManager::GetHairColor(17), AvatarManager::GetHairColor(8)));
}

TEST_F(AvatarTest, TheHeadIsLaidOutOnlyWhenTheGenderChangesTheSizing)
{
    host::RectTransform* rect = host::RectTransform::Of(avatar->gameObject());
    EXPECT_TRUE(avatar->MaleSizing());
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 147.0f);
    // Going from male to female flips the sizing, so the layout runs and the height goes from 147
    // to 174.
    Drawn({1});
    EXPECT_FALSE(avatar->MaleSizing());
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 174.0f);
    EXPECT_FLOAT_EQ(host::RectTransform::Of(avatar->_face->gameObject())->anchorMin().y, 0.3390805f);
    EXPECT_FLOAT_EQ(avatar->_offsetter->offsetMax().y, 5.6f);

    // Another woman: a layout changed by hand stays, as nothing is laid out again.
    rect->SetSizeDelta({110, 150});
    // The height of 150 set by hand serves as a marker: a fresh layout would put back 174. Age and
    // face change here but the gender does not, so the marker must survive.
    Drawn({1, 1, 3});
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 150.0f);
    // The setter reaches the layout without a new seed, and the flip back to male sizing replaces
    // the marker with 147.
    avatar->SetGender(0);
    EXPECT_TRUE(avatar->MaleSizing());
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 147.0f);
    EXPECT_FLOAT_EQ(avatar->_offsetter->offsetMin().y, 0.0f);
}

TEST_F(AvatarTest, SeedSettersShirtsSilhouetteAndMouth)
{
    // The low 29 bits are all set, which puts ids beyond what can be drawn into the seed. They
    // must come back unchanged: skin colour stays 15 although there are nine colours, because
    // wrapping belongs to drawing and not to storage.
    avatar->SetFromSeed(0x1FFFFFFF);
    EXPECT_EQ(avatar->GetSeed(), 0x1FFFFFFF);
    // GetSeed packs the avatar's current ids, so it follows the setters, while Seed keeps the
    // value last passed to SetFromSeed.
    avatar->SetFace(3);
    avatar->SetClothes(2);
    EXPECT_EQ(Ids::Unpack(avatar->GetSeed()).face, 3);
    EXPECT_EQ(avatar->Seed(), 0x1FFFFFFF) << "the seed last given";
    avatar->SetFace(19);
    EXPECT_EQ(Ids::Unpack(avatar->GetSeed()).skinColor, 15) << "an out-of-range face does not spill";

    const host::Color red = host::Color::FromBytes(200, 0, 0);
    const host::Color blue = host::Color::FromBytes(0, 0, 200);
    // Shirt numbers count from 1, so number 5 uses pattern 5 - 1 = 4. The first colour tints the
    // shirt and the second its pattern.
    avatar->SetPlayerClothes(5, red, blue);
    EXPECT_EQ(avatar->_clothes->sprite(), AvatarArt::PlayerShirts()[2]);
    EXPECT_EQ(avatar->_clothesPattern->sprite(), AvatarArt::PlayerPatterns()[4]);
    EXPECT_TRUE(Shows(avatar->_clothesPattern));
    EXPECT_TRUE(SameColour(avatar->_clothes->color(), red));
    EXPECT_TRUE(SameColour(avatar->_clothesPattern->color(), blue));
    // Number 0 means no pattern, and the colours passed with it are ignored: the shirt stays
    // white.
    avatar->SetPlayerClothes(0, red, blue);
    EXPECT_EQ(avatar->_clothes->sprite(), AvatarArt::PlayerShirts()[0]);
    EXPECT_FALSE(Shows(avatar->_clothesPattern));
    EXPECT_TRUE(SameColour(avatar->_clothes->color(), host::Color::White()));
    // With the colours left out, the shirt falls back to a mid grey.
    avatar->SetPlayerClothes(1);
    EXPECT_TRUE(SameColour(avatar->_clothes->color(), host::Color::FromBytes(128, 128, 128)));

    // The silhouette hides the face and hair and paints the head black.
    avatar->SetNullAvatar();
    EXPECT_FALSE(avatar->_face->enabled());
    EXPECT_FALSE(avatar->_hair->enabled());
    EXPECT_TRUE(SameColour(avatar->_head->color(), host::Color::Black()));

    EXPECT_FALSE(avatar->mouth->enabled());
    avatar->Speak(true);
    EXPECT_TRUE(avatar->mouth->enabled());
    // The member is cleared while the avatar lives on, so the next call shows that Speak accepts
    // an avatar without a mouth.
    avatar->mouth = nullptr;
    avatar->Speak(false);  // without a mouth nothing happens
}

// A face blinks: shut a thirtieth of the time, each seed at its own moment; its eyelids then show
// in the skin colour, laid out with the head; a silhouette never shows them.
TEST_F(AvatarTest, FacesBlinkEachAtItsOwnMoment)
{
    const int32_t seeds[] = {0, 333, 667};
    int shut[3] = {};
    int together = 0;
    // 45 seconds at 60 frames make 2700 frames. A thirtieth of them is 90, and the tolerance of 10
    // allows for blinks cut off at the ends and for rounding to whole frames.
    constexpr int kFrames = 60 * 45;
    for (int frame = 0; frame < kFrames; ++frame) {
        int now = 0;
        for (int k = 0; k < 3; ++k) {
            // EyesShutAt takes the time and seed as arguments, so this part samples it directly
            // and needs no running avatar or clock.
            const bool s = Avatar::EyesShutAt(frame / 60.0, seeds[k]);
            shut[k] += s ? 1 : 0;
            now += s ? 1 : 0;
        }
        // Counts the frames in which at least two of the three seeds have their eyes shut; the
        // expected total is none.
        together += now > 1 ? 1 : 0;
    }
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(shut[k], kFrames / 30, 10) << seeds[k];
    EXPECT_EQ(together, 0);

    Ids ids;
    ids.gender = 1;
    ids.skinColor = 6;
    Drawn(ids);
    EXPECT_FALSE(Shows(avatar->_eyelidLeft));
    bool seenShut = false;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        host::App::Step();
        // The expectation is worked out after the step, from the same clock and seed as the
        // avatar's, so both sides refer to the same moment.
        const bool expected = Avatar::EyesShutAt(host::Time::timeAsDouble, avatar->Seed());
        ASSERT_EQ(Shows(avatar->_eyelidLeft), expected) << "frame " << frame;
        ASSERT_EQ(Shows(avatar->_eyelidRight), expected) << "frame " << frame;
        seenShut = seenShut || expected;
    }
    // Without this check the loop would also pass if no blink fell within its 300 frames, and shut
    // eyes would go untested.
    EXPECT_TRUE(seenShut);
    EXPECT_TRUE(SameColour(avatar->_eyelidLeft->color(), AvatarManager::GetSkinColor(6)));
    EXPECT_FLOAT_EQ(host::RectTransform::Of(avatar->_eyelidRight->gameObject())->anchorMin().x, 0.576f) << "the female layout";

    // The clock runs for as many frames as before, so eyelids that still followed the blink would
    // be caught.
    avatar->SetNullAvatar();
    for (int frame = 0; frame < 60 * 5; ++frame) {
        host::App::Step();
        ASSERT_FALSE(Shows(avatar->_eyelidLeft)) << "frame " << frame;
    }
}

TEST_F(AvatarTest, TheManagersCountsLookUpsAndPreviews)
{
    EXPECT_EQ(art->GetFaceCount(0), 32);
    EXPECT_EQ(art->GetFaceCount(1), 16);
    EXPECT_EQ(art->GetHairCount(0), 64);
    EXPECT_EQ(art->GetHairCount(1), 32);
    EXPECT_EQ(art->GetClothesCount(1), 8);
    EXPECT_EQ(art->GetFacialHairCount(), 6);
    EXPECT_EQ(art->GetAccessoryCount(), 8);
    // Direct look-ups answer an index past the end with null and do not wrap it, unlike the
    // drawing of an avatar.
    EXPECT_EQ(art->GetHead(2), nullptr);
    EXPECT_EQ(art->GetFace(16, 0, 1), nullptr);
    EXPECT_EQ(art->_playerPatterns.size(), 8u);
    EXPECT_EQ(art->GetLogo(), AvatarArt::Logo());

    host::Image* preview = host::GameObject::Create("Preview")->AddComponent<host::Image>();
    // Style 70 lies beyond the 64 male styles, so the preview loses its sprite and is switched
    // off. For a woman the same number wraps to 70 % 32 = 6, and the preview is switched on again.
    art->SetHair(*preview, 70, 0);
    EXPECT_FALSE(preview->enabled());
    EXPECT_EQ(preview->sprite(), nullptr);
    art->SetHair(*preview, 70, 1);
    EXPECT_TRUE(preview->enabled());
    EXPECT_EQ(preview->sprite(), AvatarArt::HairStyles(true)[6]);
    // Switched off by hand first, to show that SetHead swaps the sprite and leaves the switch
    // alone, where SetHair sets both.
    preview->SetEnabled(false);
    art->SetHead(*preview, 0);
    EXPECT_FALSE(preview->enabled()) << "the head preview is not switched on again";
    EXPECT_EQ(preview->sprite(), AvatarArt::Heads()[0]);

    // A second holder goes; the first stays the one.
    host::GameObject::Create("Second")->AddComponent<AvatarManager>();
    // The second manager is looked for after one step, by which time it must have taken its object
    // out of the scene without replacing the instance.
    host::App::Step();
    EXPECT_EQ(AvatarManager::Instance.Get(), art);
    EXPECT_EQ(host::GameObject::Find("Second"), nullptr);
}

TEST_F(AvatarTest, CountryBadgesAndClubBadgeShapes)
{
    host::Image* flag = host::GameObject::Create("Flag")->AddComponent<host::Image>();
    // The index is the flag's place in the art table, and -1 marks a country without a flag, whose
    // image object is switched off. Holland and Netherlands are separate values that share flag 7.
    const struct {
        Country country;
        int index;
    } flags[] = {{Country::Argentina, 0}, {Country::Holland, 7}, {Country::Netherlands, 7}, {Country::US, 13},
                 {Country::Scotland, 10}, {Country::Chile, -1}, {Country::Max, -1}};
    for (const auto& f : flags) {
        art->SetCountryBadge(f.country, *flag);
        EXPECT_EQ(flag->gameObject()->activeSelf(), f.index >= 0) << f.index;
        if (f.index >= 0) {
            EXPECT_EQ(flag->sprite(), AvatarArt::CountryFlags()[static_cast<size_t>(f.index)]);
        }
    }

    const auto& backs = AvatarArt::BadgeBackgrounds();
    const auto& fronts = AvatarArt::BadgeForegrounds();
    // Entry 0 is kept for index 5000, so the other indices share the remaining entries: index %
    // others + 1. Index 0 gives entry 1, others wraps back to entry 1, and others + 3 gives entry
    // 4. Background and foreground use the same entry.
    const int others = static_cast<int>(backs.size()) - 1;
    const struct {
        int32_t index;
        int entry;
    } shapes[] = {{5000, 0}, {0, 1}, {1, 2}, {others, 1}, {others + 3, 4}, {4999, 4999 % others + 1}};
    for (const auto& s : shapes) {
        const auto [back, front] = art->GetClubBadge(s.index);
        EXPECT_EQ(back, backs[static_cast<size_t>(s.entry)]) << s.index;
        EXPECT_EQ(front, fronts[static_cast<size_t>(s.entry)]) << s.index;
    }
}

TEST_F(AvatarTest, ClubBadgesTakeTheClubsShapeAndColours)
{
    DataManager store;
    // The global store is swapped for a local one and put back on the last line. It must be
    // restored before the local store goes out of scope, or the global pointer would dangle for
    // later tests.
    DataManager* previous = DataManager::Instance;
    DataManager::Instance = &store;
    store.CurrentUser = std::make_unique<TRVUser>();
    // The user's badge 9 is set from the start but must have no effect until CustomClub names this
    // club's id.
    store.CurrentUser->_clubBadge = 9;

    host::GameObject* object = host::GameObject::Create("Badge");
    object->AddComponent<host::RectTransform>();
    object->AddComponent<host::Image>();
    ClubBadge* badge = object->AddComponent<ClubBadge>();
    Club club;
    club._clubID = 12;
    // Club colours are hex text in the order red, green, blue, so C1121F becomes 0xC1, 0x12, 0x1F.
    club._color1 = "C1121F";
    club._color2 = "FDF0D5";
    badge->SetBadge(&club);
    EXPECT_EQ(badge->ShownClub(), &club);
    EXPECT_EQ(badge->_badgeBackground->sprite(), art->GetClubBadge(12).first);
    EXPECT_EQ(badge->_badgeForeground->sprite(), art->GetClubBadge(12).second);
    EXPECT_TRUE(SameColour(badge->_badgeBackground->color(), host::Color::FromBytes(0xC1, 0x12, 0x1F)));
    EXPECT_TRUE(SameColour(badge->_badgeForeground->color(), host::Color::FromBytes(0xFD, 0xF0, 0xD5)));

    // A club the user founded wears the badge he chose.
    store.CurrentUser->CustomClub = 12;
    // Same club, set again: its id now equals CustomClub, so shape 9 replaces the shape for id 12.
    badge->SetBadge(&club);
    EXPECT_EQ(badge->_badgeBackground->sprite(), art->GetClubBadge(9).first);

    // No club falls back to the reserved shape 5000 in white and grey, and the club remembered
    // before is dropped.
    badge->SetBadge(nullptr);
    EXPECT_EQ(badge->ShownClub(), nullptr);
    EXPECT_EQ(badge->_badgeBackground->sprite(), art->GetClubBadge(5000).first);
    EXPECT_TRUE(SameColour(badge->_badgeBackground->color(), host::Color::White()));
    EXPECT_TRUE(SameColour(badge->_badgeForeground->color(), host::Color::FromBytes(0xA0, 0xA0, 0xA0)));

    badge->SetBadge(-30, host::Color::White(), host::Color::Black());
    EXPECT_FALSE(badge->_badgeBackground->enabled()) << "no shape, no plain square";
    DataManager::Instance = previous;
}

class CompetitionBadgeTest : public AvatarTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the manager exists before the badge is added.
        AvatarTest::SetUp();
        host::GameObject* object = host::GameObject::Create("Competition");
        object->AddComponent<host::RectTransform>();
        object->AddComponent<host::Image>();
        badge = object->AddComponent<CompetitionBadge>();
    }
    CompetitionBadge* badge = nullptr;
};

TEST_F(CompetitionBadgeTest, TheIdAloneChoosesSpriteAndColours)
{
    const host::Color white = host::Color::White();
    // The rows depend on their order. SS and ABCDEF keep the sprite of the row before, so SS still
    // shows sprite 0 from E_1 and ABCDEF shows sprite 7 from COPA_1; moving a row can change what
    // they expect.
    struct Case {
        const char* id;
        int sprite;  // -1: the badge as it was before
        bool background;
        host::Color back;
        host::Color front;
    };
    const Case cases[] = {
        {"F", 0, true, white, host::Color::FromBytes(255, 0, 0)},
        {"E_1", 0, true, host::Color::FromBytes(230, 0, 49), white},
        {"SS", -1, true, host::Color::FromBytes(230, 0, 49), white},
        {"E_C3", 3, false, host::Color::FromBytes(230, 0, 49), white},
        {"U23", 0, true, host::Color::FromBytes(0, 0, 90), white},
        {"SC1C", 1, true, host::Color::FromBytes(1, 0, 154), white},
        {"S_1", 0, true, host::Color::FromBytes(255, 255, 72), host::Color::FromBytes(204, 44, 43)},
        {"UEFA_2", 6, false, host::Color::FromBytes(255, 255, 72), white},
        {"B_1", 0, true, host::Color::FromBytes(0, 143, 60), host::Color::FromBytes(238, 200, 76)},
        {"X_1", 0, true, host::Color::FromBytes(0, 143, 60), host::Color::FromBytes(238, 200, 76)},
        {"SX1", 0, true, host::Color::FromBytes(0, 143, 60), host::Color::FromBytes(238, 200, 76)},
        {"COPA_1", 7, false, host::Color::FromBytes(0, 143, 60), white},
        {"ABCDEF", -1, false, host::Color::FromBytes(0, 143, 60), white},
    };
    // Starts as null, which is harmless while the first row brings a sprite of its own.
    std::shared_ptr<host::Sprite> before;
    for (const Case& c : cases) {
        badge->SetCompetition(c.id);
        const auto expected = c.sprite < 0 ? before : AvatarArt::CompetitionBadges()[static_cast<size_t>(c.sprite)];
        EXPECT_EQ(badge->_badgeForeground->sprite(), expected) << c.id;
        EXPECT_EQ(badge->_badgeBackground->enabled(), c.background) << c.id;
        // A hidden background has no visible colour, so its colour is checked just for the rows
        // that show it.
        if (c.background) {
            EXPECT_TRUE(SameColour(badge->_badgeBackground->color(), c.back)) << c.id;
        }
        EXPECT_TRUE(SameColour(badge->_badgeForeground->color(), c.front)) << c.id;
        before = badge->_badgeForeground->sprite();
    }
}

TEST_F(CompetitionBadgeTest, DropDownRowsNameTheirCompetitionOrShowTheirOwnText)
{
    host::GameObject* item = host::GameObject::Create("Item");
    item->AddComponent<host::RectTransform>();
    auto* id = host::GameObject::Create("Id", item)->AddComponent<host::Text>();
    auto* label = host::GameObject::Create("Label", item)->AddComponent<host::Text>();
    // The badge becomes a child of the row, so it is cloned along with it and the copy can point
    // to its own badge.
    badge->gameObject()->SetParent(item);
    // The template is inactive before the row component is added, so a copy wakes at
    // SetActive(true), when its option text and references are already in place.
    item->SetActive(false);
    auto* row = item->AddComponent<CompetitionDropDown>();
    row->id = id;
    row->label = label;
    row->badge = badge;

    struct Case {
        const char* option;
        const char* shown;
        bool all;
    };
    const Case cases[] = {{"UEFA_1", "Champions League", false}, {"England", "England", true}, {"F", "Friendly", false}};
    for (const Case& c : cases) {
        // The option is written to the template and reaches the copy by cloning. England is no
        // competition id, so its row shows the text itself, sets allCompetitions and hides the
        // badge.
        id->SetText(c.option);
        host::GameObject* copy = host::ObjectCloner::Instantiate(*item);
        copy->SetActive(true);
        auto* woke = copy->GetComponent<CompetitionDropDown>();
        EXPECT_EQ(woke->label->text(), c.shown) << c.option;
        EXPECT_EQ(woke->allCompetitions, c.all) << c.option;
        EXPECT_EQ(woke->badge->gameObject()->activeSelf(), !c.all) << c.option;
        EXPECT_NE(woke->badge, badge) << "the copy's own badge";
    }
}

} // namespace
