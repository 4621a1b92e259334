#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class CompetitionDisplay_Panel;
class CompetitionEntry;
class ScrollList;
namespace host {
class GameObject;
}

// The data editor's list of every competition of the world, each with its badge, its name to edit
// and, for a league, the way to its clubs in the league viewer.
class CompetitionDisplayEditor : public host::Component {
public:
    // Configured.
    ScrollList* competitionList = nullptr;
    CompetitionDisplay_Panel* editorPanel = nullptr;
    std::vector<CompetitionEntry*> competitionDisplay;
    bool landscape = true;

    void SetUpEditorPanel(CompetitionDisplay_Panel* panel) { editorPanel = panel; }
    void UpdateTableDisplay(bool force);
    void ForceUpdateTableDisplay() { UpdateTableDisplay(true); }

    // The competitions in the list's order: (id, is a league).
    static std::vector<std::pair<std::string, bool>> ListedCompetitions();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRow(const std::string& compID, bool isLeague);

    uint64_t m_nameToken = 0;
};

// The data editor's main screen: the competitions to rename, and the ways to the export and the
// import of name packs.
class EditorMain : public BasePanel {
public:
    // Set by a finished import: the list is rebuilt on the next bring-in.
    static inline bool competitionNamesChanged = false;

    // Configured.
    CompetitionDisplayEditor* competitionDisplay = nullptr;
    // The league viewer: the competition browser under an object whose name holds "Editor".
    CompetitionDisplay_Panel* CompetitionEditor = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::EditorMain; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnEditTeams();

    static constexpr const char* kLeagueViewerName = "Competitions Editor";

    static const ui::ScreenLayout& Layout(bool landscape);
    static const ui::ScreenLayout& RowLayout(bool landscape);
    // The layouts and the hub's screens of the editor.
    static void Register();
    static EditorMain* Create(host::GameObject* parent, bool landscape);
    // A vertical list of rows in a clipped, scrolling view on `list`.
    static ScrollList* MakeList(host::GameObject* list);
    // A competition row of the list, named "Competition ID".
    static CompetitionEntry* CreateRow(host::GameObject* parent, bool landscape);
};
