/*
 * Answers the hub's buttons by opening a message, a panel or a question. A press does nothing when
 * the object it needs is absent, and no game state is changed here.
 */
#include "ui/framework/MainHubManager.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "model/Club.h"
#include "model/TickerTapePanelType.h"
#include "simulation/GameController.h"

namespace {

constexpr int32_t kBoardSetPhilosophy = static_cast<int32_t>(TickerTapePanelType::BoardSetPhilosophy);
// SimpleQuestionPopUp::SimpleQuestions::RestartGame.
constexpr int32_t kRestartGameQuestion = 0;

} // namespace

void MainHubManager::OnEnable()
{
    if (orientationBtn) orientationBtn->SetActive(true);
}

void MainHubManager::OnChangePhilosophy()
{
    const GameController* controller = GameController::Instance;
    // Looked up at each press, since the controller or the club may not be there.
    Club* club = controller ? controller->GetMyClub() : nullptr;
    PanelManager* manager = PanelManager::Instance.Get();
    if (!club || !manager) return;
    // The club's present playing style goes along with the message.
    manager->ShowTickerTapeMessage(club, kBoardSetPhilosophy, "", "ButtonOkay", -1, club->_playingStyle, -1, -1, false);
}

void MainHubManager::OnResign()
{
    if (resignPopUp) resignPopUp->BringIn();
}

void MainHubManager::OnRestartGame()
{
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowSimpleQuestionPopUp(kRestartGameQuestion);
}
