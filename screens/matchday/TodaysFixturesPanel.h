#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <vector>

class CompetitionBadge;
class Fixture;
class ManagedScrollList;
namespace host {
class GameObject;
class Text;
}

// On a match day, once the line-up is confirmed: the other matches of today's competition on
// today's date, then on to the squad preview.
class TodaysFixturesPanel : public BasePanel {
public:
    // Configured.
    BasePanel* _homePreviewPanel = nullptr;
    host::Text* competitionName = nullptr;
    CompetitionBadge* competitionBadge = nullptr;
    ManagedScrollList* todaysFixtures = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Continue();
    const std::vector<Fixture*>& Shown() const { return m_shown; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static TodaysFixturesPanel* Create(host::GameObject* parent, bool landscape);

private:
    std::vector<Fixture*> m_shown;
};
