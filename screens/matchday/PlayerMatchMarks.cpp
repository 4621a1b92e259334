/*
 * Turns a player's match figures into text, colours and clothes for the match screens. Ratings and
 * fitness are both brought to a scale of ten, so one colour ramp serves them both.
 */
#include "screens/matchday/PlayerMatchMarks.h"

#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "model/NumberFormat.h"
#include "model/Player.h"
#include "services/Avatar.h"

#include <iterator>

namespace PlayerMatchMarks {

std::string PositionName(const Player& player)
{
    static constexpr const char* kNames[] = {"GK", "CB", "FB", "CDM", "CM", "WM", "CAM", "WF", "CF"};
    const int position = static_cast<int>(player._position);
    // A position outside the nine names gives an empty string instead of reading past the table.
    return position >= 0 && position < static_cast<int>(std::size(kNames)) ? kNames[position] : "";
}

std::string MatchRatingText(const Player& player)
{
    // Ratings are held in hundredths: 734 becomes 7.34 and is shown as 7.3.
    return NumberFormat::Format(static_cast<double>(player._matchRating[0]) / 100.0, "N1");
}

host::Color RampColour(float outOfTen) { return Player::GetAverageMatchRatingColor(outOfTen); }

void ShowRatingColour(host::Image* background, const Player& player)
{
    if (background) background->SetColor(RampColour(static_cast<float>(player._matchRating[0]) / 100.0f));
}

void ShowFitness(host::Slider* slider, const Player& player)
{
    if (!slider) return;
    // Fitness of 85 sets the slider to 0.85, and the fill takes the ramp's colour for 8.5. Setting
    // it without notify keeps listeners from taking this for user input.
    slider->SetValueWithoutNotify(player._fitness / 100.0f);
    if (host::RectTransform* fill = slider->fillRect())
        if (auto* image = fill->gameObject()->GetComponent<host::Image>()) image->SetColor(RampColour(slider->value() * 10.0f));
}

void Dress(Avatar& avatar, const Player& player, int kitStyle, host::Color colour1, host::Color colour2)
{
    if (player._position == PlayingPosition::GK) {
        avatar.SetPlayerClothes(2);
        return;
    }
    avatar.SetPlayerClothes(kitStyle + 1, colour1, colour2);
}

} // namespace PlayerMatchMarks
