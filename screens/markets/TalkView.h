#pragma once

#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/framework/Typewriter.h"

#include <cstdint>
#include <functional>

#include <string>
#include <string_view>
#include <vector>

class Avatar;
class Speech;
namespace host {
class Text;
}

// What the negotiation pop-ups share on screen: a card with the speaker's name and speech, and
// buttons whose captions the dialogue's state sets (an empty caption hides the button).
namespace TalkView {

// A pop-up of a dimmed screen with one large card holding `contents`.
ui::ScreenLayout TalkLayout(std::string name, std::vector<ui::Part> contents,
                            std::vector<ui::PartOverride> portrait, std::vector<std::string> handlers);
ui::Part Label(std::string name, ui::Placement place, std::string style = "Body");
ui::Part Press(std::string name, ui::Placement place, std::string termKey, std::string style = "ButtonGold");
// A minus or plus button of an adjusted value.
ui::Part Adjust(std::string name, ui::Placement place, bool up);

void SetText(const ui::BuiltLayout& built, std::string_view part, const std::string& text);
// The caption's term, or the button hidden for an empty key.
void SetCaption(const ui::BuiltLayout& built, std::string_view button, const std::string& termKey);
void Show(const ui::BuiltLayout& built, std::string_view part, bool shown);
// What a text part reads (empty for none), and whether a part is shown itself.
std::string TextOf(const ui::BuiltLayout& built, std::string_view part);
bool Shown(const ui::BuiltLayout& built, std::string_view part);
// The board's notice of a talk (title and text term keys), with the board's face.
void ShowNotice(const std::string& title, const std::string& text);

// Who speaks in a talk: his face, and his speech typed as far as the talk's own clock has reached,
// so what the user reads and what the talk times from it never part.
class Speaker {
public:
    // The face goes into the part `facePart`, the speech into the text part `textPart`.
    void Attach(const ui::BuiltLayout& built, std::string_view facePart, std::string_view textPart, float faceWidth);
    // A seed of -1: a silhouette.
    void SetFace(int32_t seed);
    void Show(const Speech& speech);
    // A touch on the speech calls `handler`.
    void BindTouch(std::function<void()> handler);

private:
    Avatar* m_face = nullptr;
    host::Text* m_text = nullptr;
    Typewriter m_typing;
    float m_typedTime = 0.0f;
};

} // namespace TalkView
