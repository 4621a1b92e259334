/*
 * Builds a small scene that exercises the panel framework: a layout described in code, then
 * animations, panels, groups and a button handler on the objects made from it. The layout
 * description is made once and shared by Register and Build. Build depends on its order: the
 * canvas and lock come first, then the layout's objects, then a forced canvas update, because the
 * slides are worked out from measured sizes and positions. The groups are handed to the manager
 * last, once the panels they point to exist.
 */
#include "PanelTestScene.h"

#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelBackground.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"

using ui::At;
using ui::Between;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

namespace {

// A card with one line of text, placed in the left half by default. The name matters: the portrait
// places and Build both look the screen up by it.
ui::Part Screen(const char* name, const char* heading, const char* text, const char* style)
{
    return MakePart(PartKind::Image, name, Between({0, 0}, {0.5f, 0.86f}, 24)).Sprite("RoundedPanel").Style(style).Children({
        MakePart(PartKind::Text, heading, At({0.5f, 1}, {0, -20}, {600, 80})).Fixed(text).Style("Body"),
    });
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "PanelTestScene";
    ui::Part news = Screen("News Screen", "News Heading", "News", "Card");
    // Moves the news to the right half. This must come before the part is put in the tree below,
    // which would otherwise take it with the default place.
    news.place = Between({0.5f, 0}, {1, 0.86f}, 24);
    layout.root = MakePart(PartKind::Rect, "Test Scene", Fill()).Children({
        MakePart(PartKind::Image, "Backdrop", Fill()).Style("TitleBar"),
        Screen("Squad Screen", "Squad Heading", "Squad", "Card"),
        Screen("Club Screen", "Club Heading", "Club", "ButtonBlue"),
        news,
        MakePart(PartKind::Image, "Question PopUp", Fill()).Style("Scrim").Children({
            MakePart(PartKind::Image, "Question Card", At({0.5f, 0.5f}, {0, 0}, {800, 420}))
                .Sprite("RoundedPanel")
                .Style("Paper")
                .Children({
                    MakePart(PartKind::Text, "Question Text", At({0.5f, 1}, {0, -40}, {720, 160})).Fixed("Ready?").Style("Body"),
                    MakePart(PartKind::Button, "Question Okay", At({0.5f, 0}, {0, 40}, {320, 100}))
                        .Term("ButtonOkay")
                        .Sprite("RoundedPanel")
                        .Style("ButtonGold"),
                }),
        }),
    });
    // Replaces the places of the named parts in portrait. Squad and club share one band, 0.45 to
    // 0.86, because one replaces the other; the news takes 0 to 0.45, so the bands meet without
    // overlapping.
    layout.portrait = {
        {"Squad Screen", Between({0, 0.45f}, {1, 0.86f}, 24)},
        {"Club Screen", Between({0, 0.45f}, {1, 0.86f}, 24)},
        {"News Screen", Between({0, 0}, {1, 0.45f}, 24)},
    };
    // The same name is given a handler at the end of Build.
    layout.handlers = {"Question Okay"};
    return layout;
}

Transition Slide(host::Vector2 from, host::Vector2 to)
{
    Transition t;
    t.m_type = Transition::TransitionType::Translate;
    t.m_easing = Tweener::Type::Quadratic_EaseOut;
    t.m_startVec2 = from;
    t.m_endVec2 = to;
    t.m_time = PanelTestScene::SlideTime;
    return t;
}

Transition Fade(float from, float to, Tweener::Type easing)
{
    Transition t;
    t.m_type = Transition::TransitionType::Fade;
    t.m_easing = easing;
    t.m_startValue = from;
    t.m_endValue = to;
    t.m_time = PanelTestScene::SlideTime;
    return t;
}

// Back_EaseOut overshoots before it settles, so a growth from 0.6 to 1 is briefly larger than 1.
// It lasts as long as the fades, so the two end together when combined.
Transition Grow(float from, float to)
{
    Transition t;
    t.m_type = Transition::TransitionType::Scale;
    t.m_easing = Tweener::Type::Back_EaseOut;
    t.m_startVec2 = {from, from};
    t.m_endVec2 = {to, to};
    t.m_time = PanelTestScene::SlideTime;
    return t;
}

// The animations go on before the panel, which finds them when it wakes.
TransitionManager* Animate(host::GameObject* object, std::vector<Transition> in, std::vector<Transition> out)
{
    object->AddComponent<host::CanvasGroup>();
    auto* transitions = object->AddComponent<TransitionManager>();
    transitions->Transitions(TransitionPlacement::BringIn) = std::move(in);
    transitions->Transitions(TransitionPlacement::Dismiss) = std::move(out);
    return transitions;
}

// Reads the resting place from the object's current position, so the layout must already be in
// place. The panel enters from `away` units to the side at the same height: resting at x -240 with
// `away` -960, it starts at -1200 and leaves to the same point.
BasePanel* SlidingPanel(host::GameObject* object, float away)
{
    const host::Vector2 rest = host::RectTransform::Of(object)->localPosition();
    const host::Vector2 off{rest.x + away, rest.y};
    Animate(object, {Slide(off, rest)}, {Slide(rest, off)});
    return object->AddComponent<BasePanel>();
}

} // namespace

// Made on the first call and kept for the rest of the run, so the returned reference stays valid.
const ui::ScreenLayout& PanelTestScene::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void PanelTestScene::Register() { ui::DeclaredScreens::Register(Layout()); }

PanelTestScene PanelTestScene::Build(bool landscape)
{
    PanelTestScene scene;
    host::RectTransform* canvas = host::RectTransform::CreateObject("Panel Test Canvas");
    canvas->gameObject()->AddComponent<host::Canvas>();
    canvas->gameObject()->AddComponent<host::CanvasGroup>();
    scene.lock = canvas->gameObject()->AddComponent<UIManager>();
    scene.layout = ui::LayoutBuilder::Build(Layout(), canvas->gameObject(), landscape);
    // Brings the rectangles up to date now; no frame has run yet, and the width and resting
    // positions are read below.
    host::Canvas::ForceUpdateCanvases();
    scene.manager = scene.layout.root()->AddComponent<PanelManager>();

    host::GameObject* backdrop = scene.layout.Find("Backdrop");
    Animate(backdrop, {Fade(0, 1, Tweener::Type::None)}, {Fade(1, 0, Tweener::Type::None)});
    scene.backdrop = backdrop->AddComponent<PanelBackground>();

    // A shift by the whole canvas width takes a screen out of view: squad and club leave to the
    // left, which is negative, and the news to the right.
    const float width = host::RectTransform::Of(canvas->gameObject())->Size().x;
    scene.squad = SlidingPanel(scene.layout.Find("Squad Screen"), -width);
    scene.club = SlidingPanel(scene.layout.Find("Club Screen"), -width);
    scene.news = SlidingPanel(scene.layout.Find("News Screen"), width);
    host::GameObject* popUp = scene.layout.Find("Question PopUp");
    // Grows and fades in together but only fades out, so the scale is left alone on dismissal and
    // set back to 0.6 by the next entry.
    Animate(popUp, {Grow(0.6f, 1), Fade(0, 1, Tweener::Type::Quadratic_EaseOut)}, {Fade(1, 0, Tweener::Type::None)});
    scene.question = popUp->AddComponent<BasePanel>();
    // Set before the first frame runs, since that is when the manager binds its panels.
    scene.squad->m_startActive = true;

    PanelGroup main;
    main.m_groupID = "Main";
    main.m_panels = {scene.squad, scene.club};
    main.m_background = scene.backdrop;
    PanelGroup side;
    side.m_groupID = "Side";
    side.m_panels = {scene.news};
    side.m_background = scene.backdrop;
    PanelGroup popUps;
    // "PopUp" in the id is what makes this count as a pop-up group, and so what IsPopUpActive
    // depends on.
    popUps.m_groupID = "QuestionPopUp";
    popUps.m_panels = {scene.question};
    // The list copies the groups, so they must be filled in by now; later changes to the locals
    // would not reach the manager.
    scene.manager->m_panelGroups = {main, side, popUps};
    // The handler outlives this function, so it captures a copy of the pointer rather than a
    // reference to the local scene.
    BasePanel* question = scene.question;
    scene.layout.Bind("Question Okay", [question] { question->Dismiss(); });
    return scene;
}
