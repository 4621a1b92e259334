#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>

class ClubCreation_Panel;
class JobsScreen_Panel;
class RatingColour;
namespace host {
class GameObject;
class Text;
}

// How a new career goes on once the manager exists: the job lists (their own drop-down picks
// among the ten), any club, or a club of his own; his coaching badge and rating above them. The
// back key asks whether to quit.
class CareerOptionsPanel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::CareerOptionsPanel; }
    // Configured; without it, the scene's jobs screen.
    JobsScreen_Panel* jobsScreen = nullptr;
    ClubCreation_Panel* clubCreation = nullptr;
    host::GameObject* anyClubBtn = nullptr;
    host::GameObject* anyClubCost = nullptr;
    host::Text* currentBadgeName = nullptr;
    host::Text* playerRating = nullptr;
    RatingColour* playerRatingCol = nullptr;
    host::GameObject* quitWarning = nullptr;
    host::GameObject* foundClubBtn = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void OnBadgeChanged();
    // Quits once a save still running over frames has finished.
    void OnDoQuit();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static CareerOptionsPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    JobsScreen_Panel* Jobs() const;

    uint64_t m_badgeToken = 0;
    bool m_listening = false;
};
