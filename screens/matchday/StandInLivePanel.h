#pragma once

#include "ui/framework/BasePanel.h"

#include <string>

class Fixture;
class MatchEngine;
namespace host {
class Text;
}

// Until the live match screens exist: plays today's fixture at once on an engine of its own,
// shows the full-time score and goes back to the hub through the loading scene.
class StandInLivePanel : public BasePanel {
public:
    host::Text* _scoreText = nullptr;
    Fixture* _fixture = nullptr;

    void BringIn(bool calledByManager) override;
    // "Full time: HOME h-a AWAY", the score without shoot-out goals.
    static std::string FullTime(const Fixture& fixture);
    // Its button: the hub, whose loading scene's save keeps the result.
    void OnContinue();

private:
    void PlayMatch();

    MatchEngine* m_engine = nullptr;
};
