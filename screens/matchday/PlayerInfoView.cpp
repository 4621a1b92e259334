/*
 * Writes a player's name and figures into the text fields that are bound, and passes over null
 * ones.
 */
#include "screens/matchday/PlayerInfoView.h"

#include "host/ui/Text.h"
#include "model/NumberFormat.h"
#include "model/Player.h"

namespace {

// All seven figures go through here as floats, so ratings, fitness and morale share one number
// format.
void Show(host::Text* text, float value)
{
    if (text) text->SetText(NumberFormat::Shortest(value));
}

} // namespace

void PlayerInfoView::SetPlayer(const Player& player)
{
    if (_nameText) _nameText->SetText(player._playerName);
    Show(_gkRatingText, player.GetGoalkeeping(false));
    Show(_defRatingText, player.GetDefense(false));
    Show(_midRatingText, player.GetPossession(false));
    Show(_attRatingText, player.GetAttacking(false));
    Show(_finRatingText, player.GetFinishing(false));
    Show(_fitnessText, player._fitness);
    Show(_moraleText, player._morale);
}
