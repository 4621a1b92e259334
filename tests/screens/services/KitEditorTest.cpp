#include "ui/HubWorld.h"

#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Slider.h"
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
        PanelGroup group;
        group.m_groupID = "KitEditor";
        group.m_panels = {editor};
        manager->m_panelGroups.push_back(group);
        host::App::RunFrames(2);
        club = &AddClub();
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
    EXPECT_EQ(changes, 2);
    KitEditor::OnKitChanged.Unsubscribe(token);
}

} // namespace
