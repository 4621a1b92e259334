#pragma once

#include "host/core/Task.h"
#include "ui/framework/BasePanel.h"

#include <memory>
#include <vector>

class CompetitionBadge;
class FixtureList;
class NewsBar;
class PMLeagueTable_Panel;
class PMPressConference_Panel;
namespace host {
class AsyncOperation;
class GameObject;
class Text;
} // namespace host

// The results of today's competition after the user's match. Meanwhile the result is saved and
// the hub loads, held; continue shows once both are done.
class PMResults_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::PostMatchResults; }

    CompetitionBadge* _compBadge = nullptr;
    host::Text* _competitionText = nullptr;
    FixtureList* _fixtureList = nullptr;
    host::GameObject* _continueButton = nullptr;
    PMLeagueTable_Panel* _leaguetables = nullptr;
    host::GameObject* _resultsList = nullptr;
    std::vector<host::GameObject*> _resultsButtons;
    std::vector<host::GameObject*> _conferenceButtons;
    // Started by continue after every match but a friendly.
    PMPressConference_Panel* _pressConfPanel = nullptr;
    // Started by the press-conference button.
    PMPressConference_Panel* _pressConference = nullptr;
    NewsBar* scoreBar = nullptr;
    // The hub's load, held until continue; empty before it starts.
    std::shared_ptr<host::AsyncOperation> async;

    void ShowResults(bool show);
    void ShowConference(bool show);
    void ContinuePressed();
    void OnGoToPressConference();
    void LoadScene();
    // The save and the hub's load are over.
    bool Ready() const { return m_ready; }

protected:
    void Awake() override;
    void Start() override;

private:
    host::Task Load();

    bool m_ready = false;
};
