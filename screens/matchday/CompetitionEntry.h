#pragma once

#include "host/core/Component.h"

#include <string>

class CompDropdown;
class CompetitionBadge;
class CompetitionDisplay_Panel;
namespace host {
class GameObject;
class Text;
}

// One row of the data editor's competitions: its name to edit and, for a league, the way to its
// clubs in the editor's league viewer.
class CompetitionEntry : public host::Component {
public:
    // Configured.
    host::Text* competitionName = nullptr;
    CompetitionBadge* compBadge = nullptr;
    host::GameObject* goToTeamsBtn = nullptr;
    host::Text* competitionID = nullptr;
    CompetitionDisplay_Panel* leagueEditorPanel = nullptr;

    void SetEntryInfo(const std::string& compID, bool isLeague, CompetitionDisplay_Panel* editorPanel);
    void OnEditName();
    void OnGoToLeague();
    void Pressed() {}

    const std::string& ID() const { return m_compID; }

private:
    std::string m_compID;
};

// Marks the competition drop-down of a screen; it has no behaviour of its own.
class CompDropdown : public host::Component {};
