#pragma once

#include "ui/framework/BasePanel.h"

#include <vector>

class Avatar;
class ClubBadge;
class Club;
class MatchDayPrePressConference;
class MatchSquad;
class NewsBar;
class PlayerPreview;
class SubPreview;
namespace host {
class RectTransform;
class Text;
}

// The side's eleven on a drawn pitch with its bench, manager, league place and form, passed
// before kick-off.
class SquadPreviewPanel : public BasePanel {
public:
    Avatar* _manager = nullptr;
    host::Text* _managerNameText = nullptr;
    host::Text* _leaguePositionText = nullptr;
    host::Text* _matchHistoryText = nullptr;
    host::Text* _teamNameText = nullptr;
    host::RectTransform* _pitchDisplay = nullptr;
    host::RectTransform* _subContainer = nullptr;
    ClubBadge* _badge = nullptr;
    BasePanel* preMatchPress = nullptr;
    // The question the press panel asks; decided when the match begins.
    MatchDayPrePressConference* pressConference = nullptr;
    BasePanel* activeMatchPanel = nullptr;
    MatchSquad* _matchSquad = nullptr;
    // Today's results, on the home side's panel only.
    NewsBar* newsBar = nullptr;

    void SetTeam(Club& club);
    void OnBeginMatch();
    void InitialiseDisplay();

    const std::vector<PlayerPreview*>& Figures() const { return m_figures; }
    const std::vector<SubPreview*>& BenchRows() const { return m_rows; }

private:
    // Made once and reused on every later fill (the shown side may change with a confirmation).
    std::vector<PlayerPreview*> m_figures;
    std::vector<SubPreview*> m_rows;
};
