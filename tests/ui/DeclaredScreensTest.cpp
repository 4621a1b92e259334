/*
 * Checks screens that are declared as data: a tree of named parts, overrides for portrait and a
 * list of handlers. One test goes through every registered screen and builds it in both
 * orientations; the others build small layouts of their own to pin down what the builder does.
 * BuildLaidOut is the common path: it sizes the screen, builds under a fresh canvas and forces a
 * layout, so rectangles can be read without running a frame.
 */
#include "support/UiFixture.h"

#include "app/AppScreens.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/LayoutStyles.h"
#include "ui/framework/ManagedScrollList.h"
#include "PanelTestScene.h"

#include <functional>
#include <set>

using ui::BuiltLayout;
using ui::LayoutBuilder;
using ui::Part;
using ui::PartKind;
using ui::ScreenLayout;

namespace {

// Registers the panel test scene along with the app's screens, so the pass over all screens covers
// both.
void RegisterEveryScreen()
{
    AppScreens::Register();
    PanelTestScene::Register();
}

// Visits a part before its children and goes down to any depth, so every part of the tree is seen
// once.
void WalkParts(const Part& part, const std::function<void(const Part&)>& visit)
{
    visit(part);
    for (const Part& child : part.children) WalkParts(child, visit);
}

// Builds the layout under a canvas of the orientation's reference size and lays it out.
BuiltLayout BuildLaidOut(const ScreenLayout& layout, bool landscape)
{
    // The orientation is set first because the reference resolution read next depends on it.
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 size = host::Screen::ReferenceResolution();
    host::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    host::RectTransform* canvas = host::RectTransform::CreateObject("Layout Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    BuiltLayout built = LayoutBuilder::Build(layout, canvas->gameObject(), landscape);
    // World rectangles are current only after a layout pass, and no frame is run here to bring one
    // about.
    host::Canvas::ForceUpdateCanvases();
    return built;
}

bool Inside(const host::Rect& inner, const host::Rect& outer)
{
    // Half a unit is allowed on each edge, so rounding in the layout does not count as leaving the
    // screen.
    constexpr float slack = 0.5f;
    return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack &&
           inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

} // namespace

class DeclaredScreensTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The registry outlives a single test, so it is emptied before registering and again in
        // TearDown.
        ui::DeclaredScreens::HardReset();
        RegisterEveryScreen();
    }
    void TearDown() override
    {
        ui::DeclaredScreens::HardReset();
        UiFixture::TearDown();
    }
};

// One pass over every declared screen: it builds and fits the canvas in both layouts, its part
// names are unique, its words have texts, its styles and sprites exist, and its handlers bind.
TEST_F(DeclaredScreensTest, EveryDeclaredScreenIsSound)
{
    // With an empty registry the loop would check nothing and the test would still pass.
    ASSERT_FALSE(ui::DeclaredScreens::All().empty());
    for (const ScreenLayout* layout : ui::DeclaredScreens::All()) {
        SCOPED_TRACE(layout->name);
        std::set<std::string> names;
        std::set<std::string> buttons;
        WalkParts(layout->root, [&](const Part& part) {
            // Parts are found and bound by name, so a name used twice in one screen would be
            // ambiguous.
            EXPECT_TRUE(names.insert(part.name).second) << "part name used twice: " << part.name;
            // Term, style and sprite are optional; each is looked up only when the part names one.
            if (!part.termKey.empty()) {
                EXPECT_TRUE(host::Localisation::HasTerm(part.termKey)) << part.termKey;
            }
            if (!part.style.empty()) {
                EXPECT_NE(ui::LayoutStyles::Find(part.style), nullptr) << part.style;
            }
            if (!part.sprite.empty()) {
                EXPECT_TRUE(ui::LayoutStyles::HasSprite(part.sprite)) << part.sprite;
            }
            if (part.kind == PartKind::Button) buttons.insert(part.name);
        });
        // An override refers to its part by name, so a renamed part would otherwise leave it
        // pointing at nothing.
        for (const ui::PartOverride& override : layout->portrait)
            EXPECT_TRUE(names.count(override.part)) << "portrait moves a part that is not declared: " << override.part;
        // Comparing the two sets catches a mismatch both ways: a button without a handler and a
        // handler without a button.
        const std::set<std::string> handlers(layout->handlers.begin(), layout->handlers.end());
        EXPECT_EQ(handlers, buttons) << "every button has a handler and every handler a button";

        for (bool landscape : {true, false}) {
            SCOPED_TRACE(landscape ? "landscape" : "portrait");
            const BuiltLayout built = BuildLaidOut(*layout, landscape);
            // The root's parent is the canvas made in BuildLaidOut, so this is the whole screen in
            // the current orientation.
            const host::Rect canvas = host::RectTransform::Of(built.root()->parent())->WorldRect();
            // The built parts must match the declared names in number, so no part is lost on the
            // way.
            EXPECT_EQ(built.parts().size(), names.size());
            for (const auto& [name, object] : built.parts())
                EXPECT_TRUE(Inside(host::RectTransform::Of(object)->WorldRect(), canvas)) << name << " leaves the screen";
            for (const std::string& handler : layout->handlers) EXPECT_TRUE(built.Bind(handler, [] {})) << handler;
            // Clears the canvas before the next orientation or screen is built; `built` must not
            // be used after this.
            host::GameObject::DestroyAll();
        }
    }
}

// Uses one layout for both orientations: the button is 200 wide at the right edge in landscape and
// 300 wide at the middle in portrait.
TEST_F(DeclaredScreensTest, BuilderPlacesPortraitOverridesTextsAndBindsByName)
{
    ScreenLayout layout;
    layout.name = "Probe";
    layout.root = ui::MakePart(PartKind::Rect, "Root", ui::Fill()).Children({
        ui::MakePart(PartKind::Button, "Ok", ui::At({1, 0}, {-20, 20}, {200, 80}))
            .Term("ButtonOkay")
            .Sprite("RoundedPanel")
            .Style("ButtonGold"),
        ui::MakePart(PartKind::Text, "Name", ui::Fill()).Fixed("Trevallo"),
    });
    layout.portrait = {{"Ok", ui::At({0.5f, 0}, {0, 40}, {300, 80})}};
    layout.handlers = {"Ok"};

    const BuiltLayout wide = BuildLaidOut(layout, true);
    EXPECT_EQ(host::RectTransform::Of(wide.Find("Ok"))->sizeDelta(), (host::Vector2{200, 80}));
    EXPECT_EQ(wide.Get<host::Text>("Name")->text(), "Trevallo");
    // The term's text appears on a Text found from the button's object, in the current language.
    EXPECT_EQ(wide.Find("Ok")->GetComponentInChildren<host::Text>()->text(), host::Localisation::Get("ButtonOkay"));
    int presses = 0;
    EXPECT_TRUE(wide.Bind("Ok", [&] { ++presses; }));
    // Pressing the button runs the bound handler once, so Bind has to connect it and not merely
    // return true.
    wide.Get<host::Button>("Ok")->Press();
    EXPECT_EQ(presses, 1);
    // A text part is no button: the binding is refused and reported.
    const int errors = host::Log::Count(host::Log::Level::Error);
    EXPECT_FALSE(wide.Bind("Name", [] {}));
    EXPECT_FALSE(wide.Bind("Missing", [] {}));
    // Both refusals, the part that is no button and the name that does not exist, must log one
    // error each.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors + 2);
    host::GameObject::DestroyAll();

    const BuiltLayout tall = BuildLaidOut(layout, false);
    EXPECT_EQ(host::RectTransform::Of(tall.Find("Ok"))->sizeDelta(), (host::Vector2{300, 80}));
    // The anchor is checked as well as the size: landscape has {1, 0} here, so the override has to
    // replace the whole placement.
    EXPECT_EQ(host::RectTransform::Of(tall.Find("Ok"))->anchorMin(), (host::Vector2{0.5f, 0}));
}

// The controls a declaration can hold come with the parts they need, and a part's tag is set on
// its object for the hit tests that read it.
TEST_F(DeclaredScreensTest, ControlPartsComeWiredAndTagged)
{
    // This layout is never registered; the builder takes it directly, so the pass over declared
    // screens does not see it.
    ScreenLayout layout;
    layout.name = "Controls Probe";
    layout.root = ui::MakePart(PartKind::Rect, "Root", ui::Fill()).Children({
        ui::MakePart(PartKind::Dropdown, "Choice", ui::At({0, 1}, {20, -20}, {400, 60})).Style("Card"),
        ui::MakePart(PartKind::Slider, "Bar", ui::At({0, 1}, {20, -100}, {400, 30})).Style("Progress"),
        ui::MakePart(PartKind::Toggle, "Switch", ui::At({0, 1}, {20, -160}, {400, 60})).Term("ButtonOkay").Style("Caption"),
        ui::MakePart(PartKind::InputField, "Entry", ui::At({0, 1}, {20, -240}, {400, 60})).Term("ButtonOkay").Style("Body"),
        ui::MakePart(PartKind::RecyclingList, "Rows", ui::At({1, 1}, {-20, -20}, {400, 600})),
        ui::MakePart(PartKind::Image, "Zone", ui::At({0.5f, 0}, {0, 20}, {100, 100})).Tag("PlayerDropZone"),
    });
    const BuiltLayout built = BuildLaidOut(layout, true);

    auto* choice = built.Get<host::Dropdown>("Choice");
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(choice->captionText(), nullptr);
    choice->AddOptions({"One", "Two"});
    // Options count from 0, so value 1 is "Two". The caption has to follow even though listeners
    // are not told.
    choice->SetValueWithoutNotify(1);
    EXPECT_EQ(choice->captionText()->text(), "Two");

    auto* bar = built.Get<host::Slider>("Bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->fillRect(), nullptr);
    bar->SetValueWithoutNotify(0.25f);
    // The fill's rectangle changes with the value, so a new layout pass is needed before its width
    // is measured.
    host::Canvas::ForceUpdateCanvases();
    const float track = host::RectTransform::Of(built.Find("Bar"))->WorldRect().width;
    // The expected width is taken from the laid-out track, not from the declared 400: a track of
    // 400 should show a fill of 100, give or take 1.
    EXPECT_NEAR(bar->fillRect()->WorldRect().width, track * 0.25f, 1.0f) << "the fill shows the value";

    auto* toggle = built.Get<host::Toggle>("Switch");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->graphic(), nullptr);
    // The check mark is an object the builder adds itself, named after the part with " Check" at
    // the end.
    EXPECT_EQ(toggle->graphic()->gameObject()->name(), "Switch Check");

    auto* entry = built.Get<host::InputField>("Entry");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->textComponent(), nullptr);
    EXPECT_EQ(entry->textComponent()->text(), "") << "the term is the placeholder, not the text";
    ASSERT_NE(entry->placeholder(), nullptr);
    // The placeholder is handed out as a more general type, so it is cast to Text before its words
    // are read.
    EXPECT_EQ(dynamic_cast<host::Text*>(entry->placeholder())->text(), host::Localisation::Get("ButtonOkay"));

    auto* rows = built.Get<ManagedScrollList>("Rows");
    ASSERT_NE(rows, nullptr);
    // The list must come with its content object already set, since the declaration names only the
    // list.
    EXPECT_NE(rows->content(), nullptr);

    EXPECT_TRUE(built.Find("Zone")->CompareTag("PlayerDropZone"));
    // A part declared without a tag keeps "Untagged", so a hit test for the drop zone does not
    // match it.
    EXPECT_TRUE(built.Find("Choice")->CompareTag("Untagged"));
}
