#pragma once

#include "host/core/SceneManager.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/SceneID.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/GameController.h"

namespace noclubhub {

// The user of a running career left without a club, as a sacking leaves him, and shown the hub of
// a user without a club, which the game's own flow never loads.
inline void LeaveTheClubForTheHub(bool landscape)
{
    GameController::Instance->_myClub = nullptr;
    World::SetMyClub(nullptr);
    World::CurrentUser()->_club = TRVUser::Unemployed;
    MailManager::ClearMail(true);
    TickerTapeList::ClearAllMessages();
    host::SceneManager::LoadScene(SceneName(SceneID::Unemployment, landscape));
}

} // namespace noclubhub
