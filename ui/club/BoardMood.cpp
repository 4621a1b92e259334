/*
 * Builds and updates a row that shows the board's morale. Row declares five state images, a text
 * and three direction marks under names made from a prefix, StateMarks finds and colours the
 * images by the same names, and Show switches on the ones that fit the current morale. The images
 * share one position, as do the direction marks, so Show has to leave one of each visible.
 */
#include "ui/club/BoardMood.h"

#include "host/core/Color.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/UserMoraleData.h"
#include "model/Utils.h"
#include "ui/framework/LayoutBuilder.h"

#include <array>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// From very happy to very unhappy.
const std::array<host::Color, BoardMood::kStates> kMoraleColours = {
    host::Color::FromBytes(0x2E, 0x9E, 0x44), host::Color::FromBytes(0x8A, 0xC9, 0x26), host::Color::FromBytes(0xF2, 0xC1, 0x2E),
    host::Color::FromBytes(0xF0, 0x7F, 0x1E), host::Color::FromBytes(0xCD, 0x04, 0x00)};

// Accepts null, so a screen may leave out a direction mark.
void SetShown(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

ui::Part BoardMood::Mark(const std::string& name, const char* mark)
{
    return MakePart(PartKind::Text, name, Between({0.9f, 0}, {1, 1})).Fixed(mark).Style("Body");
}

ui::Part BoardMood::WithMarks(ui::Part row, std::vector<ui::Part> marks)
{
    for (Part& mark : marks) row.children.push_back(std::move(mark));
    return row;
}

ui::Part BoardMood::Row(const std::string& prefix, ui::Placement place)
{
    std::vector<Part> moods;
    // The number in the name is the state's index, which StateMarks uses to find the image and its
    // colour.
    for (int i = 0; i < kStates; ++i)
        moods.push_back(MakePart(PartKind::Image, prefix + " Mood " + std::to_string(i), ui::At({0, 0.5f}, {16, 0}, {44, 44})).Sprite("RoundedPanel"));
    // Ends at 0.86, clear of the direction marks that start at 0.9.
    moods.push_back(MakePart(PartKind::Text, prefix + " Mood Text", Between({0.14f, 0}, {0.86f, 1})).Style("Body"));
    moods.push_back(Mark(prefix + " Mood Up", "\u25B2"));
    moods.push_back(Mark(prefix + " Mood Down", "\u25BC"));
    moods.push_back(Mark(prefix + " Mood Level", "\u25A0"));
    return MakePart(PartKind::Rect, prefix + " Mood", place).Children(std::move(moods));
}

// The layout must hold a Row made with the same prefix, as the images found are used without a
// null check.
std::vector<host::GameObject*> BoardMood::StateMarks(const ui::BuiltLayout& built, const std::string& prefix)
{
    std::vector<host::GameObject*> states;
    for (int i = 0; i < kStates; ++i) {
        host::GameObject* state = built.Find(prefix + " Mood " + std::to_string(i));
        state->GetComponent<host::Image>()->SetColor(kMoraleColours[static_cast<size_t>(i)]);
        states.push_back(state);
    }
    return states;
}

void BoardMood::Show(const UserMoraleData& morale, host::Text* moodText, const std::vector<host::GameObject*>& states,
                     host::GameObject* up, host::GameObject* down, host::GameObject* level)
{
    if (moodText) moodText->SetText(Utils::StringFormat(host::Localisation::Get("MoodWMorale"), Utils::GetMoraleString(morale.BoardMorale())));
    const int state = static_cast<int>(Utils::GetMoraleState(morale.BoardMorale()));
    // The range check comes before the loop because an unmatched state would otherwise switch
    // every mark off. State 2 of five shows the third mark and hides the other four.
    if (state >= 0 && static_cast<size_t>(state) < states.size())
        for (size_t i = 0; i < states.size(); ++i) SetShown(states[i], i == static_cast<size_t>(state));
    SetShown(up, morale.BoardMoraleChange > 0);
    SetShown(down, morale.BoardMoraleChange < 0);
    SetShown(level, morale.BoardMoraleChange == 0);
}
