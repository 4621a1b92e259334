#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

class ClubCreation_Panel;
class JobsScreen_Panel;

// How a new career goes on once the manager exists: the job lists (their own drop-down picks
// among the ten), any club, or a club of his own.
class CareerOptionsPanel : public BasePanel {
public:
    // Configured.
    JobsScreen_Panel* jobsScreen = nullptr;
    ClubCreation_Panel* clubCreation = nullptr;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static CareerOptionsPanel* Create(host::GameObject* parent, bool landscape);
};
