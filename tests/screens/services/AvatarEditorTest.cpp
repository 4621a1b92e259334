/*
 * Tests the avatar editor from opening to Discard or Confirm, for the user, a player and a staff
 * member. The editor works on a preview: tabs, tiles and toggles change only that, Confirm writes
 * its packed ID to the person being edited and raises the event for that kind of person, and
 * Discard drops it. The manager opens the editor, so the fixture puts it in a panel group and runs
 * frames before a test starts. Frames also have to run after opening, changing tab or pressing a
 * button.
 */
#include "ui/HubWorld.h"

#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "screens/services/AvatarOptions_Panel.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "screens/services/UserAvatar.h"
#include "services/Avatar.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/PanelGroup.h"

#include <set>

namespace {

// The values index the editor's _optionsPanels, so their order must match the order of the panels
// there.
enum Tab { Gender, Face, Hair, FacialHair, Accessories, Clothes };

// Skin 2, hair colour 1 and hair style 3 are fixed here, and later tests check for the skin and
// hair style by number. Gender 0 is male and 1 female; age 0 is the young look and 1 the older.
int32_t Seed(int gender, int age, int face, int hair = 3)
{
    Avatar::Ids ids;
    ids.gender = gender;
    ids.age = age;
    ids.face = face;
    ids.hairStyle = hair;
    ids.skinColor = 2;
    ids.hairColor = 1;
    return ids.Pack();
}

class AvatarEditorTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        // The art comes before the screens, and the tests also ask it for the counts and colours
        // they expect.
        art = AvatarManager::CreateInstance();
        MakeScreens();
        editor = CreateAvatar_Panel::Create(screens->gameObject(), true);
        PanelGroup group;
        group.m_groupID = "AvatarEditorPopUp";
        group.m_panels = {editor};
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
        user()._firstName = "Ada";
        user()._lastName = "Lowe";
        user()._nationality = "English";
    }

    void OpenForUser()
    {
        manager->ShowAvatarEditorPopUp();
        host::App::RunFrames(5);
    }

    void OpenTab(Tab tab)
    {
        editor->_optionsPanels[tab]->_panelTab->SetIsOn(true);
        host::App::RunFrames(1);
    }

    // Only for tabs whose panel is a TileOptions_Panel. For another kind the cast gives null,
    // which must not be dereferenced.
    TileOptions_Panel& Tiles(Tab tab) { return *dynamic_cast<TileOptions_Panel*>(editor->_optionsPanels[tab]); }

    // The indices of the tiles shown as chosen.
    std::vector<int> ChosenTiles(Tab tab)
    {
        std::vector<int> chosen;
        for (const AvatarPreviewTile* tile : Tiles(tab).Tiles())
            if (tile->_toggle->isOn()) chosen.push_back(tile->Index());
        return chosen;
    }

    void Press(const char* button)
    {
        host::GameObject::Find(button)->GetComponent<host::Button>()->Press();
        host::App::RunFrames(5);
    }

    const Avatar& Preview() const { return *editor->_avatarPreview; }

    AvatarManager* art = nullptr;
    CreateAvatar_Panel* editor = nullptr;
};

TEST_F(AvatarEditorTest, AFaceTileCarriesTheFaceAndTheLookAndStaysTheChosenTile)
{
    struct Case {
        int gender;
        int tile;
        int face;
        int age;
    };
    // The faces of the young look come first, then the same faces older: 8 a look for a woman, 16
    // for a man. Woman's tile 11 is thus 11 - 8 = face 3 with age 1, and man's tile 31 is 31 - 16
    // = face 15 with age 1, while man's tile 15 is still face 15 with age 0.
    for (const Case c : {Case{1, 11, 3, 1}, Case{0, 16, 0, 1}, Case{0, 15, 15, 0}, Case{1, 7, 7, 0}, Case{0, 31, 15, 1}}) {
        SCOPED_TRACE(std::to_string(c.gender) + "/" + std::to_string(c.tile));
        user()._avatar = Seed(c.gender, 0, 0);
        OpenForUser();
        OpenTab(Face);
        Tiles(Face).Tiles()[static_cast<size_t>(c.tile)]->_toggle->SetIsOn(true);
        EXPECT_EQ(Preview().FaceID(), c.face);
        EXPECT_EQ(Preview().AgeID(), c.age);
        // Drawn again from the preview, as the tab does when it opens.
        Tiles(Face).RefreshTiles();
        // The way back from face and age to a tile must give the same index, as 3 + 8 = 11.
        // Comparing the whole list also catches a second tile left chosen.
        EXPECT_EQ(ChosenTiles(Face), std::vector<int>{c.tile});
        Press("Avatar Editor Discard");
    }
}

TEST_F(AvatarEditorTest, TheTabsCountTheChoicesOfThePreviewsGender)
{
    user()._avatar = Seed(1, 0, 2);
    OpenForUser();
    OpenTab(Face);
    EXPECT_EQ(Tiles(Face).Tiles().size(), 16u);
    OpenTab(FacialHair);
    EXPECT_TRUE(Tiles(FacialHair).Tiles().empty()) << "no facial hair for a woman";
    EXPECT_FALSE(editor->_facialHairToggle->IsInteractable());

    OpenTab(Gender);
    // The change of gender happens in the open editor, so the tabs opened from here on must
    // recount their tiles for a man.
    dynamic_cast<GenderOptions_Panel*>(editor->_optionsPanels[Gender])->_maleToggle->SetIsOn(true);
    EXPECT_EQ(Preview().GenderID(), 0);
    EXPECT_TRUE(editor->_facialHairToggle->IsInteractable());
    OpenTab(Face);
    std::set<int> indices;
    for (const AvatarPreviewTile* tile : Tiles(Face).Tiles()) indices.insert(tile->Index());
    EXPECT_EQ(Tiles(Face).Tiles().size(), static_cast<size_t>(art->GetFaceCount(0)));
    EXPECT_EQ(indices.size(), static_cast<size_t>(art->GetFaceCount(0))) << "each face once";
    // As many different indices as there are faces, with the highest one below that count, leave
    // no gap in the numbering from zero.
    EXPECT_EQ(*indices.rbegin(), art->GetFaceCount(0) - 1);
    OpenTab(FacialHair);
    EXPECT_EQ(static_cast<int>(Tiles(FacialHair).Tiles().size()), art->GetFacialHairCount());
    OpenTab(Hair);
    EXPECT_EQ(Tiles(Hair).Tiles().size(), 64u);
    // Only the open tab's content shows.
    for (AvatarOptions_Panel* panel : editor->_optionsPanels)
        EXPECT_EQ(panel->panelContent->activeSelf(), panel == editor->_optionsPanels[Hair]) << panel->gameObject()->name();
}

TEST_F(AvatarEditorTest, ANewUserOpensOnARandomMaleFaceWithHisTypedNames)
{
    // The face is drawn at random, so one opening could come out male by luck; five make that
    // unlikely. An avatar of 0 marks a user who has none yet, and it is set again before each
    // draw.
    for (int draw = 0; draw < 5; ++draw) {
        user()._avatar = 0;
        OpenForUser();
        EXPECT_EQ(Preview().GenderID(), 0);
        EXPECT_EQ(editor->_userName->text(), "Ada Lowe");
        EXPECT_EQ(editor->_userNationality->text(), "English");
        Press("Avatar Editor Discard");
    }
}

TEST_F(AvatarEditorTest, DiscardLeavesTheUserAsHeWasAndConfirmWritesThePreview)
{
    const int32_t before = Seed(0, 0, 4);
    user()._avatar = before;
    Avatar* shown = Avatar::Create(screens->gameObject());
    shown->gameObject()->AddComponent<UserAvatar>();
    host::App::RunFrames(1);
    int changes = 0;
    // The event is static and the handler refers to a local counter, so it has to be unsubscribed
    // before the test ends.
    const auto token = CreateAvatar_Panel::OnUserAvatarChanged.Subscribe([&changes] { ++changes; });

    OpenForUser();
    OpenTab(Hair);
    Tiles(Hair).Tiles()[9]->_toggle->SetIsOn(true);
    editor->_skinColorToggles[5]->SetIsOn(true);
    EXPECT_EQ(Preview().HairStyleID(), 9);
    // Checked without running a frame: the tiles are recoloured as soon as the toggle changes.
    EXPECT_EQ(Tiles(Hair).Tiles()[0]->_headImage->color(), AvatarManager::GetSkinColor(5)) << "the tiles take the new skin";
    Press("Avatar Editor Discard");
    EXPECT_FALSE(editor->IsActive());
    EXPECT_EQ(user()._avatar, before);
    EXPECT_EQ(shown->GetSeed(), before);
    EXPECT_EQ(changes, 0);

    OpenForUser();
    EXPECT_EQ(Preview().HairStyleID(), 3) << "opened on the user's own face again";
    EXPECT_TRUE(editor->_skinColorToggles[2]->isOn());
    OpenTab(Hair);
    Tiles(Hair).Tiles()[9]->_toggle->SetIsOn(true);
    Press("Avatar Editor Confirm");
    EXPECT_FALSE(editor->IsActive());
    // Only the hair style differs from the seed at the start. The skin chosen before the discard
    // has not come back.
    EXPECT_EQ(user()._avatar, Seed(0, 0, 4, 9));
    EXPECT_EQ(shown->GetSeed(), user()._avatar);
    EXPECT_EQ(changes, 1);
    CreateAvatar_Panel::OnUserAvatarChanged.Unsubscribe(token);
}

TEST_F(AvatarEditorTest, APlayerKeepsHisKitAndYoungLookAStaffMemberHisOlderOne)
{
    Club& club = AddClub();
    Player& player = AddPlayer(&club);
    player._playerName = "Ben Hale";
    player._avatarID = Seed(0, 0, 1);
    Staff& staff = AddStaff(club, StaffType::Coach, 50);
    staff._name = "Cal Dunn";
    staff._avatarID = Seed(0, 1, 1);
    int playerChanges = 0;
    int staffChanges = 0;
    const auto playerToken = CreateAvatar_Panel::OnPlayerAvatarChanged.Subscribe([&] { ++playerChanges; });
    const auto staffToken = CreateAvatar_Panel::OnStaffAvatarChanged.Subscribe([&] { ++staffChanges; });
    // Fetched once, as the same tab object is hidden for the player and shown again for the staff
    // member.
    host::GameObject* clothesTab = editor->_optionsPanels[Clothes]->_panelTab->gameObject();

    manager->ShowAvatarEditorPopUp(&player);
    host::App::RunFrames(5);
    EXPECT_EQ(editor->_userName->text(), "Ben Hale");
    EXPECT_FALSE(clothesTab->activeSelf()) << "a player wears his kit";
    // A random face keeps the person's gender and age. The player starts from age 0 and the staff
    // member from age 1, so the two checks together show that the look is kept and not reset to a
    // fixed value.
    Press("Avatar Editor Randomise");
    EXPECT_EQ(Preview().GenderID(), 0);
    EXPECT_EQ(Preview().AgeID(), 0);
    const int32_t drawn = editor->GetAvatarID();
    Press("Avatar Editor Confirm");
    EXPECT_EQ(player._avatarID, drawn);
    EXPECT_EQ(playerChanges, 1);

    manager->ShowAvatarEditorPopUp(&staff);
    host::App::RunFrames(5);
    EXPECT_TRUE(clothesTab->activeSelf());
    Press("Avatar Editor Randomise");
    EXPECT_EQ(Preview().AgeID(), 1);
    Press("Avatar Editor Confirm");
    // The editor still gives the ID after it has closed, so it can be read here after Confirm.
    EXPECT_EQ(staff._avatarID, editor->GetAvatarID());
    EXPECT_EQ(staffChanges, 1);
    // Each kind of person has its own event, so confirming the staff member must not raise the
    // player's again.
    EXPECT_EQ(playerChanges, 1);
    EXPECT_EQ(user()._avatar, 0) << "the user's face is not touched";
    CreateAvatar_Panel::OnPlayerAvatarChanged.Unsubscribe(playerToken);
    CreateAvatar_Panel::OnStaffAvatarChanged.Unsubscribe(staffToken);
}

} // namespace
