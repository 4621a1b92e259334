#include "support/UiFixture.h"

#include "host/core/ObjectCloner.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/EventSystem.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/Mask.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

using host::Button;
using host::Vector2;

class TouchTest : public UiFixture {
protected:
    Button* MakeButton(const char* name, host::GameObject* parent, float x, float y, float w, float h, int* clicks)
    {
        host::Image* image = ImageBox(name, parent, x, y, w, h);
        Button* b = image->gameObject()->AddComponent<Button>();
        b->onClick.Subscribe([clicks] { ++*clicks; });
        return b;
    }
};

TEST_F(TouchTest, ClickReachesTopmostRaycastTarget)
{
    int back = 0, front = 0;
    MakeButton("Back", nullptr, 0, 0, 400, 400, &back);
    Button* frontButton = MakeButton("Front", nullptr, 100, 100, 100, 100, &front);
    // A label over the front button that does not take touches, and a decoration that does
    // not either: both let the click through to the button.
    auto* label = Box("Label", frontButton->gameObject(), 0, 0, 100, 100)->gameObject()->AddComponent<host::Text>();
    label->SetText("OK");
    host::Image* decoration = ImageBox("Shine", nullptr, 100, 100, 50, 50);
    decoration->SetRaycastTarget(false);

    Click({120, 120});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    Click({300, 300});
    EXPECT_EQ(back, 1);
    Click({900, 900});  // nothing there
    EXPECT_EQ(front + back, 2);

    EXPECT_EQ(host::EventSystem::Raycast({120, 120})->gameObject(), frontButton->gameObject());
    EXPECT_EQ(host::EventSystem::RaycastAll({120, 120}).size(), 2u);
}

TEST_F(TouchTest, CanvasGroupsLockOrLetThrough)
{
    int behind = 0, inside = 0;
    MakeButton("Behind", nullptr, 0, 0, 400, 400, &behind);
    host::RectTransform* popup = Box("Popup", nullptr, 0, 0, 400, 400);
    auto* group = popup->gameObject()->AddComponent<host::CanvasGroup>();
    Button* b = MakeButton("Inside", popup->gameObject(), 50, 50, 100, 100, &inside);
    host::Image* popupBackground = popup->gameObject()->AddComponent<host::Image>();
    (void)popupBackground;

    group->SetInteractable(false);  // a locked pop-up: nothing in it, nor behind it, responds
    Click({80, 80});
    Click({300, 300});
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(b->IsInteractable());
    EXPECT_EQ(b->CurrentState(), host::Selectable::State::Disabled);

    group->SetInteractable(true);
    Click({80, 80});
    EXPECT_EQ(inside, 1);

    group->SetBlocksRaycasts(false);  // see-through: touches fall to what lies behind
    Click({80, 80});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(behind, 1);

    popup->gameObject()->SetActive(false);
    group->SetBlocksRaycasts(true);
    Click({80, 80});
    EXPECT_EQ(behind, 2);
}

TEST_F(TouchTest, DisabledCanvasAndMaskHideFromTouches)
{
    int clicks = 0;
    host::RectTransform* viewport = Box("Viewport", nullptr, 0, 0, 200, 200);
    viewport->gameObject()->AddComponent<host::Mask>();
    MakeButton("Row", viewport->gameObject(), 0, 150, 200, 100, &clicks);  // pokes out above the mask
    Click({100, 180});
    EXPECT_EQ(clicks, 1);
    Click({100, 230});  // the part outside the viewport is clipped away
    EXPECT_EQ(clicks, 1);

    auto* sub = viewport->gameObject()->AddComponent<host::Canvas>();
    sub->SetEnabled(false);
    Click({100, 180});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, PressReleaseRules)
{
    int clicks = 0;
    Button* b = MakeButton("Button", nullptr, 0, 0, 100, 100, &clicks);
    // Pressed on the button, released elsewhere: no click.
    host::Input::InjectPointerDown({50, 50});
    host::App::Step();
    EXPECT_EQ(b->CurrentState(), host::Selectable::State::Pressed);
    host::Input::InjectPointerUp({500, 500});
    host::App::Step();
    EXPECT_EQ(clicks, 0);
    // Pressed elsewhere, released on it: no click either.
    host::Input::InjectPointerDown({500, 500});
    host::Input::InjectPointerUp({50, 50});
    host::App::Step();
    EXPECT_EQ(clicks, 0);
    b->SetInteractable(false);
    Click({50, 50});
    EXPECT_EQ(clicks, 0);
    b->SetInteractable(true);
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, DestroyedObjectsReadAsAbsent)
{
    int behind = 0;
    MakeButton("Behind", nullptr, 0, 0, 400, 400, &behind);
    host::Image* closeImage = ImageBox("Close", nullptr, 0, 0, 100, 100);
    host::ObjectRef<host::GameObject> handle(closeImage->gameObject());
    host::ObjectRef<host::Image> imageHandle(closeImage);
    Button* close = closeImage->gameObject()->AddComponent<Button>();
    // The button removes its own object from inside its click.
    close->onClick.Subscribe([obj = closeImage->gameObject()] { host::Object::Destroy(obj); });

    Click({50, 50});
    EXPECT_FALSE(handle);
    EXPECT_FALSE(imageHandle);
    EXPECT_EQ(behind, 0);
    Click({50, 50});  // the spot now belongs to the button behind
    EXPECT_EQ(behind, 1);
}

TEST_F(TouchTest, ToggleGroupKeepsOneOn)
{
    auto* group = canvasRect->gameObject()->AddComponent<host::ToggleGroup>();
    std::vector<host::Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        host::Image* bg = ImageBox("Toggle", nullptr, i * 200.0f, 0, 100, 100);
        host::Image* check = ImageBox("Check", bg->gameObject(), 10, 10, 80, 80);
        check->SetRaycastTarget(false);
        auto* t = bg->gameObject()->AddComponent<host::Toggle>();
        t->SetGraphic(check);
        t->SetGroup(group);
        t->onValueChanged.Subscribe([&changes, i](bool) { ++changes[i]; });
        toggles.push_back(t);
    }
    Click({50, 50});
    EXPECT_TRUE(toggles[0]->isOn());
    Click({250, 50});
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->tint().a, 0.0f);  // check mark hidden when off
    Click({250, 50});  // the only one on cannot be switched off
    EXPECT_TRUE(toggles[1]->isOn());
    group->SetAllowSwitchOff(true);
    Click({250, 50});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(TouchTest, CopiedTemplateRefersToItsOwnParts)
{
    host::Image* bg = ImageBox("Row", nullptr, 0, 0, 100, 100);
    host::Image* check = ImageBox("Check", bg->gameObject(), 10, 10, 80, 80);
    auto* group = canvasRect->gameObject()->AddComponent<host::ToggleGroup>();
    auto* t = bg->gameObject()->AddComponent<host::Toggle>();
    t->SetGraphic(check);
    t->SetGroup(group);
    t->SetTargetGraphic(bg);
    bg->gameObject()->SetActive(false);  // a template, kept hidden

    host::GameObject* copy = host::ObjectCloner::Instantiate(*bg->gameObject(), canvasRect->gameObject());
    copy->SetActive(true);
    auto* copied = copy->GetComponent<host::Toggle>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->graphic(), copy->GetChild(0)->GetComponent<host::Image>());
    EXPECT_EQ(copied->targetGraphic(), copy->GetComponent<host::Image>());
    EXPECT_EQ(copied->group(), group);  // outside the template: still the same group
    Click({50, 50});
    EXPECT_TRUE(copied->isOn());
    EXPECT_FALSE(t->isOn());
}

TEST_F(TouchTest, CopyOfAShownTemplateKeepsItsOwnToggleGroup)
{
    // A shown pop-up with its own group of two toggles, copied while active: the copy's toggles
    // must belong to the copy's group only, from the moment they wake.
    host::RectTransform* popup = Box("Popup", nullptr, 0, 0, 400, 100);
    auto* group = popup->gameObject()->AddComponent<host::ToggleGroup>();
    std::vector<host::Toggle*> originals;
    for (int i = 0; i < 2; ++i) {
        host::Image* box = ImageBox("Option", popup->gameObject(), 200.0f * i, 0, 100, 100);
        auto* t = box->gameObject()->AddComponent<host::Toggle>();
        t->SetGroup(group);
        originals.push_back(t);
    }
    originals[0]->SetIsOn(true);

    host::GameObject* copy = host::ObjectCloner::Instantiate(*popup->gameObject(), canvasRect->gameObject());
    auto copied = copy->GetComponentsInChildren<host::Toggle>();
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0]->group(), copy->GetComponent<host::ToggleGroup>());
    EXPECT_TRUE(copied[0]->isOn());

    originals[1]->SetIsOn(true);  // the template's group switches only the template's toggles
    EXPECT_FALSE(originals[0]->isOn());
    EXPECT_TRUE(copied[0]->isOn());
    copied[1]->SetIsOn(true);
    EXPECT_FALSE(copied[0]->isOn());
    EXPECT_TRUE(originals[1]->isOn());
}

TEST_F(TouchTest, BackKeyIsTakenOncePerFrame)
{
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::Step();
    EXPECT_TRUE(host::Input::GetKeyUp(host::KeyCode::Escape));
    EXPECT_TRUE(host::Input::ConsumeBackKey());
    EXPECT_FALSE(host::Input::ConsumeBackKey());  // a second screen in the same frame gets nothing
    EXPECT_FALSE(host::Input::BackKeyPending());
    host::App::Step();
    EXPECT_FALSE(host::Input::ConsumeBackKey());  // and the press is gone next frame
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::Step();
    EXPECT_TRUE(host::Input::ConsumeBackKey());
}

TEST_F(TouchTest, TurnedAndScaledObjectsAreHitWhereTheyShow)
{
    int clicks = 0;
    // A 200x20 bar turned a quarter about its centre at (500, 500): it now stands upright.
    host::RectTransform* bar = Box("Bar", nullptr, 400, 490, 200, 20);
    bar->SetPivot({0.5f, 0.5f});
    bar->SetAnchoredPosition({500, 500});
    bar->SetLocalRotation(90);
    bar->gameObject()->AddComponent<host::Image>();
    bar->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    Click({500, 580});
    EXPECT_EQ(clicks, 1);
    Click({580, 500});  // where it lay before turning
    EXPECT_EQ(clicks, 1);
    bar->SetLocalScale({0, 1});  // collapsed: hit nowhere, and no division by zero
    Click({500, 500});
    EXPECT_EQ(clicks, 1);
}

// A component that asks for an immediate button every frame, as the highlight test screen does.
class ReplayButtons : public host::Component {
public:
    int pressed = 0;

protected:
    void Update() override
    {
        if (host::ImmediateGui::Button({10, 10, 200, 50}, "Next replay")) ++pressed;
    }
};

TEST_F(TouchTest, ImmediateButtonAnswersInTheFrameOfItsClick)
{
    auto* screen = host::GameObject::Create("Replays")->AddComponent<ReplayButtons>();
    // The rectangle counts from the top-left: (10..210, 10..60) is y 1020..1070 on the canvas.
    Click({100, 1050});
    EXPECT_EQ(screen->pressed, 1);
    Click({100, 900});
    EXPECT_EQ(screen->pressed, 1);
    host::Input::InjectPointerDown({100, 900});  // pressed outside, released inside: no
    host::App::Step();
    host::Input::InjectPointerUp({100, 1050});
    host::App::Step();
    EXPECT_EQ(screen->pressed, 1);
    EXPECT_EQ(host::ImmediateGui::PendingCount(), 0);  // forgotten after each frame
}
