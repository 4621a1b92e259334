/*
 * Turns a declared tree of parts into live screen objects. Build hands the root part to a Builder,
 * which creates an object, places it, adds its widget and records it by name before going down
 * into the children. Looks come by name from LayoutStyles; an unknown name is logged and the part
 * is still built. The BuiltLayout that comes back answers lookups by part name; the inner children
 * a control makes for itself, such as a label or a slider's fill, are not recorded there.
 */
#include "ui/framework/LayoutBuilder.h"

#include "ui/framework/LayoutStyles.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "ui/framework/ManagedScrollList.h"

using host::GameObject;
using host::RectTransform;

namespace ui {

Placement Fill(float inset)
{
    // With stretched anchors the size is a difference from the parent's, so an inset of 8 gives
    // -16, which takes 8 off each side around the centred pivot.
    return Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

Placement At(host::Vector2 anchor, host::Vector2 position, host::Vector2 size)
{
    // The one point serves as both anchors and as the pivot, so a part at {1, 1} hangs by its own
    // top right corner from the parent's top right corner.
    return Placement{anchor, anchor, anchor, position, size};
}

Placement ListRow(float height)
{
    Placement place;
    // Anchored along the parent's top edge with the pivot on the row's own top edge: the zero
    // width keeps the row as wide as the parent, and the height grows downwards.
    place.anchorMin = {0, 1};
    place.anchorMax = {1, 1};
    place.pivot = {0.5f, 1};
    place.size = {0, height};
    return place;
}

Placement Between(host::Vector2 anchorMin, host::Vector2 anchorMax, float inset)
{
    // Like Fill, but the inset is taken from the region between the two anchors instead of the
    // whole parent.
    return Placement{anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

namespace {

void Place(RectTransform* rt, const Placement& place)
{
    rt->SetAnchors(place.anchorMin, place.anchorMax);
    rt->SetPivot(place.pivot);
    rt->SetAnchoredPosition(place.position);
    rt->SetSizeDelta(place.size);
}

const PartStyle& StyleOf(const Part& part)
{
    // Handed out by reference, so the fallback has to outlive the call.
    static const PartStyle plain;
    if (part.style.empty()) return plain;
    if (const PartStyle* style = LayoutStyles::Find(part.style)) return *style;
    host::Log::Warning("Unknown style " + part.style + " on part " + part.name);
    return plain;
}

std::string TextOf(const Part& part)
{
    // A term key wins over the fixed text when a part has both.
    return part.termKey.empty() ? part.fixedText : host::Localisation::Get(part.termKey);
}

host::Text* AddText(GameObject* object, const Part& part, const PartStyle& style)
{
    auto* text = object->AddComponent<host::Text>();
    text->SetText(TextOf(part));
    text->SetFontSize(style.fontSize);
    text->SetFontStyle(style.bold ? host::Text::FontStyle::Bold : host::Text::FontStyle::Normal);
    text->SetAlignment(style.alignment);
    text->SetColor(style.color);
    return text;
}

host::Image* AddImage(GameObject* object, const Part& part, const PartStyle& style)
{
    auto* image = object->AddComponent<host::Image>();
    if (!part.sprite.empty()) {
        image->SetSprite(LayoutStyles::Sprite(part.sprite));
        // With an unknown name the image stays on the part, coloured by the style but without art.
        if (!image->sprite()) host::Log::Warning("Unknown sprite " + part.sprite + " on part " + part.name);
        // Panels stretch by their borders; pictures keep their shape.
        if (part.sprite == "RoundedPanel") image->SetType(host::Image::Type::Sliced);
        else image->SetPreserveAspect(true);
    }
    image->SetColor(style.color);
    return image;
}

// A control's own child: named after the part, filling it `inset` in.
RectTransform* Inner(GameObject* object, const Part& part, const char* what, float inset)
{
    RectTransform* inner = RectTransform::CreateObject(part.name + " " + what, object);
    Place(inner, Fill(inset));
    return inner;
}

// Labels sit on the control's light face in dark ink.
host::Text* AddLabel(GameObject* object, const Part& part, const PartStyle& style, const char* what)
{
    // Work on a copy: the style passed in may be an entry of the table shared by the screens.
    PartStyle labelStyle = style;
    labelStyle.color = host::Color::FromBytes(0x1B, 0x26, 0x3B);
    return AddText(Inner(object, part, what, 8)->gameObject(), part, labelStyle);
}

void AddButton(GameObject* object, const Part& part, const PartStyle& style)
{
    AddImage(object, part, style);
    object->AddComponent<host::Button>();
    // A button with neither a term nor a text, for instance one showing just an icon, gets no
    // empty label child.
    if (part.termKey.empty() && part.fixedText.empty()) return;
    AddLabel(object, part, style, "Label");
}

// The options come from the screen's code; the caption shows the chosen one.
void AddDropdown(GameObject* object, const Part& part, const PartStyle& style)
{
    AddImage(object, part, style);
    auto* dropdown = object->AddComponent<host::Dropdown>();
    // Unlike a button's label, the caption is made even when the part has no text, because the
    // dropdown needs a text to write its choice into.
    dropdown->SetCaptionText(AddLabel(object, part, style, "Caption"));
}

// A bar on a dark track, filled in the style's colour up to its value.
void AddSlider(GameObject* object, const Part& part, const PartStyle& style)
{
    object->AddComponent<host::Image>()->SetColor(host::Color(0, 0, 0, 0.35f));
    RectTransform* fill = Inner(object, part, "Fill", 0);
    fill->gameObject()->AddComponent<host::Image>()->SetColor(style.color);
    auto* slider = object->AddComponent<host::Slider>();
    slider->SetFillRect(fill);
}

// A box on the left with its check mark, the label beside it.
void AddToggle(GameObject* object, const Part& part, const PartStyle& style)
{
    RectTransform* box = RectTransform::CreateObject(part.name + " Box", object);
    box->SetAnchors({0, 0.5f}, {0, 0.5f});
    box->SetPivot({0, 0.5f});
    box->SetSizeDelta({48, 48});
    box->gameObject()->AddComponent<host::Image>()->SetColor(host::Color::White());
    RectTransform* check = Inner(box->gameObject(), part, "Check", 8);
    auto* mark = check->gameObject()->AddComponent<host::Image>();
    mark->SetColor(style.color);
    auto* toggle = object->AddComponent<host::Toggle>();
    toggle->SetGraphic(mark);
    if (part.termKey.empty() && part.fixedText.empty()) return;
    RectTransform* label = RectTransform::CreateObject(part.name + " Label", object);
    // Stretched over the control, made 64 narrower and moved 32 to the right, the label runs from
    // 64 to the right edge: the 48 of the box plus a gap of 16.
    Place(label, Placement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {32, 0}, {-64, 0}});
    AddText(label->gameObject(), part, style);
}

// The term key is the placeholder shown while the field is empty.
void AddInputField(GameObject* object, const Part& part, const PartStyle& style)
{
    object->AddComponent<host::Image>()->SetColor(host::Color::White());
    auto* field = object->AddComponent<host::InputField>();
    PartStyle textStyle = style;
    textStyle.color = host::Color::FromBytes(0x1B, 0x26, 0x3B);
    // The typed text starts from a copy of the part without its words; otherwise the placeholder's
    // wording would stand in the field as if it had been entered.
    Part typed = part;
    typed.termKey.clear();
    typed.fixedText.clear();
    field->SetTextComponent(AddText(Inner(object, part, "Text", 12)->gameObject(), typed, textStyle));
    // Without words there is nothing to hint at, so the field goes without a placeholder.
    if (part.termKey.empty() && part.fixedText.empty()) return;
    textStyle.color = host::Color(0.1f, 0.15f, 0.23f, 0.5f);
    field->SetPlaceholder(AddText(Inner(object, part, "Placeholder", 12)->gameObject(), part, textStyle));
}

// Rows are stacked from the top of the content; the template and the records come from code.
void AddRecyclingList(GameObject* object, const PartStyle& style)
{
    object->AddComponent<host::Image>()->SetColor(style.color);
    RectTransform* content = RectTransform::CreateObject(object->name() + " Content", object);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // As wide as the list and without height, since there are no rows yet.
    content->SetSizeDelta({0, 0});
    auto* list = object->AddComponent<ManagedScrollList>();
    list->SetContent(content);
    list->SetHorizontal(false);
}

template <typename Group>
void AddGroup(GameObject* object, const Part& part)
{
    auto* group = object->AddComponent<Group>();
    group->spacing = part.spacing;
    group->childControlWidth = group->childControlHeight = true;
    group->childAlignment = host::TextAnchor::MiddleCenter;
}

void AddWidget(GameObject* object, const Part& part)
{
    // Looked up before the switch, so an unknown style name is logged even for kinds that take
    // nothing from the style, such as a plain rectangle or a group.
    const PartStyle& style = StyleOf(part);
    switch (part.kind) {
    // A bare container: it gets its rectangle and, below, its tag, but no widget.
    case PartKind::Rect: break;
    case PartKind::Image: AddImage(object, part, style); break;
    case PartKind::Text: AddText(object, part, style); break;
    case PartKind::Button: AddButton(object, part, style); break;
    case PartKind::HorizontalGroup: AddGroup<host::HorizontalLayoutGroup>(object, part); break;
    case PartKind::VerticalGroup: AddGroup<host::VerticalLayoutGroup>(object, part); break;
    case PartKind::Dropdown: AddDropdown(object, part, style); break;
    case PartKind::Slider: AddSlider(object, part, style); break;
    case PartKind::Toggle: AddToggle(object, part, style); break;
    case PartKind::InputField: AddInputField(object, part, style); break;
    case PartKind::RecyclingList: AddRecyclingList(object, style); break;
    }
    if (!part.tag.empty()) object->SetTag(part.tag);
}

// Holds references to the layout and to the result's list, so both must outlive it; Build keeps it
// as a local for that reason.
class Builder {
public:
    Builder(const ScreenLayout& layout, bool landscape, std::vector<std::pair<std::string, GameObject*>>& out)
        : m_layout(layout), m_landscape(landscape), m_parts(out)
    {
    }

    GameObject* BuildPart(const Part& part, GameObject* parent)
    {
        RectTransform* rt = RectTransform::CreateObject(part.name, parent);
        Place(rt, LayoutBuilder::PlacementOf(m_layout, part, m_landscape));
        AddWidget(rt->gameObject(), part);
        // Recorded ahead of the children, so the list runs from parent to child in the order of
        // declaration, and the root comes first.
        m_parts.emplace_back(part.name, rt->gameObject());
        for (const Part& child : part.children) BuildPart(child, rt->gameObject());
        return rt->gameObject();
    }

private:
    const ScreenLayout& m_layout;
    bool m_landscape;
    std::vector<std::pair<std::string, GameObject*>>& m_parts;
};

} // namespace

// The first match in build order wins, so a second part of the same name can't be reached this
// way. The names are copies and don't depend on the layout, but the objects are plain pointers: a
// result is good only while the built objects live.
GameObject* BuiltLayout::Find(std::string_view part) const
{
    for (const auto& [name, object] : m_parts)
        if (name == part) return object;
    return nullptr;
}

bool BuiltLayout::Bind(std::string_view button, std::function<void()> handler) const
{
    // A part that doesn't exist and a part that has no button component both give nullptr here and
    // end in the same error.
    auto* target = Get<host::Button>(button);
    if (!target) {
        host::Log::Error("No button " + std::string(button) + " to bind on " + (m_root ? m_root->name() : "a screen"));
        return false;
    }
    // The subscription is not handed back to the caller, so whatever the handler captures should
    // live as long as the button can be pressed.
    target->onClick.Subscribe(std::move(handler));
    return true;
}

// An override replaces the whole placement, not single fields of it, and the first one with the
// part's name counts. The loading screen's "Badge" is 320 square in landscape, while its portrait
// entry makes it 480 square and moves it up from 80 to 160. The reference points into the layout
// or the part, so it must not outlive them.
const Placement& LayoutBuilder::PlacementOf(const ScreenLayout& layout, const Part& part, bool landscape)
{
    if (!landscape)
        for (const PartOverride& override : layout.portrait)
            if (override.part == part.name) return override.place;
    return part.place;
}

// The parent is passed on as given; LoadingScene gives nullptr for a root that stands on its own.
// The orientation is settled here once: the placements are applied during the build and are not
// revisited when the screen turns.
BuiltLayout LayoutBuilder::Build(const ScreenLayout& layout, GameObject* parent, bool landscape)
{
    BuiltLayout built;
    Builder builder(layout, landscape, built.m_parts);
    built.m_root = builder.BuildPart(layout.root, parent);
    return built;
}

} // namespace ui
