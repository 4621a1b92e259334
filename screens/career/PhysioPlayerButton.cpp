/*
 * Keeps the button's player through ShownPlayer, redraws via UpdateButton when one is set, and
 * passes him to targetPanel.
 */
#include "screens/career/PhysioPlayerButton.h"

#include "screens/messages/PhysioPopUp.h"

void PhysioPlayerButton::SetPlayer(Player* player)
{
    ShownPlayer() = player;
    if (player) UpdateButton();
}

void PhysioPlayerButton::OnEnable()
{
    if (ShownPlayer()) UpdateButton();
}

void PhysioPlayerButton::OnClick()
{
    if (targetPanel) targetPanel->ShowInjuredPlayer(ShownPlayer());
}
