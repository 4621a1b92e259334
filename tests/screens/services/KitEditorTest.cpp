/*
 * Opens the kit editor on a club with known colours and pattern and checks what each way of
 * leaving it does to that club. The sliders write into the club while the screen is still open, so
 * the tests differ in what survives: the back button puts the old colours back, while Escape and
 * Apply keep the new ones. The drop-down changes the shirt on show, and Apply stores its choice in
 * the club. Each test goes through the panel manager, which needs the editor's group registered
 * first.
 */
#include "ui/HubWorld.h"

#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "model/Utils.h"
#include "screens/services/KitColorer.h"
#include "screens/services/KitEditor.h"
#include "ui/framework/PanelGroup.h"

namespace {

class KitEditorTest : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeScreens();
        editor = KitEditor::Create(screens->gameObject(), true);
        // The manager's list takes a copy of this group, so its ID and panels are filled in before
        // the push.
        PanelGroup group;
        group.m_groupID = "KitEditor";
        group.m_panels = {editor};
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
        club = &AddClub();
        // Neither colour is the red the tests choose, and pattern 3 is never chosen either, so an
        // untouched value cannot pass for a written one.
        club->_color1 = "112233";
        club->_color2 = "F0F0F0";
        club->_kitStyle = 3;
    }

    void Open()
    {
        manager->ShowKitEditor(club);
        host::App::RunFrames(10);
    }

    // The first colour's sliders at (1, 0, 0).
    void MoveToRed()
    {
        editor->_primaryRed->SetValue(1.0f);
        editor->_primaryGreen->SetValue(0.0f);
        editor->_primaryBlue->SetValue(0.0f);
    }

    KitEditor* editor = nullptr;
    Club* club = nullptr;
};

TEST_F(KitEditorTest, TheSlidersWriteAtOnceAndTheBackButtonPutsTheColoursBack)
{
    Open();
    ASSERT_TRUE(editor->IsActive());
    EXPECT_EQ(editor->_kitSelect->value(), 3) << "opened on the club's own pattern";
    MoveToRed();
    EXPECT_EQ(club->_color1, "FF0000") << "written as the slider moves";
    host::GameObject::Find("Kit Editor Back")->GetComponent<host::Button>()->Press();
    host::App::RunFrames(10);
    EXPECT_FALSE(editor->IsActive());
    EXPECT_EQ(club->_color1, "112233");
    EXPECT_EQ(club->_color2, "F0F0F0");
    EXPECT_EQ(club->_kitStyle, 3);
}

TEST_F(KitEditorTest, TheBackKeyKeepsTheNewColours)
{
    Open();
    MoveToRed();
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::RunFrames(10);
    EXPECT_FALSE(editor->IsActive());
    EXPECT_FALSE(editor->initialised);
    EXPECT_EQ(club->_color1, "FF0000");
    EXPECT_EQ(club->_kitStyle, 3);
}

TEST_F(KitEditorTest, ApplyKeepsTheColoursAndStoresTheChosenPattern)
{
    int changes = 0;
    const auto token = KitEditor::OnKitChanged.Subscribe([&changes] { ++changes; });
    struct Case {
        int option;  // the drop-down's place: style option + 1
        int stored;
    };
    // The second round reopens the editor on a club that now holds pattern 0, so the stored 7 can
    // only come from that round's choice.
    for (const Case c : {Case{0, 0}, Case{7, 7}}) {
        SCOPED_TRACE(c.option);
        Open();
        MoveToRed();
        editor->_kitSelect->SetValue(c.option);
        host::GameObject::Find("Kit Editor Apply")->GetComponent<host::Button>()->Press();
        host::App::RunFrames(10);
        EXPECT_FALSE(editor->IsActive());
        EXPECT_EQ(club->_kitStyle, c.stored);
        EXPECT_EQ(club->_color1, "FF0000");
    }
    // One call for each Apply; moving the sliders and the drop-down adds none.
    EXPECT_EQ(changes, 2);
    // The listener refers to the local counter, so it has to go before the test returns.
    KitEditor::OnKitChanged.Unsubscribe(token);
}

TEST_F(KitEditorTest, TheShirtShowsTheChosenStyleInTheSliderColours)
{
    Open();
    // The club's stored style 3 is the fourth choice.
    auto shown = [this] {
        std::vector<size_t> active;
        for (size_t i = 0; i < editor->_kitPreviews.size(); ++i)
            if (editor->_kitPreviews[i]->gameObject()->activeSelf()) active.push_back(i);
        return active;
    };
    // Comparing the whole list shows that the other shirts are hidden as well as that the fourth
    // one is shown.
    EXPECT_EQ(shown(), std::vector<size_t>{3});
    editor->_kitSelect->SetValue(6);
    EXPECT_EQ(shown(), std::vector<size_t>{6});
    MoveToRed();
    const KitColorer& shirt = *editor->_kitPreviews[6];
    EXPECT_EQ(shirt._primaryImages.front()->color(), host::Color(1, 0, 0, 1));
    EXPECT_EQ(shirt._secondaryImages.front()->color(), Utils::HexToColor("F0F0F0"));
    // Shirt 0 is hidden at this point, yet it takes the slider colours along with the visible one.
    EXPECT_EQ(editor->_kitPreviews[0]->_primaryImages.front()->color(), host::Color(1, 0, 0, 1)) << "every style's shirt";
}

} // namespace
