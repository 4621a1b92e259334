/*
 * Drives the UI controls through injected pointer, key, text and wheel input, then checks the
 * state they settle in. A typical test builds a small object tree, wires a control to its parts,
 * subscribes to its event and lets frames run so that the input takes effect. Boxes and pointer
 * positions share one coordinate space with y pointing up, so the expected values follow from the
 * box sizes. The animator test at the end uses no fixture and clears the global object tree and
 * app state itself.
 */
#include "support/UiFixture.h"

#include "host/core/ObjectCloner.h"
#include "host/ui/Animator.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventSystem.h"
#include "host/ui/InputField.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <cmath>

using host::RectTransform;
using host::Vector2;

class ControlsTest : public UiFixture {};

// The track runs from x 100 to 500 and the range is 0 to 20, so a pointer at x gives (x - 100) /
// 400 * 20: 200 gives 5 and 460 gives 18.
TEST_F(ControlsTest, SliderFollowsPressAndDrag)
{
    RectTransform* sliderRect = Box("Slider", nullptr, 100, 100, 400, 40);
    sliderRect->gameObject()->AddComponent<host::Image>();
    auto* slider = sliderRect->gameObject()->AddComponent<host::Slider>();
    RectTransform* area = RectTransform::CreateObject("Fill Area", sliderRect->gameObject());
    // The area stretches over the whole slider with no margin, so the width of the fill can be
    // read directly as the slider's share of 400.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    RectTransform* fill = RectTransform::CreateObject("Fill", area->gameObject());
    fill->SetSizeDelta({0, 0});
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(20);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    Click({200, 120});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 5);
    // A value of 5 out of 20 fills a quarter of the 400-wide area.
    EXPECT_NEAR(fill->WorldRect().width, 100, 0.01f);
    Drag({200, 120}, {460, 120});
    EXPECT_FLOAT_EQ(slider->value(), 18);
    Drag({460, 120}, {900, 120});  // past the end stops at the maximum
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_EQ(seen.front(), 5);
    EXPECT_EQ(seen.back(), 20);
    // Whole numbers apply to values set from code too, so 3.4 becomes 3. The last value seen by
    // the subscriber stays 20, which shows that this call skipped the event.
    slider->SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(seen.back(), 20);
}

// Covers both ways of closing the list: a choice changes the value, the caption and fires the
// event once, while a press outside changes nothing.
TEST_F(ControlsTest, DropdownOpensChoosesAndCloses)
{
    RectTransform* ddRect = Box("Dropdown", nullptr, 100, 800, 300, 60);
    ddRect->gameObject()->AddComponent<host::Image>();
    auto* caption = Box("Label", ddRect->gameObject(), 0, 0, 300, 60)->gameObject()->AddComponent<host::Text>();
    auto* dd = ddRect->gameObject()->AddComponent<host::Dropdown>();
    dd->SetCaptionText(caption);
    dd->AddOptions({"League", "Cup", "Friendly"});
    std::vector<int> chosen;
    dd->onValueChanged.Subscribe([&](int v) { chosen.push_back(v); });
    // The caption shows the first option as soon as options exist, before the list has ever been
    // opened.
    EXPECT_EQ(caption->text(), "League");

    Click({200, 830});
    ASSERT_TRUE(dd->IsExpanded());
    // Rows of 60 hang below the control: the third option lies 150 below its bottom edge.
    Click({200, 800 - 150});
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text(), "Friendly");
    EXPECT_EQ(chosen, std::vector<int>{2});

    Click({200, 830});
    ASSERT_TRUE(dd->IsExpanded());
    Click({1500, 100});  // outside the list: closes, keeps the value
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    // The count is still one from the choice of "Friendly"; closing without a choice must not
    // report the old value again.
    EXPECT_EQ(chosen.size(), 1u);
    dd->SetValue(7);  // out of range clamps to the last option
    EXPECT_EQ(dd->value(), 2);
}

namespace {

// Reads its row's text when it wakes, as a row's own component does.
class RowReader : public host::Component, public host::IReferenceRemap {
public:
    // Points into the reader's own row. It is set by hand on the template and redirected by
    // RemapReferences in each copy.
    host::Text* text = nullptr;
    // Stays empty until Awake runs, and Awake stores "none" when there is no text, so an empty
    // string tells a component that never woke from one that woke unwired.
    std::string seen;
    // A clone starts with the template's pointer. Without this remapping a row would read the
    // template's text instead of its own.
    void RemapReferences(const host::ReferenceMap& map) override { text = map.Map(text); }
    // The copy constructor carries over the raw text pointer unchanged, which is why the class
    // also implements IReferenceRemap.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RowReader>(*this); }

protected:
    void Awake() override { seen = text ? text->text() : "none"; }
};

} // namespace

// The rows' text must be filled in before their components wake, or a component that reads its
// label in Awake would see the template's text.
TEST_F(ControlsTest, DropdownRowsAreCopiesOfItsTemplateThatWakeWithTheirText)
{
    RectTransform* ddRect = Box("Dropdown", nullptr, 100, 800, 300, 60);
    ddRect->gameObject()->AddComponent<host::Image>();
    auto* dd = ddRect->gameObject()->AddComponent<host::Dropdown>();
    RectTransform* item = Box("Item", ddRect->gameObject(), 0, 0, 300, 60);
    item->gameObject()->AddComponent<host::Image>();
    auto* itemText = Box("Item Text", item->gameObject(), 0, 0, 300, 60)->gameObject()->AddComponent<host::Text>();
    // Comes before the reader is added: this call hides the item, so the reader joins an inactive
    // object and does not wake there.
    dd->SetItemTemplate(item->gameObject(), itemText);
    auto* reader = item->gameObject()->AddComponent<RowReader>();
    reader->text = itemText;
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "the template stays hidden";
    dd->AddOptions({"E_1", "UEFA_1"});

    Click({200, 830});
    ASSERT_TRUE(dd->IsExpanded());
    std::vector<std::string> woke;
    for (host::GameObject* row : dd->ListObject()->children()) woke.push_back(row->GetComponent<RowReader>()->seen);
    EXPECT_EQ(woke, (std::vector<std::string>{"E_1", "UEFA_1"}));
    EXPECT_EQ(reader->seen, "") << "the template itself never woke";
    // Rows are 60 high, so the second one spans 60 to 120 below the control and its middle lies at
    // 90.
    Click({200, 800 - 90});
    EXPECT_EQ(dd->value(), 1);
}

// Follows one field through four edits in a row; the text and the count of ended edits carry over
// from step to step.
TEST_F(ControlsTest, InputFieldEditsWithLimitAndContentType)
{
    RectTransform* fieldRect = Box("Field", nullptr, 100, 100, 400, 60);
    fieldRect->gameObject()->AddComponent<host::Image>();
    auto* label = Box("Text", fieldRect->gameObject(), 0, 0, 400, 60)->gameObject()->AddComponent<host::Text>();
    auto* placeholder = Box("Hint", fieldRect->gameObject(), 0, 0, 400, 60)->gameObject()->AddComponent<host::Text>();
    auto* field = fieldRect->gameObject()->AddComponent<host::InputField>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    field->SetContentType(host::InputField::ContentType::IntegerNumber);
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); });

    host::Input::InjectText("12");
    host::App::Step();
    EXPECT_EQ(field->text(), "");  // not focused: typing goes nowhere
    EXPECT_TRUE(placeholder->enabled());

    Click({150, 120});
    EXPECT_TRUE(field->isFocused());
    host::Input::InjectText("-1a2-3456");
    host::App::Step();
    // Traced: '-' and '1' enter, 'a' is refused, '2' enters, the second '-' is refused, '3' and
    // '4' bring the length to five, and '5' and '6' no longer fit.
    EXPECT_EQ(field->text(), "-1234");  // letters and a second minus refused, cut at five
    EXPECT_EQ(label->text(), "-1234");
    EXPECT_FALSE(placeholder->enabled());
    // The caret stands after the typed text, inside the field.
    host::GameObject* caretObject = label->gameObject()->GetChild(0);
    ASSERT_NE(caretObject, nullptr);
    const float caretX = RectTransform::Of(caretObject)->WorldRect().x;
    // The field's left edge is at 100 and the text starts there, so the caret belongs one text
    // width further on.
    EXPECT_NEAR(caretX, 100 + label->preferredWidth(), 2.0f);
    host::Input::InjectKeyPress(host::KeyCode::Backspace);
    host::App::Step();
    EXPECT_EQ(field->text(), "-123");
    host::Input::InjectKeyPress(host::KeyCode::Return);
    host::App::Step();
    EXPECT_FALSE(field->isFocused());
    // The caret object outlives the edit with its image switched off, so the pointer taken earlier
    // is still valid here.
    EXPECT_FALSE(caretObject->GetComponent<host::Image>()->enabled());
    EXPECT_EQ(ended, std::vector<std::string>{"-123"});

    // Escape restores the text from before the edit and takes the back key.
    Click({150, 120});
    host::Input::InjectText("9");
    host::App::Step();
    EXPECT_EQ(field->text(), "-1239");
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::Step();
    EXPECT_EQ(field->text(), "-123");
    // The field must consume Escape; otherwise the same key press would also count as a back
    // command for the screen around it.
    EXPECT_FALSE(host::Input::BackKeyPending());
    // A cancelled edit still reports its end, so subscribers hear of it as they do after Return.
    EXPECT_EQ(ended.size(), 2u);

    // Tapping elsewhere ends the edit too.
    Click({150, 120});
    Click({1500, 900});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 3u);
}

TEST_F(ControlsTest, InputFieldContentRules)
{
    using CT = host::InputField::ContentType;
    // One question to the filter: may c be added when the field already holds current? The answer
    // can depend on that text, as with a second '.' in a decimal or a second '@' in an address.
    struct Case {
        CT type;
        const char* current;
        char32_t c;
        bool allowed;
    };
    const Case cases[] = {
        {CT::DecimalNumber, "1.5", '.', false}, {CT::DecimalNumber, "15", '.', true},
        {CT::Alphanumeric, "", '_', false},     {CT::Alphanumeric, "", 'Q', true},
        {CT::Name, "", ' ', false},             {CT::Name, "Jo ", ' ', false},
        {CT::Name, "Jo", U'\u00e9', true},      {CT::EmailAddress, "a@b", '@', false},
        {CT::EmailAddress, "ab", '.', true},    {CT::Pin, "12", '-', false},
        {CT::Standard, "", '\n', false},        {CT::Standard, "", U'\u00fc', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        EXPECT_EQ(host::InputField::IsAllowed(c.type, c.current, c.c), c.allowed);
    }
    // This field has no text component, so the content rules are checked on the stored text alone.
    auto* field = canvasRect->gameObject()->AddComponent<host::InputField>();
    field->SetContentType(CT::Name);
    field->SetText("ada lovelace");
    EXPECT_EQ(field->text(), "Ada Lovelace");
    // Lowering the limit cuts text that is already there, not just later typing.
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->text(), "Ada");

    // Broken or disguised sequences in a text never reach the field; U+00E9 counts as one.
    field->SetContentType(CT::Standard);
    field->SetCharacterLimit(4);
    // The C3 before '(' lacks its continuation byte, ED A0 80 encodes a surrogate and C0 AF is an
    // overlong form, so all three are dropped. What remains is "a(", U+00E9 and "zz", and the
    // limit of four characters cuts the last z.
    field->SetText("a\xC3(\xED\xA0\x80\xC0\xAF\xC3\xA9zz");
    EXPECT_EQ(field->text(), "a(\xC3\xA9z");
}

class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // A 400-high viewport over a 1000-high list hanging from its top.
        RectTransform* view = Box("Scroll View", nullptr, 100, 100, 300, 400);
        view->gameObject()->AddComponent<host::Image>();
        scroll = view->gameObject()->AddComponent<host::ScrollRect>();
        content = RectTransform::CreateObject("Content", view->gameObject());
        // Anchored and pivoted at the top edge, the content has y 0 when its top is in view and y
        // 600 (1000 - 400) at its end. The tests below rely on this range.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.Subscribe([this](Vector2 p) { changes.push_back(p.y); });
        // One frame lets the layout settle before a test reads or moves the content.
        host::App::Step();
    }

    host::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, DragMovesContentAndReportsPosition)
{
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // at the top
    // Without this the list could coast on after release and the exact positions below would not
    // hold.
    scroll->inertia = false;
    // Up by 300 in five moves; the list follows from where the drag began, the first move.
    Drag({200, 200}, {200, 500});
    // Each move covers 60 and the first one only starts the drag, so 300 - 60 = 240 reaches the
    // content.
    EXPECT_NEAR(content->anchoredPosition().y, 240, 0.5f);
    // The normalized position runs from 1 at the top to 0 at the bottom: 1 - 240 / 600 = 0.6.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.6f, 0.01f);
    EXPECT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.6f, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.001f);  // horizontal scrolling is off

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.01f);
}

TEST_F(ScrollRectTest, ElasticSpringsBackAndInertiaCoasts)
{
    // Dragged down past the top, the list gives only part of the way and springs back.
    Drag({200, 400}, {200, 100});
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // Following the pointer fully would give at least -240 and at most -300 here, depending on
    // where the drag starts; the band must stay short of the full pull.
    EXPECT_GT(pulled, -300.0f);
    host::App::RunFrames(90);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // A quick flick upward keeps moving after release and slows to a stop inside the bounds.
    host::Input::InjectPointerDown({200, 150});
    host::App::Step();
    // Stepping a frame for each move spreads the flick over time, which gives the list a speed to
    // keep at release.
    for (int i = 1; i <= 4; ++i) {
        host::Input::InjectPointerMove({200, 150 + 40.0f * i});
        host::App::Step();
    }
    host::Input::InjectPointerUp({200, 310});
    host::App::Step();
    const float released = content->anchoredPosition().y;
    host::App::RunFrames(10);
    EXPECT_GT(content->anchoredPosition().y, released + 5);
    host::App::RunFrames(300);
    // Compared exactly: the velocity has to reach zero rather than shrink forever, so that the
    // list truly comes to rest.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_GE(content->anchoredPosition().y, -0.5f);
    EXPECT_LE(content->anchoredPosition().y, 600.5f);
}

// A long wheel turn past either end stretches the band only part of a view, as a drag does, and
// the list springs back; a turn inside the bounds moves by the turn.
TEST_F(ScrollRectTest, AWheelPastAnEndStretchesLikeADragAndSpringsBack)
{
    struct Case {
        const char* what;
        // The starting offset, the wheel turn and the offset where the list should end up. A
        // negative turn moves further down the list, by 40 per unit.
        float start, turn, rest;
        bool pastAnEnd;
    };
    const Case cases[] = {
        {"past the top", 0, 60, 0, true},
        {"past the bottom", 600, -60, 600, true},
        {"inside", 300, -2, 300 + 2 * 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content->SetAnchoredPosition({0, c.start});
        host::App::RunFrames(2);
        host::Input::InjectScroll({200, 300}, {0, c.turn});
        host::App::Step();
        // Measures the distance from the resting place in either direction, so one pair of bounds
        // serves both ends. Unresisted, a turn of 60 would carry the list 60 * 40 = 2400 past.
        const float past = std::fabs(content->anchoredPosition().y - c.rest);
        if (!c.pastAnEnd) {
            EXPECT_NEAR(past, 0, 0.5f);
            continue;
        }
        EXPECT_GT(past, 50.0f);
        EXPECT_LT(past, 400.0f) << "part of the list stays in the 400-high view";
        host::App::RunFrames(60);
        EXPECT_NEAR(content->anchoredPosition().y, c.rest, 0.5f);
    }
}

// The button sits inside the scrolled content, so both compete for the same pointer; once the
// pointer drags, the scroll view must win.
TEST_F(ScrollRectTest, WheelAndButtonsInsideTheList)
{
    int clicks = 0;
    host::Image* row = ImageBox("Row", content->gameObject(), 0, -100, 300, 100);
    // With the anchor at the content's top left, y -100 places the row over the first 100 units of
    // the list, where the press at 450 lands.
    static_cast<RectTransform*>(row->rectTransform())->SetAnchors({0, 1}, {0, 1});
    row->gameObject()->AddComponent<host::Button>()->onClick.Subscribe([&] { ++clicks; });
    scroll->SetMovementType(host::ScrollRect::MovementType::Clamped);
    scroll->inertia = false;

    // A drag that starts on a row scrolls the list and does not press the row.
    Drag({200, 450}, {200, 550}, 10);
    EXPECT_EQ(clicks, 0);
    // Ten moves of 10 each, less the first one that starts the drag, leave 90.
    EXPECT_NEAR(content->anchoredPosition().y, 90, 0.5f);
    const float before = content->anchoredPosition().y;

    host::Input::InjectScroll({200, 300}, {0, -2});  // wheel toward the user: further down
    host::App::Step();
    EXPECT_NEAR(content->anchoredPosition().y, before + 2 * scroll->scrollSensitivity, 0.5f);
    host::Input::InjectScroll({200, 300}, {0, 100});  // far up: clamped at the top
    host::App::Step();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST(AnimatorTest, TriggerPlaysClipOverFrames)
{
    host::GameObject::DestroyAll();
    host::App::Reset();
    // At 0.1 s a frame, the frame counts below translate directly into clip time.
    host::App::SetFixedDeltaTime(0.1f);
    RectTransform* root = RectTransform::CreateObject("Hub");
    RectTransform* banner = RectTransform::CreateObject("Banner", root->gameObject());
    auto* group = banner->gameObject()->AddComponent<host::CanvasGroup>();
    group->SetAlpha(0);

    auto idle = std::make_shared<host::AnimationClip>();
    idle->name = "Idle";
    idle->Add("Banner", host::AnimatedProperty::Alpha, {{0, 0}});
    auto newDay = std::make_shared<host::AnimationClip>();
    newDay->name = "NewDay";
    // Track names are looked up beneath the animator's object, here the child "Banner". Alpha
    // rises to 1 at 0.5 s and is back at 0 after 1 s, while the position has its last key at 0.5
    // s.
    newDay->Add("Banner", host::AnimatedProperty::Alpha, {{0, 0}, {0.5f, 1}, {1.0f, 0}})
        .Add("Banner", host::AnimatedProperty::PositionY, {{0, -100}, {0.5f, 0}});
    auto* animator = root->gameObject()->AddComponent<host::Animator>();
    animator->AddState("Idle", idle);
    // The last argument names the state that follows when the clip ends, so no second trigger is
    // needed to return to Idle.
    animator->AddState("NewDay", newDay, "Idle");
    animator->AddTransition("", "NewDay", "NewDay");

    host::App::RunFrames(3);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("NewDay");
    host::App::Step();  // the transition is taken; the clip starts at its first key
    EXPECT_EQ(animator->CurrentState(), "NewDay");
    // Taking the transition uses the trigger up; left set, it could start the clip again.
    EXPECT_FALSE(animator->IsTriggerSet("NewDay"));
    host::App::RunFrames(3);  // 0.3 s in
    // Keys are joined by straight lines: 0.3 / 0.5 = 0.6 of the way, which gives alpha 0.6 and y
    // -100 + 0.6 * 100 = -40.
    EXPECT_NEAR(group->alpha(), 0.6f, 1e-4f);
    EXPECT_NEAR(banner->anchoredPosition().y, -40, 1e-3f);
    host::App::RunFrames(2);  // the peak
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
    host::App::RunFrames(6);  // finished: back to Idle
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);

    animator->SetTrigger("Unknown");  // no transition uses it: it stays set
    host::App::Step();
    EXPECT_TRUE(animator->IsTriggerSet("Unknown"));
    // The object tree and the app settings are global, so the fixed frame time and these objects
    // would otherwise leak into the next test.
    host::GameObject::DestroyAll();
    host::App::Reset();
}
