#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/core/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
} // namespace host
class CalendarDisplay;
class ClubBadge;
class FormSlot;
class NewsBar;
class SnapshotPanel;

// The hub's main screen: the next match, position, form, unread mail and the date; the advance
// button that answers a mail, goes to the match or rolls the calendar strip; the snapshots; the
// daily coin bonus; the squad and stadium shortcuts. Its back key quits the app.
class HomeScreen_Panel : public BasePanel, public ui::HomeNavigation {
public:
    // Configured (the scene's parts; absent ones are skipped).
    host::Text* _nmRound = nullptr;
    host::Text* _nmHomeTeam = nullptr;
    host::Text* _nmAwayTeam = nullptr;
    host::Text* _nmCompetition = nullptr;
    host::Text* _nmNextMatchDate = nullptr;
    ClubBadge* _nmHomeBadge = nullptr;
    ClubBadge* _nmAwayBadge = nullptr;
    host::Text* _mailCount = nullptr;
    host::Text* _currentPosition = nullptr;
    std::vector<FormSlot*> form;
    SnapshotPanel* financePanel = nullptr;
    SnapshotPanel* BoardPanel = nullptr;
    SnapshotPanel* leagePanel = nullptr;
    SnapshotPanel* fixturePanel = nullptr;
    SnapshotPanel* fansPanel = nullptr;
    SnapshotPanel* squadStaffPanel = nullptr;
    host::Animator* calendarAnim = nullptr;
    BasePanel* _mailPanel = nullptr;
    CalendarDisplay* _calendarDisplay = nullptr;
    host::Image* _advancementImage = nullptr;
    std::array<std::shared_ptr<host::Sprite>, 3> _advancementIcons;
    BasePanel* squadListPanel = nullptr;
    std::vector<host::Button*> navButtons;
    NewsBar* newsBar = nullptr;
    host::Button* managareRoleToggle = nullptr;

    // Raised at the start of every bring-in of the hub; emptied when the hub is destroyed.
    static inline host::Event<> OnReturnHome;
    static inline host::Event<> OnPlayerRoleChanged;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::HomeScreen; }

    void AdvancePressed();
    void AdvanceStopped();
    void AdvanceDay();
    void MailUpdated();
    void RefreshPanel();
    void SetAdvancementIcon();
    void EnableNavButtons(bool enable) override;
    void CheckForDailyCoinBonus();
    void UpdateManagerToggleBtnText();
    void OnToggleManagerRole();
    void ShowSquadList();
    void GoToStadium();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Dismiss(bool calledByManager) override { BasePanel::Dismiss(calledByManager); }

    // The icon now shown: 0 advance, 1 match day, 2 a mail waits for an answer.
    int AdvancementIconIndex() const { return m_iconIndex; }
    // The results of a joined match history, one per result (the blanks between them dropped).
    static std::vector<std::string> SplitResults(const std::string& history);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowNextMatch();
    void ShowPositionAndForm();
    void HideForm(size_t from);
    void RefreshSnapshots();
    void PayDailyBonus();

    int m_iconIndex = 0;
    // A press on a match day whose matches had not been gone through: the match follows them.
    bool m_goOnToMatch = false;
    uint64_t m_mailToken = 0;
    uint64_t m_advanceToken = 0;
    uint64_t m_dateToken = 0;
};
