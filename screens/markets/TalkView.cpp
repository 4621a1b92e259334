#include "screens/markets/TalkView.h"

#include "markets/negotiation/Speech.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"

namespace TalkView {

ui::ScreenLayout TalkLayout(std::string name, std::vector<ui::Part> contents, std::vector<ui::PartOverride> portrait,
                            std::vector<std::string> handlers)
{
    ui::ScreenLayout layout;
    const std::string root = name + " PopUp";
    const std::string card = name + " Card";
    layout.name = std::move(name);
    layout.root = ui::MakePart(ui::PartKind::Image, root, ui::Fill()).Style("Scrim").Children({
        ui::MakePart(ui::PartKind::Image, card, ui::At({0.5f, 0.5f}, {0, 0}, {1600, 940}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children(std::move(contents)),
    });
    layout.portrait = std::move(portrait);
    layout.portrait.push_back({card, ui::At({0.5f, 0.5f}, {0, 0}, {1020, 1500})});
    layout.handlers = std::move(handlers);
    return layout;
}

ui::Part Label(std::string name, ui::Placement place, std::string style)
{
    return ui::MakePart(ui::PartKind::Text, std::move(name), place).Style(std::move(style));
}

ui::Part Press(std::string name, ui::Placement place, std::string termKey, std::string style)
{
    return ui::MakePart(ui::PartKind::Button, std::move(name), place)
        .Term(std::move(termKey))
        .Sprite("RoundedPanel")
        .Style(std::move(style));
}

ui::Part Adjust(std::string name, ui::Placement place, bool up)
{
    return ui::MakePart(ui::PartKind::Button, std::move(name), place)
        .Fixed(up ? "+" : "-")
        .Sprite("RoundedPanel")
        .Style("ButtonBlue");
}

void SetText(const ui::BuiltLayout& built, std::string_view part, const std::string& text)
{
    if (auto* view = built.Get<host::Text>(part)) view->SetText(text);
}

void SetCaption(const ui::BuiltLayout& built, std::string_view button, const std::string& termKey)
{
    host::GameObject* object = built.Find(button);
    if (!object) return;
    object->SetActive(!termKey.empty());
    if (termKey.empty()) return;
    if (auto* caption = object->GetComponentInChildren<host::Text>()) caption->SetText(host::Localisation::Get(termKey));
}

void Show(const ui::BuiltLayout& built, std::string_view part, bool shown)
{
    if (host::GameObject* object = built.Find(part)) object->SetActive(shown);
}

void ShowSpeech(const ui::BuiltLayout& built, std::string_view part, const Speech& speech)
{
    SetText(built, part, speech.Text());
}

} // namespace TalkView
