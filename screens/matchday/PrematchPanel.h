#pragma once

#include "ui/framework/BasePanel.h"

class ClubBadge;
class CompetitionBadge;
class Fixture;
class SquadPreviewPanel;
namespace host {
class Text;
}

// The first screen of the match day: today's fixture, and the way on to the line-ups.
class PrematchPanel : public BasePanel {
public:
    host::Text* _competitionText = nullptr;
    host::Text* _homeName = nullptr;
    host::Text* _awayName = nullptr;
    host::Text* _dateText = nullptr;
    ClubBadge* _homeBadge = nullptr;
    ClubBadge* _awayBadge = nullptr;
    CompetitionBadge* _competitionBadge = nullptr;
    SquadPreviewPanel* homePreview = nullptr;
    SquadPreviewPanel* awayPreview = nullptr;
    // The day's other matches, before the preview of any match but a friendly.
    BasePanel* todaysFixtures = nullptr;

    // Shows today's fixture.
    void BringIn(bool calledByManager) override;
    void SetFixture(Fixture& fixture);
    // Both sides picked, both previews filled, the home side's brought in.
    void OnContinue();

private:
    Fixture* m_fixture = nullptr;
};
