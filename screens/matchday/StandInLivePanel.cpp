/*
 * Plays a whole match in one call when the panel comes in, then shows the score. The engine marks
 * the fixture as played, and that mark decides whether the result is shown and flagged for saving.
 */
#include "screens/matchday/StandInLivePanel.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "match/MatchEngine.h"
#include "model/Club.h"
#include "model/SceneID.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/LoadingScene.h"

void StandInLivePanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    PlayMatch();
}

std::string StandInLivePanel::FullTime(const Fixture& fixture)
{
    const std::string home = fixture._homeTeam ? fixture._homeTeam->_clubName : std::string();
    const std::string away = fixture._awayTeam ? fixture._awayTeam->_clubName : std::string();
    // Shoot-out goals are part of the stored score: 6-5 with penalties 5-4 reads 1-1.
    const int h = fixture._homeScore - fixture._homePenalties;
    const int a = fixture._awayScore - fixture._awayPenalties;
    return "Full time: " + home + " " + std::to_string(h) + "-" + std::to_string(a) + " " + away;
}

void StandInLivePanel::PlayMatch()
{
    // The engine pointer is never reset here, so bringing the panel in again does not play a
    // second time, even after a run that failed.
    if (!_fixture || _fixture->_played || m_engine) return;
    m_engine = host::GameObject::Create("Match Engine", gameObject())->AddComponent<MatchEngine>();
    m_engine->PrepFixture(*_fixture);
    m_engine->StartMatch();
    m_engine->SkipToEnd();
    if (!_fixture->_played) {
        host::Log::Error("The match did not reach its end: " + _fixture->_compID);
        return;
    }
    const std::string score = FullTime(*_fixture);
    host::Log::Info(score);
    if (_scoreText) _scoreText->SetText(score);
    // Set just for a finished match, and before OnContinue changes the scene.
    LoadingScene::s_resultAwaitsSave = true;
}

void StandInLivePanel::OnContinue() { ChangeScene::GoToScene(SceneID::Hub); }
