/*
 * Looks up what is on screen by object name or label, among the active game objects and the
 * buttons of the last immediately drawn frame, and tells whether a touch at a part's middle would
 * reach it. Touchable tries names, then labels, then drawn buttons, and its failure text is built
 * from ClickableNames. Objects without a visible size are left out throughout. Nothing is
 * remembered between calls, so an answer holds for the moment it was asked.
 */
#include "app/ScreenParts.h"

#include "host/core/GameObject.h"
#include "host/core/Screen.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/ImmediateGui.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Selectable.h"
#include "host/ui/Text.h"

#include <algorithm>

namespace {

// An object counts as under itself, so a hit on a button's own graphic and one on its child label
// both mean the button.
bool IsUnder(const host::GameObject* object, const host::GameObject* ancestor)
{
    for (const host::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Also the guard for Middle, which uses the RectTransform unchecked: only objects that pass here
// may go on to it.
bool HasSize(const host::GameObject* object)
{
    const host::RectTransform* rect = host::RectTransform::Of(object);
    return rect && rect->WorldRect().width > 0 && rect->WorldRect().height > 0;
}

host::Vector2 Middle(const host::GameObject* object) { return host::RectTransform::Of(object)->WorldRect().Center(); }

// What a touch at the object's middle lands on, when it is not the object itself.
const host::GameObject* CoveredBy(const host::GameObject* object)
{
    const host::Graphic* hit = host::EventSystem::Raycast(Middle(object));
    if (hit && IsUnder(hit->gameObject(), object)) return nullptr;
    // With no hit at all the object itself is returned, so null keeps its one meaning: a touch
    // reaches the object.
    return hit ? hit->gameObject() : object;
}

// A control's label: the first text below it.
std::string LabelOf(host::GameObject* object)
{
    const host::Text* text = object->GetComponentInChildren<host::Text>();
    return text ? text->text() : std::string();
}

host::Selectable* ControlOf(host::GameObject* object) { return object->GetComponent<host::Selectable>(); }

// Keeps the order of FindAllActive, which Reachable reads from the back.
std::vector<host::GameObject*> Named(std::string_view name)
{
    std::vector<host::GameObject*> found;
    for (host::GameObject* object : host::GameObject::FindAllActive())
        if (object->name() == name && HasSize(object)) found.push_back(object);
    return found;
}

std::vector<host::GameObject*> Labelled(std::string_view label)
{
    std::vector<host::GameObject*> found;
    for (host::GameObject* object : host::GameObject::FindAllActive())
        if (ControlOf(object) && HasSize(object) && LabelOf(object) == label) found.push_back(object);
    return found;
}

const host::ImmediateGui::Item* DrawnButton(std::string_view label)
{
    // The result points into the last frame's items, so use it before the next frame is drawn.
    for (const host::ImmediateGui::Item& item : host::ImmediateGui::LastFrame())
        if (item.button && item.text == label) return &item;
    return nullptr;
}

// The first of `objects` a touch reaches; else what covers the first of them.
std::optional<ScreenParts::Target> Reachable(const std::vector<host::GameObject*>& objects, std::string_view name,
                                             std::string& why)
{
    // The last made is drawn last, over the others.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (!CoveredBy(*it)) return ScreenParts::Target{*it, Middle(*it)};
    // The list must not be empty: back() needs an element. The report is about the object tried
    // first.
    const host::GameObject* cover = CoveredBy(objects.back());
    why = "'" + std::string(name) + "' is covered by '" + (cover ? cover->name() : std::string("nothing")) + "'";
    return std::nullopt;
}

} // namespace

std::optional<ScreenParts::Target> ScreenParts::Touchable(std::string_view name, std::string& why)
{
    why.clear();
    // A name match settles it: if every object of that name is covered, the search fails here and
    // does not go on to labels.
    for (const auto& objects : {Named(name), Labelled(name)})
        if (!objects.empty()) return Reachable(objects, name, why);
    if (const host::ImmediateGui::Item* drawn = DrawnButton(name)) {
        // Drawn buttons count from the top-left corner, touches from the bottom-left.
        const host::Rect& r = drawn->rect;
        // With a screen height of 720, a button at y 100 and 40 high has its middle at 120 from
        // the top, so the touch goes to 600.
        return Target{nullptr, {r.x + r.width / 2, static_cast<float>(host::Screen::height()) - (r.y + r.height / 2)}};
    }
    why = "no part '" + std::string(name) + "' is on screen; clickable: " + ClickableList();
    return std::nullopt;
}

bool ScreenParts::Shown(std::string_view name)
{
    // One pass, ended at the first part found: scripts ask this of every pop-up before each step.
    for (host::GameObject* object : host::GameObject::FindAllActive())
        if ((object->name() == name || (ControlOf(object) && LabelOf(object) == name)) && HasSize(object)) return true;
    return DrawnButton(name) != nullptr;
}

std::vector<std::string> ScreenParts::ClickableNames()
{
    std::vector<std::string> names;
    for (host::GameObject* object : host::GameObject::FindAllActive()) {
        const host::Selectable* control = ControlOf(object);
        if (control && control->IsInteractable() && HasSize(object) && !CoveredBy(object)) names.push_back(object->name());
    }
    // Drawn buttons are listed without a cover check, and a text drawn twice is listed twice.
    for (const host::ImmediateGui::Item& item : host::ImmediateGui::LastFrame())
        if (item.button) names.push_back(item.text);
    return names;
}

std::string ScreenParts::ClickableList()
{
    std::string list;
    for (const std::string& name : ClickableNames()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}
