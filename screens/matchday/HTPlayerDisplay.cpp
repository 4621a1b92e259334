/*
 * Fills one player's row from the player and his last match's statistics. SetPlayer does the whole
 * row and calls ShowIcons for the event icons; each call sets every icon on or off, so a row can
 * be given another player without keeping marks of the previous one.
 */
#include "screens/matchday/HTPlayerDisplay.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "screens/matchday/PlayerMatchMarks.h"
#include "services/Avatar.h"
#include "ui/framework/RatingColour.h"

namespace {

void Show(host::Image* icon, bool shown)
{
    if (icon) icon->gameObject()->SetActive(shown);
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

const host::Color kCameOn{0.1f, 0.7f, 0.2f, 1.0f};
const host::Color kWentOff{0.85f, 0.1f, 0.1f, 1.0f};

} // namespace

void HTPlayerDisplay::SetPlayer(Player* player, bool starPlayer, bool cameOn)
{
    // Stored before the null check, so GetPlayer also returns null for an emptied row. The old
    // texts stay in place then and are only hidden with _visuals.
    _player = player;
    if (!player) {
        if (_visuals) _visuals->SetActive(false);
        return;
    }
    if (_playerAvatar) {
        _playerAvatar->SetFromSeed(player->_avatarID);
        PlayerMatchMarks::Dress(*_playerAvatar, *player, player->GetKitStyle(), player->GetKitColor(1), player->GetKitColor(2));
    }
    if (_visuals) _visuals->SetActive(true);
    ShowIcons(*player, cameOn);
    SetText(_playerName, player->_playerName);
    SetText(_position, PlayerMatchMarks::PositionName(*player));
    // The text and its colour use the same rounded figure, so they cannot disagree.
    const int rating = player->GetRoundedOverallRating();
    SetText(_playerRating, std::to_string(rating));
    if (_playerRatingCol) _playerRatingCol->SetRating(rating);
    SetText(_matchRating, PlayerMatchMarks::MatchRatingText(*player));
    if (_positionBG) _positionBG->SetColor(Utils::GetRoleColour(player->_position));
    PlayerMatchMarks::ShowRatingColour(_matchRatingBG, *player);
    PlayerMatchMarks::ShowFitness(_fitnessSlider, *player);
    Show(starPlayerIcon, starPlayer);
}

void HTPlayerDisplay::ShowIcons(const Player& player, bool cameOn)
{
    const PlayerMatchStats& match = player._lastMatchStats;
    // Exactly one yellow card shows the booking; with two the icon is off.
    Show(_bookingIcon, match._yellowCards == 1);
    Show(_redcardIcon, match._redCards == 1);
    Show(_injuryIcon, player.IsInjured());
    if (_subIcon) {
        // Brought on and later taken off shows as taken off.
        const bool wentOff = match._endTime >= 0;
        Show(_subIcon, wentOff || cameOn);
        _subIcon->SetColor(wentOff ? kWentOff : kCameOn);
    }
    // One icon however many assists there were.
    Show(_assistIcon, match._assists > 0);
    // Lights as many icons as there were goals, from the first: 2 goals with 3 icons light the
    // first two. Goals beyond the number of icons are not shown.
    for (size_t k = 0; k < _goalIcons.size(); ++k) Show(_goalIcons[k], k < match._goals);
}
