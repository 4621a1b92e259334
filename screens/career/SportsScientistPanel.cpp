/*
 * Sorts the user's squad into a low fitness list and a low sharpness list. Setup empties both
 * before filling them, so running it again does not double the rows. Each row gets this panel as
 * its parent, and PlayerPressed opens the player's information.
 */
#include "screens/career/SportsScientistPanel.h"

#include "screens/career/PlayerInfo_Panel.h"
#include "ui/framework/ScrollList.h"

#include "host/core/GameObject.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"

void SportsScientistPanel::SetupInjuredPlayers()
{
    ClearInjuredPlayers();
    PopulatePlayersList();
}

void SportsScientistPanel::ClearInjuredPlayers()
{
    for (ScrollList* list : {_lowFitnessScrollList, _lowSharpnessScrollList})
        if (list && list->Count() > 0) list->ClearList(true);
}

void SportsScientistPanel::PopulatePlayersList()
{
    const Club* club = World::MyClub();
    if (!club) return;
    for (Player* player : club->_squad._allPlayers) {
        if (!player) continue;
        // The tests are independent, so one player can be in both lists. Fitness of exactly 70 is
        // left out, while sharpness of exactly 64 is included.
        if (player->_fitness < LowFitness) AddRow(_lowFitnessScrollList, player);
        if (player->GetMatchSharpness() <= LowSharpness) AddRow(_lowSharpnessScrollList, player);
    }
}

void SportsScientistPanel::AddRow(ScrollList* list, Player* player)
{
    if (!list) return;
    PlayerAdvice_Display* row = PlayerAdvice_Display::Create(list->gameObject());
    row->ssParent = this;
    row->SetPlayer(player);
    list->AddItem(row->gameObject());
}

void SportsScientistPanel::PlayerPressed(Player* player) { PlayerInfo_Panel::Open(player); }
