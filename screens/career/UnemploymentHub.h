#pragma once

#include "screens/career/JobButton.h"
#include "screens/career/JobsPanel.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Avatar;
class CalendarDisplay;
class InterviewPanel;
class LeagueSnapshotPanel;
class LeagueTable_Display;
class NewsBar;
class ScrollList;
namespace host {
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
class ToggleGroup;
} // namespace host

// The hub of a user without a club: his profile, the open jobs and a few clubs out of his reach,
// the picked club's details, his league's top rows (pressed: the whole table in place of the jobs),
// the news bar, the inbox and the advance button.
class UnemploymentHub : public BasePanel, public JobsPanel {
public:
    static constexpr int kLeagueRows = 4;
    enum Icon { kIconAdvance = 0, kIconMatchDay = 1, kIconMail = 2 };

    // Configured; the optional ones may be absent.
    host::Text* _mailCount = nullptr;
    BasePanel* _mailPanel = nullptr;
    NewsBar* newsBar = nullptr;
    CalendarDisplay* _calendarDisplay = nullptr;
    host::Image* _advancementImage = nullptr;
    std::array<std::shared_ptr<host::Sprite>, 3> _advancementIcons;
    LeagueSnapshotPanel* leaguePanel = nullptr;
    // Its league is the one the snapshot shows whenever the hub comes back in.
    LeagueTable_Display* _leagueTable = nullptr;
    host::GameObject* _leagueTableHolder = nullptr;
    host::Text* _nameText = nullptr;
    host::Text* _nationalityText = nullptr;
    host::Text* _repText = nullptr;
    host::Text* _coachingLevelText = nullptr;
    Avatar* _avatar = nullptr;
    host::Slider* _repSlider = nullptr;
    JobPaneTexts pane;
    host::Text* squadRating = nullptr;
    host::Text* staffRating = nullptr;
    host::GameObject* _clubPreview = nullptr;
    host::GameObject* jobsParent = nullptr;
    ScrollList* jobList = nullptr;
    host::ToggleGroup* _toggleGroup = nullptr;
    InterviewPanel* interviewPanel = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SelectClub(Club* club) override;
    void RefreshPanel();
    void ClearPreviousJobs();
    void PopulateJobsList();
    void JobsUpdated();
    void SetAdvancementIcon();
    void MailUpdated();
    void AdvancePressed();
    void AdvanceStopped();
    void AdvanceDay();
    void SeeMore_Pressed();
    // The whole league table in place of the job list, or the jobs again.
    void ToggleLeagueTable();

    Club* SelectedClub() const { return _selectedClub; }
    const std::vector<JobButton*>& Rows() const { return m_rows; }
    // Which advance icon the day shows: a mail awaiting an answer first, then the match day.
    static Icon AdvanceIcon(bool mailAwaitsAnswer, bool matchDay);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static UnemploymentHub* Create(host::GameObject* parent, bool landscape);
    // The scene "Unemployment" (or its portrait twin): the hub, its strip, interview and job view.
    static void BuildScene(bool landscape);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowUsersLeague();
    void ShowRows(const std::vector<Club*>& clubs);

    Club* _selectedClub = nullptr;
    bool jobsInitialised = false;
    bool m_landscape = true;
    Icon m_icon = kIconAdvance;
    std::vector<JobButton*> m_rows;
    // Drawn anew by each full build only; the vacancies are rebuilt on every change of the slots.
    std::vector<Club*> m_outOfReach;
    uint64_t m_mailToken = 0;
    uint64_t m_jobsToken = 0;
    uint64_t m_advanceToken = 0;
    uint64_t m_dateToken = 0;
    bool m_listening = false;
};
