/*
 * Shows the day's results while a coroutine saves the game and loads the hub scene in the
 * background. Awake fills the panel and hides the continue button, Start launches Load, and Load
 * sets m_ready and shows the button at its end. Continue then goes to the press conference or
 * straight to LoadScene, which the conference also calls when it is over.
 */
#include "screens/media/PMResults_Panel.h"

#include "competitions/Fixture.h"
#include "host/core/AsyncOperation.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "host/core/Screen.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/SceneID.h"
#include "screens/matchday/FixtureList.h"
#include "screens/matchday/MatchFacts.h"
#include "screens/matchday/PMLeagueTable_Panel.h"
#include "screens/media/PMPressConference_Panel.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/ChangeScene.h"
#include "ui/hub/NewsBar.h"

namespace {

const Fixture* Today() { return GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr; }

} // namespace

void PMResults_Panel::Awake()
{
    BasePanel::Awake();
    ShowResults(true);
    if (const Fixture* fixture = Today()) {
        if (_compBadge) _compBadge->SetCompetition(fixture->_compID);
        if (_competitionText) _competitionText->SetText(MatchFacts::CompetitionLine(*fixture));
        if (_fixtureList) _fixtureList->SetCompetitionID(fixture->_compID);
    }
    if (scoreBar) scoreBar->Startup();
    if (_leaguetables) _leaguetables->PMLeagueTableBringIn();
    ShowConference(false);
    if (_continueButton) _continueButton->SetActive(false);
}

void PMResults_Panel::ShowConference(bool show)
{
    for (host::GameObject* button : _conferenceButtons)
        if (button) button->SetActive(show);
    if (_pressConference) _pressConference->gameObject()->SetActive(show);
}

// The side is set before the conference comes in, because ConferenceBringIn reads it to choose the
// speaker.
void PMResults_Panel::OnGoToPressConference()
{
    if (!_pressConference) return;
    ShowResults(false);
    _pressConference->homeTeamScreen = true;
    _pressConference->ConferenceBringIn();
    ShowConference(true);
}

void PMResults_Panel::Start()
{
    BasePanel::Start();
    // The match day kept the screen awake.
    host::Screen::SetSleepTimeout(host::Screen::SystemSetting);
    StartCoroutine(Load());
}

// The second button (index 1) stays hidden for a friendly even when the results are shown.
void PMResults_Panel::ShowResults(bool show)
{
    const Fixture* fixture = Today();
    const bool friendly = fixture && fixture->_fixtureType == FixtureType::Friendly;
    for (size_t i = 0; i < _resultsButtons.size(); ++i)
        if (_resultsButtons[i]) _resultsButtons[i]->SetActive(show && !(i == 1 && friendly));
    if (_resultsList) _resultsList->SetActive(show);
}

host::Task PMResults_Panel::Load()
{
    const std::string& hub = SceneName(SceneID::Hub, DataManager::IsLandscape());
    if (host::SceneManager::HasScene(hub)) {
        async = host::SceneManager::LoadSceneAsync(hub);
        // Keeps the hub from replacing this screen as soon as it is loaded. A load held this way
        // stops at 0.9, which is why the wait below asks for 0.9 and not 1.
        async->allowSceneActivation = false;
    } else {
        host::Log::Error(hub + " does not exist");
    }
    co_await host::NextFrame();
    // The rest of the match day is still being played: no save until it is over.
    while (GameController::Instance && GameController::Instance->IsAdvancing()) co_await host::NextFrame();
    // The result is settled ("ForceLoss" 0) only once this save has succeeded; a failure is
    // warned of by the store and leaves the match counted lost until a later save succeeds.
    if (DataManager* store = DataManager::Instance) store->StartSaveOverFrames();
    co_await host::NextFrame();
    while (DataManager::Instance && DataManager::Instance->SaveOverFramesRunning()) co_await host::NextFrame();
    while (async && async->progress < 0.9f) co_await host::NextFrame();
    // Also reached when the hub scene was not found: async is then empty, its wait is skipped and
    // LoadScene takes the other way.
    m_ready = true;
    if (_continueButton) _continueButton->SetActive(true);
}

void PMResults_Panel::ContinuePressed()
{
    // A press before the save and the load are over is dropped.
    if (!m_ready) return;
    // A competition ID of one character, no fixture today or no conference panel leads straight to
    // the hub.
    const Fixture* fixture = Today();
    // Friendlies ("F") have no press.
    if (fixture && fixture->_compID.size() != 1 && _pressConfPanel) {
        _pressConfPanel->homeTeamScreen = true;
        _pressConfPanel->ConferenceBringIn();
        return;
    }
    LoadScene();
}

// Lets the held load finish, so the hub appears without being loaded a second time.
void PMResults_Panel::LoadScene()
{
    if (async) {
        async->allowSceneActivation = true;
        return;
    }
    // Without a held load the hub comes through the loading scene.
    ChangeScene::GoToScene(SceneID::Hub);
}
