/*
 * Holds what the negotiation pop-ups have in common: a card layout, ready-made parts, helpers that
 * reach a built part by its name, and the Speaker that types a speech beside a face. The helpers
 * look the part up on each call and quietly do nothing when it is not there, so a misspelt name
 * shows only as a text that never changes. A Speaker must be attached to a built layout before its
 * other methods have any effect.
 */
#include "screens/markets/TalkView.h"

#include "markets/negotiation/Speech.h"

#include "model/ScreenRequests.h"
#include "model/World.h"
#include "services/Avatar.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace TalkView {

ui::ScreenLayout TalkLayout(std::string name, std::vector<ui::Part> contents, std::vector<ui::PartOverride> portrait,
                            std::vector<std::string> handlers)
{
    ui::ScreenLayout layout;
    // Both names are composed before `name` is moved into the layout, after which it can no longer
    // be relied on.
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
    // The card itself turns from 1600 by 940 to 1020 by 1500, so callers list only their own
    // contents in the portrait overrides.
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
    // The sign is a fixed text, not a term to be translated.
    return ui::MakePart(ui::PartKind::Button, std::move(name), place)
        .Fixed(up ? "+" : "-")
        .Sprite("RoundedPanel")
        .Style("ButtonBlue");
}

void SetText(const ui::BuiltLayout& built, std::string_view part, const std::string& text)
{
    if (auto* view = built.Get<host::Text>(part)) view->SetText(text);
}

// Sets the caption and the button's visibility together: an empty key hides the button, any other
// shows it with the translated term.
void SetCaption(const ui::BuiltLayout& built, std::string_view button, const std::string& termKey)
{
    host::GameObject* object = built.Find(button);
    if (!object) return;
    object->SetActive(!termKey.empty());
    if (termKey.empty()) return;
    // A screen still hidden gets its captions too, before it comes in.
    if (auto* caption = object->GetComponentInChildren<host::Text>(true)) caption->SetText(host::Localisation::Get(termKey));
}

void Show(const ui::BuiltLayout& built, std::string_view part, bool shown)
{
    if (host::GameObject* object = built.Find(part)) object->SetActive(shown);
}

// Empty both for a part without text and for a part that is missing.
std::string TextOf(const ui::BuiltLayout& built, std::string_view part)
{
    const auto* text = built.Get<host::Text>(part);
    return text ? text->text() : std::string();
}

// A missing part counts as not shown.
bool Shown(const ui::BuiltLayout& built, std::string_view part)
{
    const host::GameObject* object = built.Find(part);
    return object && object->activeSelf();
}

void ShowNotice(const std::string& title, const std::string& text)
{
    // The notice carries the face of the board of the user's own club.
    ScreenRequests::Post(ScreenRequest::Warning{title, text, Avatar::GetSeedForBoard(World::MyClub())});
}

// The face is created inside the part `facePart`, while the text is the layout's own. The other
// methods test each of the two before using it.
void Speaker::Attach(const ui::BuiltLayout& built, std::string_view facePart, std::string_view textPart, float faceWidth)
{
    if (host::GameObject* holder = built.Find(facePart)) m_face = Avatar::Create(holder, faceWidth);
    m_text = built.Get<host::Text>(textPart);
    // The typed part in the text's own colour, the rest laid out unseen.
    if (m_text) m_text->SetSupportRichText(true);
}

void Speaker::SetFace(int32_t seed)
{
    if (!m_face) return;
    // A negative seed stands for no person and gives the empty face.
    if (seed < 0) m_face->SetNullAvatar();
    else m_face->SetFromSeed(seed);
}

// Brings the typing up to the speech's own clock. If 2.0 seconds were typed and the speech now
// reports 0.1, it has begun again: typing restarts and moves on by 0.1.
void Speaker::Show(const Speech& speech)
{
    if (!m_text) return;
    // A new speech, or the same one started again, types from its first letter.
    if (m_typing.Text() != speech.Text() || speech.TimeOnScreen() < m_typedTime) {
        m_typing.Start(speech.Text());
        m_typedTime = 0.0f;
    }
    // Only the time since the last call is added, so a second call within the same frame, as after
    // a refresh, does not speed up the typing.
    m_typing.Advance(speech.TimeOnScreen() - m_typedTime);
    m_typedTime = speech.TimeOnScreen();
    m_text->SetText(m_typing.Markup(m_text->color()));
    // The face is told on each call whether typing is still going on, so it stops speaking when
    // the text is complete.
    if (m_face) m_face->Speak(m_typing.Speaking());
}

// Call it once, after Attach: before that there is no text to touch, and each call adds a button.
void Speaker::BindTouch(std::function<void()> handler)
{
    if (!m_text) return;
    // Texts let touches through to what lies beneath; this one takes them.
    m_text->SetRaycastTarget(true);
    m_text->gameObject()->AddComponent<host::Button>()->onClick.Subscribe(std::move(handler));
}

} // namespace TalkView
