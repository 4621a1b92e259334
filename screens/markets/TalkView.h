#pragma once

#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenLayout.h"

#include <string>
#include <string_view>
#include <vector>

class Speech;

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
// The speech as typed so far. The typewriter is not wired yet: the whole speech is shown.
void ShowSpeech(const ui::BuiltLayout& built, std::string_view part, const Speech& speech);

} // namespace TalkView
