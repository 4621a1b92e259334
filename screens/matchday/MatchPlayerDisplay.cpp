/*
 * Builds and refreshes one player's marker. Create makes the widgets in code and leaves the marker
 * hidden; SetPlayer writes what stays fixed for a player, such as face, kit, name and position,
 * and then calls UpdateDisplay for what changes during play. UpdateDisplay also decides whether
 * the marker is visible, and can be called on every tick.
 */
#include "screens/matchday/MatchPlayerDisplay.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/matchday/PlayerMatchMarks.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "services/Avatar.h"
#include "ui/framework/RatingColour.h"

namespace {

// The position is relative to the parent, so a label moves and scales with its marker.
host::Text* AddLabel(host::GameObject* parent, const std::string& name, host::Vector2 position, host::Vector2 size, int fontSize)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* text = rect->gameObject()->AddComponent<host::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(host::Color::White());
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    return text;
}

host::Image* AddIcon(host::GameObject* parent, const std::string& name, host::Vector2 position, host::Color colour)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({14, 18});
    auto* image = rect->gameObject()->AddComponent<host::Image>();
    image->SetColor(colour);
    return image;
}

void Show(host::Image* icon, bool shown)
{
    // Switches the whole object rather than the image component, so anything under the icon goes
    // with it.
    if (icon) icon->gameObject()->SetActive(shown);
}

} // namespace

// Makes no fitness slider, overall rating text or rating colour; those pointers stay null unless
// set elsewhere, so code using them must allow for that.
MatchPlayerDisplay* MatchPlayerDisplay::Create(host::GameObject* parent, const std::string& name)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetSizeDelta({64, 64});
    host::GameObject* object = rect->gameObject();
    auto* marker = object->AddComponent<MatchPlayerDisplay>();
    marker->_avatar = Avatar::Create(object, 44.0f);
    marker->_nameText = AddLabel(object, name + " Name", {0, -38}, {120, 18}, 14);
    marker->_positionText = AddLabel(object, name + " Position", {-26, 26}, {30, 16}, 12);
    host::RectTransform* rating = host::RectTransform::CreateObject(name + " Rating", object);
    rating->SetAnchoredPosition({26, 26});
    rating->SetSizeDelta({30, 16});
    marker->_matchRatingBG = rating->gameObject()->AddComponent<host::Image>();
    // A child of the coloured background, not of the marker itself, so its (0, 0) is the middle of
    // that box.
    marker->_matchRating = AddLabel(rating->gameObject(), name + " Rating Text", {0, 0}, {30, 16}, 12);
    marker->_bookingIcon = AddIcon(object, name + " Booking", {-26, -10}, host::Color(1.0f, 0.85f, 0.1f, 1.0f));
    marker->_injuryIcon = AddIcon(object, name + " Injury", {26, -10}, host::Color(0.9f, 0.1f, 0.1f, 1.0f));
    // Shown once it has a player.
    object->SetActive(false);
    return marker;
}

void MatchPlayerDisplay::SetPlayer(Player* player)
{
    // The same player again changes nothing, so handing out the whole team after a substitution
    // redraws just the slots that differ. It also means a changed kit or name is not picked up
    // until another player has been set.
    if (player == _player) return;
    _player = player;
    if (player) {
        if (_avatar) {
            _avatar->SetFromSeed(player->_avatarID);
            // The kit is looked up through the player, so the marker need not know which side it
            // is on.
            const MatchKit& kit = TeamSelection_Panel::KitOf(*player);
            PlayerMatchMarks::Dress(*_avatar, *player, kit.kitStyle, kit.color1, kit.color2);
        }
        if (_nameText) _nameText->SetText(player->_playerName);
        const int rating = player->GetRoundedOverallRating();
        if (_ratingText) _ratingText->SetText(std::to_string(rating));
        if (_ratingTextCol) _ratingTextCol->SetRating(rating);
        if (_positionText) _positionText->SetText(PlayerMatchMarks::PositionName(*player));
        Show(_injuryIcon, false);
    }
    // Runs for a null player too, and that is what hides an emptied marker.
    UpdateDisplay();
}

void MatchPlayerDisplay::UpdateDisplay()
{
    // The null test must come first, as the red card count is read through the player.
    if (!_player || _player->_lastMatchStats._redCards > 0) {
        gameObject()->SetActive(false);
        return;
    }
    // Brings back a marker that was hidden while it had no player.
    gameObject()->SetActive(true);
    Show(_injuryIcon, _player->IsInjured());
    // Exactly one yellow: with two the icon is off.
    Show(_bookingIcon, _player->_lastMatchStats._yellowCards == 1);
    if (_matchRating) _matchRating->SetText(PlayerMatchMarks::MatchRatingText(*_player));
    PlayerMatchMarks::ShowRatingColour(_matchRatingBG, *_player);
    PlayerMatchMarks::ShowFitness(_fitnessSlider, *_player);
}
